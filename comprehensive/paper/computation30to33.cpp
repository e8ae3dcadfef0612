// Bank problems 30, 31, 32, 33 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT30(Paper& p) { standIn(p, 30); }
void setzhT31(Paper& p) { standIn(p, 31); }
void setzhT32(Paper& p) { standIn(p, 32); }
void setzhT33(Paper& p) { standIn(p, 33); }

int SetzhT30score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 30, a, s); }
int SetzhT31score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 31, a, s); }
int SetzhT32score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 32, a, s); }
int SetzhT33score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 33, a, s); }

void keyAnswers30to33(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k : {30, 31, 32, 33}) standInKeys(p, k, out);
}

std::any input30to33(const Paper&, int) { return {}; }

}  // namespace zh
