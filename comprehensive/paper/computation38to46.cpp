// Bank problems 38, 39, 40 and 46: chapter 4's draws under the bank's
// labels, chapter 4's keys and verdicts on the bank's boxes, at the bank's
// points (10 where the chapter's problems give 9).
#include "algebra/equation.h"
#include "chapter4/paper/inputs.h"
#include "chapter4/paper/problems8to11.h"
#include "comprehensive/paper/zhpaper.h"

namespace zh {
// The family's own names, apart from the other families' (one build unit may
// hold them all); the bank table lists its generators and scorers.
namespace computation38to46 {

using ans::plain;

std::string labzhT(int k, int i) { return ans::arrayName("LabzhT" + std::to_string(k), i); }
std::string keyLabel(int k, int i) { return ans::arrayName("LabzhT" + std::to_string(k) + "Jd", i); }

// Bank 38's boxes are chapter 4's boxes of problem 11, shifted.
const int kT38Shift = bank(38).firstBox - ch4::kT11First;
// Bank 39's boxes: the count, the two basis vectors, the unscored third
// slot, the particular solution.
const int kT39Count = bank(39).firstBox;
const int kT39First = kT39Count + 1;
const int kT39Particular = kT39First + 12;
const int kT40First = bank(40).firstBox;
const int kT46First = bank(46).firstBox;

// What the sheet shows of 40: alpha1, alpha2, alpha3 top to bottom, then beta.
std::array<std::string, 12> shown40(const Paper& p) { return ch4::t13Shown(p.zhT40.a, p.zhT40.beta); }

// ------------------------------------------------------------ 38

void setzhT38(Paper& p) {
    p.zhT38 = ch4::drawT11();
    const ch4::T11Key key = ch4::t11Key(p.zhT38);
    for (int k = 0; k < 20; ++k) p.setCaption(labzhT(38, k), plain(p.zhT38[static_cast<std::size_t>(k)]));
    p.setCaption(keyLabel(38, 0), plain(key.rank));
    for (int t = 1; t <= key.rank; ++t) p.setCaption(keyLabel(38, t), plain(key.pivots[static_cast<std::size_t>(t - 1)]));
}

int SetzhT38score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    std::array<std::string, ch4::kT11Boxes> typed;
    for (int k = 0; k < ch4::kT11Boxes; ++k) typed[static_cast<std::size_t>(k)] = ans::answer(a, boxName(ch4::kT11First + k + kT38Shift));
    const ch4::T11Verdict v = ch4::t11Verdict(p.zhT38, typed);
    // A box the typed rank greys keeps its grey once the set is right.
    for (int k = 0; k < ch4::kT11Boxes; ++k)
        if (const ch4::BoxMark m = v.marks[static_cast<std::size_t>(k)]; m != ch4::BoxMark::Untouched)
            s.mark(boxName(ch4::kT11First + k + kT38Shift), m == ch4::BoxMark::Right);
    return v.points;
}

// ------------------------------------------------------------ 39

void setzhT39(Paper& p) {
    p.zhT39 = ch4::drawT12();
    for (int i = 0; i < 3; ++i) p.setCaption(labzhT(39, i), alg::equationText(p.zhT39[static_cast<std::size_t>(i)]));
    const auto key = ch4::t12Key(p.zhT39);
    // 24..27 keep the caption the sheet gives them.
    for (int k = 0; k < 32; ++k)
        if (k < 24 || k > 27) p.setCaption(keyLabel(39, k), key[static_cast<std::size_t>(k)]);
}

int SetzhT39score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 8; ++k) typed[static_cast<std::size_t>(k)] = ans::answer(a, boxName(kT39First + k));
    for (int k = 0; k < 4; ++k) typed[static_cast<std::size_t>(8 + k)] = ans::answer(a, boxName(kT39Particular + k));
    const ch4::T12Verdict v = ch4::t12Verdict(p.zhT39, ans::answer(a, boxName(kT39Count)), typed);
    s.mark(boxName(kT39Count), v.count);
    for (int k = 0; k < 4; ++k) {
        s.mark(boxName(kT39First + k), v.first);
        s.mark(boxName(kT39First + 4 + k), v.second);
        s.mark(boxName(kT39Particular + k), v.particular);
    }
    return v.points;
}

