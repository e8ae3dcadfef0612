// Bank problems 17 to 21 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT17(Paper& p) { standIn(p, 17); }
void setzhT18(Paper& p) { standIn(p, 18); }
void setzhT19(Paper& p) { standIn(p, 19); }
void setzhT20(Paper& p) { standIn(p, 20); }
void setzhT21(Paper& p) { standIn(p, 21); }

int SetzhT17score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 17, a, s); }
int SetzhT18score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 18, a, s); }
int SetzhT19score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 19, a, s); }
int SetzhT20score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 20, a, s); }
int SetzhT21score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 21, a, s); }

void keyAnswers17to21(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 17; k <= 21; ++k) standInKeys(p, k, out);
}

std::any input17to21(const Paper&, int) { return {}; }

}  // namespace zh
