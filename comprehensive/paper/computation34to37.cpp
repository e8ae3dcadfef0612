// Bank problems 34, 35, 36, 37 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT34(Paper& p) { standIn(p, 34); }
void setzhT35(Paper& p) { standIn(p, 35); }
void setzhT36(Paper& p) { standIn(p, 36); }
void setzhT37(Paper& p) { standIn(p, 37); }

int SetzhT34score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 34, a, s); }
int SetzhT35score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 35, a, s); }
int SetzhT36score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 36, a, s); }
int SetzhT37score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 37, a, s); }

void keyAnswers34to37(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k : {34, 35, 36, 37}) standInKeys(p, k, out);
}

std::any input34to37(const Paper&, int) { return {}; }

}  // namespace zh
