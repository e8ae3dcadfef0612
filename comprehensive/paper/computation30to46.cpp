// Bank problems 30 to 46: stand-ins with a fixed key in every box.
#include "comprehensive/paper/zhpaper.h"

namespace zh {

namespace computation30to46 {
namespace {
// The label carries no box index, so a problem has a single key caption that all its boxes share.
std::string keyLabel(int k) { return "LabzhT" + std::to_string(k) + "Jd"; }
}  // namespace
}  // namespace computation30to46

void standIn(Paper& p, int k) { p.setCaption(computation30to46::keyLabel(k), "1"); }

// The key is read back from the caption that standIn wrote, so problem k must have been set on p
// before it is scored.
int standInScore(const Paper& p, int k, const ans::Answers& a, ans::Score& s) {
    bool all = true;
    for (const std::string& box : answerBoxes(k)) {
        const bool right = ans::sameText(ans::answer(a, box), p.caption(computation30to46::keyLabel(k)));
        s.mark(box, right);
        // One wrong box turns this false for good, but the loop runs on so that later boxes still
        // get their own marks.
        all = all && right;
    }
    return all ? bank(k).points : 0;
}

// Uses the same caption as standInScore, so the answers put in out are the ones that scorer
// compares with. An entry already in out under a box's name is overwritten.
void standInKeys(const Paper& p, int k, std::map<std::string, std::string>& out) {
    for (const std::string& box : answerBoxes(k)) out[box] = p.caption(computation30to46::keyLabel(k));
}

void setzhT30(Paper& p) { standIn(p, 30); }
void setzhT31(Paper& p) { standIn(p, 31); }
void setzhT32(Paper& p) { standIn(p, 32); }
void setzhT33(Paper& p) { standIn(p, 33); }
void setzhT34(Paper& p) { standIn(p, 34); }
void setzhT35(Paper& p) { standIn(p, 35); }
void setzhT36(Paper& p) { standIn(p, 36); }
void setzhT37(Paper& p) { standIn(p, 37); }
void setzhT38(Paper& p) { standIn(p, 38); }
void setzhT39(Paper& p) { standIn(p, 39); }
void setzhT40(Paper& p) { standIn(p, 40); }
void setzhT41(Paper& p) { standIn(p, 41); }
void setzhT42(Paper& p) { standIn(p, 42); }
void setzhT43(Paper& p) { standIn(p, 43); }
void setzhT44(Paper& p) { standIn(p, 44); }
void setzhT45(Paper& p) { standIn(p, 45); }
void setzhT46(Paper& p) { standIn(p, 46); }

int SetzhTComputationScore(int k, const Paper& p, const ans::Answers& a, ans::Score& s) {
    return standInScore(p, k, a, s);
}

// Both ends are included, and each problem from 30 to 46 must have been set before its caption is
// read here.
void keyAnswers30to46(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 30; k <= 46; ++k) standInKeys(p, k, out);
}

std::any input30to46(const Paper&, int) { return {}; }

}  // namespace zh
