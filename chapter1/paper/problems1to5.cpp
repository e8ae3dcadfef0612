// Problems 1 to 5 of the chapter-1 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same paper
// everywhere.
#include <algorithm>

#include "algebra/terms.h"
#include "chapter1/paper/ch1paper.h"
#include "platform/core/rng.h"

namespace ch1 {
namespace {

// A true/false box: a key of 0 is matched by the text "0" alone, a key of 1
// by any whole-number text of value 1.
int scoreTrueFalse(const char* box, int key, const Answers& a, Score& s) {
    const std::string t = ans::answer(a, box);
    // For a key of 0 the comparison is on the text itself, so "00" earns nothing although its
    // value is 0.
    const bool right = key == 0 ? t == "0" : ans::isWhole(t, key);
    s.mark(box, right);
    return right ? 3 : 0;
}

}  // namespace

// ------------------------------------------------------------ keys

int t1Key(const std::array<int, 5>& perm) { return inversions(perm, 1, 4) % 2 == 0 ? 1 : 0; }

// Order 4 already has 4! = 24 terms, while the diagonals supply only 8.
int t2Key(int n) { return n <= 3 ? 1 : 0; }

// Elements of one row times the cofactors of another sum to 0, not to D in general.
int t3Key(int r, int s) { return r == s ? 1 : 0; }

long long t4Determinant(const std::array<std::array<int, 5>, 4>& coef) { return sarrus(coef); }

// A homogeneous system has a non-zero solution exactly when its determinant is 0. Testing the
// determinant itself also keys correctly a random draw that happens to be singular.
int t4Key(const std::array<std::array<int, 5>, 4>& coef) { return t4Determinant(coef) == 0 ? 1 : 0; }

// With d = 0 both signs give the same e, so the key is then 1 whichever way setT5 chose.
int t5Key(int d, int e) { return e == -d ? 1 : 0; }

std::string t4Equation(int c1, int c2, int c3) {
    return alg::combination({{plain(c1), "x"}, {plain(c2), "y"}, {plain(c3), "z"}}) + " = 0";
}

// ------------------------------------------------------------ generators

void setT1(Paper& p) {
    // Clearing is essential: if an earlier permutation were left in place, every draw from 1 to 4
    // would be found already and the loop below would never end.
    p.t1Perm = {};
    for (int slot = 1; slot <= 4; ++slot) {
        for (;;) {
            const int r = static_cast<int>(rnd::rndInt(4, 1));
            // Unfilled slots hold 0, which no draw equals, so only numbers already placed are
            // rejected. Draws 3, 3, 1 put 3 in slot 1, discard the repeat and put 1 in slot 2.
            if (std::find(p.t1Perm.begin() + 1, p.t1Perm.end(), r) == p.t1Perm.end()) {
                p.t1Perm[slot] = r;
                break;
            }
        }
    }
    std::string text;
    for (int i = 1; i <= 4; ++i) text += blankLed(p.t1Perm[i]);
    p.setCaption("Label16", text);
}

void setT2(Paper& p) {
    // Orders run from 2 to 9, so only 2 and 3 make the statement true.
    p.t2N = static_cast<int>(rnd::rndInt(8, 2));
    p.setCaption("Label19", blankLed(p.t2N));
}

void setT3(Paper& p) {
    for (const char* name : {"Label25", "Label29", "Label31", "Label33", "Label27", "Label35"}) p.setCaption(name, "");
    p.t3R = static_cast<int>(rnd::rndInt(3, 1));
    p.t3S = static_cast<int>(rnd::rndInt(3, 1));
    const std::string r = plain(p.t3R), s = plain(p.t3S);
    // The labels are not in numeric order: with r = 2 and s = 3, labels 25, 27 and 33 show 21, 22,
    // 23, and labels 29, 31 and 35 show 31, 32, 33.
    p.setCaption("Label25", r + "1");
    p.setCaption("Label27", r + "2");
    p.setCaption("Label33", r + "3");
    p.setCaption("Label29", s + "1");
    p.setCaption("Label31", s + "2");
    p.setCaption("Label35", s + "3");
}

std::array<std::array<int, 5>, 4> drawT4Coef() {
    std::array<std::array<int, 5>, 4> coef{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) coef[i][j] = static_cast<int>(rnd::rndInt(19, -9));
    // Drawn after all nine coefficients, whose third row is then replaced. Rows (1, 2, -1) and (3,
    // 0, 2) give (-7, 4, -8) and a determinant of 0; replaced entries may lie outside the range of
    // the drawn ones.
    if (rnd::U() > 0.5)
        for (int j = 1; j <= 3; ++j) coef[3][j] = 2 * coef[1][j] - 3 * coef[2][j];
    return coef;
}

void setT4(Paper& p) {
    p.t4Coef = drawT4Coef();
    // The empty first name lets the index match the equation number.
    const char* names[] = {"", "Label38", "Label39", "Label40"};
    for (int i = 1; i <= 3; ++i) p.setCaption(names[i], t4Equation(p.t4Coef[i][1], p.t4Coef[i][2], p.t4Coef[i][3]));
}

void setT5(Paper& p) {
    p.t5D = static_cast<int>(rnd::rndInt(19, -9));
    p.t5P = static_cast<int>(rnd::rndInt(4, 1));
    // Zero is redrawn because adding 0 times a row would be no operation at all.
    do p.t5K = static_cast<int>(rnd::rndInt(19, -9));
    while (p.t5K == 0);
    // The rows must differ: adding k times a row to itself would multiply D by 1 + k, and t5Key
    // relies on D being kept.
    do p.t5Q = static_cast<int>(rnd::rndInt(4, 1));
    while (p.t5Q == p.t5P);
    p.t5U = static_cast<int>(rnd::rndInt(4, 1));
    // The columns must differ too, since exchanging a column with itself would not change the sign
    // that t5Key expects to flip.
    do p.t5V = static_cast<int>(rnd::rndInt(4, 1));
    while (p.t5V == p.t5U);
    // For d = 7 the statement claims 7, which is false, or -7, which is true.
    p.t5E = rnd::U() > 0.5 ? p.t5D : -p.t5D;
    p.setCaption("Label45", plain(p.t5D));
    p.setCaption("Label47", plain(p.t5P));
    p.setCaption("Label49", plain(p.t5K));
    p.setCaption("Label51", plain(p.t5Q));
    p.setCaption("Label55", plain(p.t5U));
    p.setCaption("Label57", plain(p.t5V));
    p.setCaption("Label58", plain(p.t5E));
}

// ------------------------------------------------------------ scoring

int scoreT1(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse("Text6", t1Key(p.t1Perm), a, s); }
// The key is worked out again from the stored draw at scoring time, not read from the label.
int scoreT2(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse("Text7", t2Key(p.t2N), a, s); }
int scoreT3(const Paper& p, const Answers& a, Score& s) {
    return scoreTrueFalse("Text8", t3Key(p.t3R, p.t3S), a, s);
}
int scoreT4(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse("Text9", t4Key(p.t4Coef), a, s); }
int scoreT5(const Paper& p, const Answers& a, Score& s) {
    return scoreTrueFalse("Text10", t5Key(p.t5D, p.t5E), a, s);
}

// Calls the same key functions as the scorers, but the box names are repeated here, so a renamed
// box must be changed in both places.
void keyAnswers1to5(const Paper& p, std::map<std::string, std::string>& out) {
    out["Text6"] = plain(t1Key(p.t1Perm));
    out["Text7"] = plain(t2Key(p.t2N));
    out["Text8"] = plain(t3Key(p.t3R, p.t3S));
    out["Text9"] = plain(t4Key(p.t4Coef));
    out["Text10"] = plain(t5Key(p.t5D, p.t5E));
}

}  // namespace ch1
