// Bank problems 22 to 29 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT22(Paper& p) { standIn(p, 22); }
void setzhT23(Paper& p) { standIn(p, 23); }
void setzhT24(Paper& p) { standIn(p, 24); }
void setzhT25(Paper& p) { standIn(p, 25); }
void setzhT26(Paper& p) { standIn(p, 26); }
void setzhT27(Paper& p) { standIn(p, 27); }
void setzhT28(Paper& p) { standIn(p, 28); }
void setzhT29(Paper& p) { standIn(p, 29); }

int SetzhT22score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 22, a, s); }
int SetzhT23score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 23, a, s); }
int SetzhT24score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 24, a, s); }
int SetzhT25score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 25, a, s); }
int SetzhT26score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 26, a, s); }
int SetzhT27score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 27, a, s); }
int SetzhT28score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 28, a, s); }
int SetzhT29score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 29, a, s); }

void keyAnswers22to29(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 22; k <= 29; ++k) standInKeys(p, k, out);
}

std::any input22to29(const Paper&, int) { return {}; }

}  // namespace zh
