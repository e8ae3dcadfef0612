// Bank problems 17 to 21: the chapter problems' draws, keys and box rules
// under the bank's labels and points.
#include "chapter1/paper/inputs.h"
#include "chapter2/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace fill17to21 {

// A one-box problem k: its box's text is the key exactly (all its points),
// or nothing.
int oneBox(int k, const std::string& key, const ans::Answers& a, ans::Score& s) {
    // Only the row's first box is read, so a problem with several boxes, such as 21, needs a
    // scorer of its own.
    const std::string box = boxName(bank(k).firstBox);
    const bool right = ch2::exactRight(ans::answer(a, box), key);
    // The mark is set for a wrong box as well as a right one. The points go back as the return
    // value, which score() adds to the problem, the area and the total.
    s.mark(box, right);
    return right ? bank(k).points : 0;
}

}  // namespace fill17to21

using ans::arrayName;
using ans::blankLed;
using ans::plain;

// ------------------------------------------------------------ keys

std::string t17Key(const FillIn17to21& f) { return plain(ch1::t6Key(f.t17.perm, f.t17.n)); }
std::string t18Key(const FillIn17to21& f) { return ch1::t8Key(f.t18); }
// The off-diagonal value goes first here, while the T10Input built in input17to21 starts with the
// diagonal one; keep the two orders apart.
std::string t19Key(const FillIn17to21& f) { return plain(ch1::t10Key(f.t19.offDiagonal, f.t19.diagonal)); }
std::string t20Key(const FillIn17to21& f) { return ch2::t7Key(f.t20.n, f.t20.det, f.t20.k, f.t20.inverse); }

// The draw holds ints and t9Key takes long longs. Arrays of different element types do not
// convert, so the eight entries are widened one by one.
std::array<std::string, 4> t21Key(const FillIn17to21& f) {
    std::array<long long, 8> ab{};
    for (std::size_t i = 0; i < 8; ++i) ab[i] = f.t21[i];
    return ch2::t9Key(ab);
}

// ------------------------------------------------------------ generators

void setzhT17(Paper& p) {
    // The discarded rnd::U() below has to stay: all generators share one sequence, so without it
    // the problems from 18 on would receive other numbers.
    p.t17 = ch1::drawT6();
    // The bank's loop takes one number more before it sees the permutation
    // full.
    rnd::U();
    // The permutation stands at indices 1 to n, so entry 0 is left out of the text.
    std::string text;
    for (int i = 1; i <= p.t17.n; ++i) text += blankLed(p.t17.perm[static_cast<std::size_t>(i)]);
    p.setCaption("LabzhT17", text);
    p.setCaption("LabzhT17Jd", t17Key(p));
}

void setzhT18(Paper& p) {
    // Each caption is a double subscript, row then column: columns 2, 3, 1 give "12", "23", "31".
    // Rows count from 1 and labels from 0, hence row - 1.
    p.t18 = ch1::drawT8();
    for (int row = 1; row <= 3; ++row)
        p.setCaption(arrayName("LabzhT18", row - 1), plain(row) + plain(p.t18[static_cast<std::size_t>(row)]));
    p.setCaption("LabzhT18Jd", t18Key(p));
}

void setzhT19(Paper& p) {
    // The nine labels run by rows, so the diagonal value lands on labels 0, 4 and 8.
    p.t19 = ch1::drawT10();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.setCaption(arrayName("LabzhT19", 3 * i + j), blankLed(i == j ? p.t19.diagonal : p.t19.offDiagonal));
    p.setCaption("LabzhT19Jd", t19Key(p));
}

void setzhT20(Paper& p) {
    p.t20 = ch2::drawT7();
    // These four captions show exactly the values t20Key takes, so what the solver sees determines
    // the key.
    p.setCaption("LabzhT20(0)", plain(p.t20.n));
    p.setCaption("LabzhT20(1)", plain(p.t20.det));
    p.setCaption("LabzhT20(2)", ch2::t7FactorText(p.t20.k));
    p.setCaption("LabzhT20(3)", ch2::t7SuperscriptText(p.t20.inverse));
    p.setCaption("LabzhT20Jd", t20Key(p));
}

void setzhT21(Paper& p) {
    p.t21 = ch2::drawT9();
    // Labels follow the draw's order: 0 to 3 are A by rows, 4 to 7 are B by rows, so label 5 is
    // B's entry in row 1, column 2.
    for (int i = 0; i < 8; ++i) p.setCaption(arrayName("LabzhT21", i), plain(p.t21[static_cast<std::size_t>(i)]));
    const auto key = t21Key(p);
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabzhT21Jd", i), key[static_cast<std::size_t>(i)]);
}

// ------------------------------------------------------------ scoring

int SetzhT17score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return fill17to21::oneBox(17, t17Key(p), a, s);
}
int SetzhT18score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return fill17to21::oneBox(18, t18Key(p), a, s);
}
int SetzhT19score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return fill17to21::oneBox(19, t19Key(p), a, s);
}
int SetzhT20score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return fill17to21::oneBox(20, t20Key(p), a, s);
}

// One right box out of four still earns 3 points. The full 6 stands in this list and is not read
// from bank(21).points, so a change of the problem's weight touches both.
int t21Points(int wrong) { return ans::pointsByWrong(wrong, {6, 5, 4, 3, 0}); }

// Each box by chapter 2's rule for its problem 9: any fraction of integers
// that reduces to the key.
int SetzhT21score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const auto key = t21Key(p);
    int wrong = 0;
    for (int i = 0; i < 4; ++i) {
        const bool right = ch2::t9BoxRight(ans::answer(a, bankBox(21, i)), key[static_cast<std::size_t>(i)]);
        s.mark(bankBox(21, i), right);
        // Each box adds at most 1, so the count stays within 0 to 4, the five places of the list
        // in t21Points.
        wrong += right ? 0 : 1;
    }
    return t21Points(wrong);
}

void keyAnswers17to21(const Paper& p, std::map<std::string, std::string>& out) {
    out[bankBox(17)] = t17Key(p);
    out[bankBox(18)] = t18Key(p);
    out[bankBox(19)] = t19Key(p);
    out[bankBox(20)] = t20Key(p);
    const auto x = t21Key(p);
    for (int i = 0; i < 4; ++i) out[bankBox(21, i)] = x[static_cast<std::size_t>(i)];
}

// ------------------------------------------------------------ solution windows

std::any input17to21(const Paper& p, int k) {
    // The empty default matters: solutionInput in paper.cpp asks family after family and takes the
    // first value that is not empty.
    switch (k) {
        case 17: return ch1::PermutationInput{p.t17.n, p.t17.perm};
        case 18: {
            // The three column indices are handed over as a permutation of length 3, kept at 1 to
            // 3 as problem 17 keeps its own.
            ch1::PermutationInput in{3, {}};
            for (std::size_t i = 1; i <= 3; ++i) in.perm[i] = p.t18[i];
            return in;
        }
        case 19: return ch1::T10Input{p.t19.diagonal, p.t19.offDiagonal};
        case 20: return ch2::T7Input{p.t20.n, p.t20.det, p.t20.k, p.t20.inverse};
        case 21: return ch2::T9Input{p.t21};
        default: return {};
    }
}

}  // namespace zh
