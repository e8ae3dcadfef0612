// Bank problems 1 to 7 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT1(Paper& p) { standIn(p, 1); }
void setzhT2(Paper& p) { standIn(p, 2); }
void setzhT3(Paper& p) { standIn(p, 3); }
void setzhT4(Paper& p) { standIn(p, 4); }
void setzhT5(Paper& p) { standIn(p, 5); }
void setzhT6(Paper& p) { standIn(p, 6); }
void setzhT7(Paper& p) { standIn(p, 7); }

int SetzhT1score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 1, a, s); }
int SetzhT2score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 2, a, s); }
int SetzhT3score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 3, a, s); }
int SetzhT4score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 4, a, s); }
int SetzhT5score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 5, a, s); }
int SetzhT6score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 6, a, s); }
int SetzhT7score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 7, a, s); }

void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 1; k <= 7; ++k) standInKeys(p, k, out);
}

std::any input1to7(const Paper&, int) { return {}; }

}  // namespace zh
