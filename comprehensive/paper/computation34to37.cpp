// Bank problems 34 to 37: chapter 3's problems 11, 12, 14 and 15 on the
// chapter's draws, keys and box rules, under the bank's labels and points.
#include <algorithm>

#include "algebra/equation.h"
#include "chapter3/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace computation34to37 {

using ans::arrayName;
using ans::plain;

std::string labzhT(int k, int i) { return arrayName("LabzhT" + std::to_string(k), i); }
std::string keyLabel(int k, int i) { return arrayName("LabzhT" + std::to_string(k) + "Jd", i); }

// The answer boxes of problem k in bank order.
std::vector<std::string> boxes(int k) { return answerBoxes(k); }

// Copies a fixed-size key into a vector, the form in which the scorers and keyAnswers pass keys
// on, whatever the key's length.
template <std::size_t N>
std::vector<std::string> texts(const std::array<std::string, N>& a) {
    return {a.begin(), a.end()};
}

// The twelve box texts of 37 in the order of the chapter's verdict: first
// vector, second vector, particular solution, each x, y, z, w.
std::array<std::string, 12> typed37(const ans::Answers& a) {
    // The names are indexed without a check, so the bank must list at least twelve boxes for 37.
    std::array<std::string, 12> t;
    const auto names = boxes(37);
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ans::answer(a, names[i]);
    return t;
}

// Stores the draw in p before anything else, because the scorer, keyAnswers and input work from
// p.zhT34 and not from the captions. The captions only put the matrix and its key on the sheet.
void setzhT34(Paper& p) {
    p.zhT34 = ch3::drawT11();
    const auto key = ch3::t11Key(p.zhT34);
    for (int i = 0; i < 12; ++i) {
        p.setCaption(labzhT(34, i), plain(p.zhT34[static_cast<std::size_t>(i)]));
        p.setCaption(keyLabel(34, i), key[static_cast<std::size_t>(i)]);
    }
}

void setzhT35(Paper& p) {
    p.zhT35 = ch3::drawT12();
    const ch3::T12Key key = ch3::t12Key(p.zhT35.a);
    for (int i = 0; i < 20; ++i) {
        p.setCaption(labzhT(35, i), plain(p.zhT35.a[static_cast<std::size_t>(i)]));
        p.setCaption(keyLabel(35, i), key.echelon[static_cast<std::size_t>(i)]);
    }
    // Key labels 0 to 19 hold the echelon form by rows, so the rank takes the next index, 20.
    p.setCaption(keyLabel(35, 20), plain(key.rank));
}

void setzhT36(Paper& p) {
    std::ranges::copy(ch3::drawT14(), p.zhT36.begin());
    const auto key = ch3::t14Key(p.zhT36);
    for (int i = 0; i < 15; ++i) p.setCaption(labzhT(36, i), plain(p.zhT36[static_cast<std::size_t>(i)]));
    // The key has six entries, one for each entry of the 3x2 X.
    for (int i = 0; i < 6; ++i) p.setCaption(keyLabel(36, i), key[static_cast<std::size_t>(i)]);
}

void setzhT37(Paper& p) {
    const auto drawn = ch3::drawT15();
    for (std::size_t i = 0; i < 3; ++i) std::ranges::copy(drawn[i], p.zhT37[i].begin());
    const auto key = ch3::t15Key(p.zhT37);
    for (int i = 0; i < 3; ++i) {
        const auto& row = p.zhT37[static_cast<std::size_t>(i)];
        p.setCaption(labzhT(37, i), alg::equationText(row));
        // Key labels 0 to 11 are kept for the solution, so the system's numbers start at 12, five
        // to a row: row 2, column 4 lands on 12 + 10 + 4 = 26.
        for (int j = 0; j < 5; ++j) p.setCaption(keyLabel(37, 12 + 5 * i + j), plain(row[static_cast<std::size_t>(j)]));
    }
    for (int i = 0; i < 12; ++i) p.setCaption(keyLabel(37, i), key[static_cast<std::size_t>(i)]);
}

int SetzhT34score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return zhT34Points(ch3::wrongBoxes(a, boxes(34), texts(ch3::t11Key(p.zhT34)), s));
}

int SetzhT35score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    // Just the rank is compared; the echelon form that setzhT35 shows among the key labels earns
    // nothing by itself.
    const bool right = ch3::wrongBoxes(a, boxes(35), {plain(ch3::t12Key(p.zhT35.a).rank)}, s) == 0;
    return right ? bank(35).points : 0;
}

int SetzhT36score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return zhT36Points(ch3::wrongBoxes(a, boxes(36), texts(ch3::t14Key(p.zhT36)), s));
}

int SetzhT37score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const ch3::T15Verdict v = ch3::t15Judge(p.zhT37, typed37(a));
    const auto names = boxes(37);
    // Marks follow the verdict's order, which is that of typed37 and of the bank's boxes; changing
    // one of these orders alone would mark the wrong boxes.
    for (std::size_t i = 0; i < names.size(); ++i) s.mark(names[i], v.right[i]);
    return zhT37Points(v);
}

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out) {
    // Walks the box names and indexes keys without a check, so a problem needs at least as many
    // keys as boxes, in the same order.
    const auto put = [&out](int k, const std::vector<std::string>& keys) {
        const auto names = boxes(k);
        for (std::size_t i = 0; i < names.size(); ++i) out[names[i]] = keys[i];
    };
    put(34, texts(ch3::t11Key(p.zhT34)));
    put(35, {plain(ch3::t12Key(p.zhT35.a).rank)});
    put(36, texts(ch3::t14Key(p.zhT36)));
    put(37, texts(ch3::t15Key(p.zhT37)));
}

// The std::any holds exactly the type named in the case, so a reader has to cast to that same
// type.
std::any input(const Paper& p, int k) {
    switch (k) {
        case 34: return ch3::T11Input{p.zhT34};
        case 35: return ch3::T12Input{p.zhT35.a};
        case 36: return ch3::T14Input{p.zhT36};
        case 37: return ch3::T15Input{p.zhT37};
        default: return {};
    }
}

}  // namespace computation34to37

int zhT34Points(int wrong) { return ans::pointsByWrong(wrong, {10, 8, 6, 4, 0}); }
int zhT36Points(int wrong) { return ans::pointsByWrong(wrong, {10, 8, 6}); }
// Each verdict flag counts as 0 or 1: a right first vector and particular solution with a wrong
// second vector give 4 + 0 + 2 = 6.
int zhT37Points(const ch3::T15Verdict& v) { return 4 * v.first + 4 * v.second + 2 * v.particular; }

}  // namespace zh
