// Bank problems 8 to 16 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT8(Paper& p) { standIn(p, 8); }
void setzhT9(Paper& p) { standIn(p, 9); }
void setzhT10(Paper& p) { standIn(p, 10); }
void setzhT11(Paper& p) { standIn(p, 11); }
void setzhT12(Paper& p) { standIn(p, 12); }
void setzhT13(Paper& p) { standIn(p, 13); }
void setzhT14(Paper& p) { standIn(p, 14); }
void setzhT15(Paper& p) { standIn(p, 15); }
void setzhT16(Paper& p) { standIn(p, 16); }

int SetzhT8score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 8, a, s); }
int SetzhT9score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 9, a, s); }
int SetzhT10score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 10, a, s); }
int SetzhT11score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 11, a, s); }
int SetzhT12score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 12, a, s); }
int SetzhT13score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 13, a, s); }
int SetzhT14score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 14, a, s); }
int SetzhT15score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 15, a, s); }
int SetzhT16score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 16, a, s); }

void keyAnswers8to16(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 8; k <= 16; ++k) standInKeys(p, k, out);
}

std::any input8to16(const Paper&, int) { return {}; }

}  // namespace zh