// ------------------------------------------------------------ 40

void setzhT40(Paper& p) {
    p.zhT40 = ch4::drawT13();
    const auto shown = shown40(p);
    for (int k = 0; k < 12; ++k) p.setCaption(labzhT(40, k), shown[static_cast<std::size_t>(k)]);
    const auto key = ch4::t13Key(shown);
    for (int i = 0; i < 3; ++i) p.setCaption(keyLabel(40, i), key[static_cast<std::size_t>(i)]);
}

int SetzhT40score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const auto key = ch4::t13Key(shown40(p));
    std::array<bool, 3> right{};
    for (int i = 0; i < 3; ++i) {
        const std::string b = boxName(kT40First + i);
        right[static_cast<std::size_t>(i)] = ans::sameText(ans::answer(a, b), key[static_cast<std::size_t>(i)]);
        s.mark(b, right[static_cast<std::size_t>(i)]);
    }
    return zhT40Points(right);
}

// ------------------------------------------------------------ 46

void setzhT46(Paper& p) {
    p.zhT46 = ch4::t15::draw();
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i)
            p.setCaption(labzhT(46, ch4::t15::labelIndex(i, j) - ch4::t15::labelIndex(1, 1)),
                         p.zhT46[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    // The roots the conditions are made of, beside the window that shows them.
    if (const auto k = ch4::t15::key(p.zhT46)) {
        p.setCaption(keyLabel(46, 0), k->u);
        p.setCaption(keyLabel(46, 1), k->v);
    }
}

int SetzhT46score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    static constexpr int kPoints[3] = {4, 2, 4};
    const auto key = ch4::t15::key(p.zhT46);
    int points = 0;
    for (int part = 1; part <= 3; ++part) {
        const std::string b = boxName(kT46First + part - 1);
        const bool right = key && ch4::t15::judge(part, ans::answer(a, b), *key);
        s.mark(b, right);
        points += right ? kPoints[part - 1] : 0;
    }
    return points;
}

// ------------------------------------------------------------ keys, inputs

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out) {
    for (const auto& [i, text] : ch4::t11KeyAnswers(p.zhT38)) out[boxName(i + kT38Shift)] = text;

    const auto k39 = ch4::t12Key(p.zhT39);
    out[boxName(kT39Count)] = k39[0];
    for (int k = 0; k < 8; ++k) out[boxName(kT39First + k)] = k39[static_cast<std::size_t>(16 + k)];
    for (int k = 0; k < 4; ++k) out[boxName(kT39Particular + k)] = k39[static_cast<std::size_t>(28 + k)];

    const auto k40 = ch4::t13Key(shown40(p));
    for (int i = 0; i < 3; ++i) out[boxName(kT40First + i)] = k40[static_cast<std::size_t>(i)];

    if (const auto k46 = ch4::t15::key(p.zhT46)) {
        const auto texts = ch4::t15::keyTexts(*k46);
        for (int i = 0; i < 3; ++i) out[boxName(kT46First + i)] = texts[static_cast<std::size_t>(i)];
    }
}

std::any input(const Paper& p, int k) {
    switch (k) {
        case 38: return ch4::T11Input{p.zhT38};
        case 39: return ch4::T12Input{p.zhT39};
        case 40: return ch4::T13Input{p.zhT40.a, p.zhT40.beta};
        case 46: return ch4::T15Input{p.zhT46};
        default: return {};
    }
}

}  // namespace computation38to46

int zhT40Points(const std::array<bool, 3>& right) {
    const int n = right[0] + right[1] + right[2];
    return (right[0] ? 4 : 0) + (right[1] ? 4 : 0) + (right[2] ? (n < 2 ? 4 : 2) : 0);
}

}  // namespace zh
