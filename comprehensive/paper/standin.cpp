// Stand-ins for the bank problems not built yet.
#include "comprehensive/paper/standin.h"

#include "comprehensive/paper/zhpaper.h"

namespace zh {
namespace standin {
namespace {
std::string keyLabel(int k) { return "LabzhT" + std::to_string(k) + "Jd"; }
}  // namespace
}  // namespace standin

// This has to run before the two functions below, which read the key back from the caption.
void standIn(Paper& p, int k) { p.setCaption(standin::keyLabel(k), "1"); }

int standInScore(const Paper& p, int k, const ans::Answers& a, ans::Score& s) {
    // The loop does not stop at a wrong box, so every box gets its own mark even when the points
    // are already lost.
    bool all = true;
    for (const std::string& box : answerBoxes(k)) {
        const bool right = ans::sameText(ans::answer(a, box), p.caption(standin::keyLabel(k)));
        s.mark(box, right);
        all = all && right;
    }
    return all ? bank(k).points : 0;
}

void standInKeys(const Paper& p, int k, std::map<std::string, std::string>& out) {
    for (const std::string& box : answerBoxes(k)) out[box] = p.caption(standin::keyLabel(k));
}

}  // namespace zh
