// Bank problems 38, 39, 40, 46 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT38(Paper& p) { standIn(p, 38); }
void setzhT39(Paper& p) { standIn(p, 39); }
void setzhT40(Paper& p) { standIn(p, 40); }
void setzhT46(Paper& p) { standIn(p, 46); }

int SetzhT38score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 38, a, s); }
int SetzhT39score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 39, a, s); }
int SetzhT40score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 40, a, s); }
int SetzhT46score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 46, a, s); }

void keyAnswers38to46(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k : {38, 39, 40, 46}) standInKeys(p, k, out);
}

std::any input38to46(const Paper&, int) { return {}; }

}  // namespace zh
