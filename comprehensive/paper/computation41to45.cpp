// Bank problems 41, 42, 43, 44, 45 (stand-ins until they are built).
#include "comprehensive/paper/zhpaper.h"

namespace zh {

void setzhT41(Paper& p) { standIn(p, 41); }
void setzhT42(Paper& p) { standIn(p, 42); }
void setzhT43(Paper& p) { standIn(p, 43); }
void setzhT44(Paper& p) { standIn(p, 44); }
void setzhT45(Paper& p) { standIn(p, 45); }

int SetzhT41score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 41, a, s); }
int SetzhT42score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 42, a, s); }
int SetzhT43score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 43, a, s); }
int SetzhT44score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 44, a, s); }
int SetzhT45score(const Paper& p, const ans::Answers& a, ans::Score& s) { return standInScore(p, 45, a, s); }

void keyAnswers41to45(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k : {41, 42, 43, 44, 45}) standInKeys(p, k, out);
}

std::any input41to45(const Paper&, int) { return {}; }

}  // namespace zh
