// Bank problems 30 to 33: the chapter problems' draws, keys and box rules
// under the bank's labels and points.
#include "chapter1/paper/inputs.h"
#include "chapter2/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace zh {
// The family's own names, apart from the other families' (one build unit may
// hold them all); the bank table lists its generators and scorers.
namespace computation30to33 {

using ans::arrayName;
using ans::blankLed;
using ans::plain;

// The first answer box of each problem, as the bank table has it.
const int kBox30 = bank(30).firstBox;
const int kBox31 = bank(31).firstBox;  // A^-1 by rows
const int kBox32 = bank(32).firstBox;  // A by rows
const int kBox33 = bank(33).firstBox;  // invertible, then the inverse

std::string key30(const Paper& p) { return plain(ch1::t11Key(p.zhT30)); }

void setzhT30(Paper& p) {
    p.zhT30 = ch1::drawT11();
    for (int k = 0; k < 16; ++k) p.setCaption(arrayName("LabzhT30", k), plain(p.zhT30[static_cast<std::size_t>(k)]));
    p.setCaption("LabzhT30Jd", key30(p));
}

// Bank problem k's matrix m blank-led in LabzhT<k>(first ..), by rows, and
// its nine keys in LabzhT<k>Jd(0..8).
void setGrid(Paper& p, int k, const ch2::Matrix3& m, int first, const std::array<std::string, 9>& key) {
    const std::string labels = "LabzhT" + std::to_string(k);
    for (int i = 0; i < 9; ++i) {
        p.setCaption(arrayName(labels, first + i), blankLed(m[static_cast<std::size_t>(i)]));
        p.setCaption(arrayName(labels + "Jd", i), key[static_cast<std::size_t>(i)]);
    }
}

void setzhT31(Paper& p) {
    p.zhT31 = ch2::drawT12();
    setGrid(p, 31, p.zhT31, 0, *ch2::inverseKey(p.zhT31));
}

void setzhT32(Paper& p) {
    // LabzhT32(0) is the relation "AB－B＝A" the sheet fixes.
    p.zhT32 = ch2::drawT13();
    setGrid(p, 32, p.zhT32, 1, *ch2::t13Key(p.zhT32));
}

void setzhT33(Paper& p) {
    const ch2::T14Params& c = p.zhT33 = drawZhT33();
    // (A + c1E)(A + c2E) = c3E with p = c1 + c2, q = c1c2 - c3.
    p.setCaption("LabzhT33(0)", ch2::t14Relation(c.p1 + c.p2, c.p1 * c.p2 - c.p3));
    p.setCaption("LabzhT33Jd(2)", ch2::t14Params(c.p1, c.p2, c.p3));
    p.setCaption("LabzhT33(1)", ch2::t14Matrix(c.p1));
    p.setCaption("LabzhT33Jd(0)", "1");
    p.setCaption("LabzhT33Jd(1)", ch2::t14Inverse(c.p2, c.p3));
}

int SetzhT30score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const std::string box = boxName(kBox30);
    const bool right = ch2::fractionBoxRight(ans::answer(a, box), key30(p));
    s.mark(box, right);
    return right ? bank(30).points : 0;
}

int SetzhT31score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return zhGridPoints(ch2::wrongInGrid(ch2::inverseKey(p.zhT31), kBox31, a, s));
}

int SetzhT32score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return zhGridPoints(ch2::wrongInGrid(ch2::t13Key(p.zhT32), kBox32, a, s));
}

int SetzhT33score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const bool invertible = ch2::t14InvertibleRight(ans::answer(a, boxName(kBox33)));
    const bool inverse = ch2::t14InverseRight(ans::answer(a, boxName(kBox33 + 1)), p.zhT33.p2, p.zhT33.p3);
    s.mark(boxName(kBox33), invertible);
    s.mark(boxName(kBox33 + 1), inverse);
    return (invertible ? 2 : 0) + (inverse ? 8 : 0);
}

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out) {
    out[boxName(kBox30)] = key30(p);
    const auto inverse = ch2::inverseKey(p.zhT31);
    const auto a = ch2::t13Key(p.zhT32);
    for (int i = 0; i < 9; ++i) {
        out[boxName(kBox31 + i)] = inverse ? (*inverse)[static_cast<std::size_t>(i)] : "";
        out[boxName(kBox32 + i)] = a ? (*a)[static_cast<std::size_t>(i)] : "";
    }
    out[boxName(kBox33)] = "是";
    out[boxName(kBox33 + 1)] = ch2::t14Inverse(p.zhT33.p2, p.zhT33.p3);
}

std::any input(const Paper& p, int k) {
    switch (k) {
        case 30: return ch1::T11Input{p.zhT30};
        case 31: return ch2::T12Input{p.zhT31};
        case 32: return ch2::T13Input{p.zhT32};
        case 33:
            return ch2::T14Input{static_cast<int>(p.zhT33.p1), static_cast<int>(p.zhT33.p2),
                                 static_cast<int>(p.zhT33.p3)};
        default: return {};
    }
}

}  // namespace computation30to33

ch2::T14Params drawZhT33() {
    ch2::T14Params c;
    c.p1 = rnd::rndInt(12, 1);
    c.p2 = rnd::rndInt(12, 1);
    c.p3 = rnd::rndInt(12, 1);
    long long* const negated[] = {&c.p1, &c.p2, &c.p3};
    *negated[rnd::rndInt(3, 1) - 1] *= -1;
    // p = c1 + c2 is never 0.
    if (c.p1 + c.p2 == 0) c.p1 = c.p1 == 1 ? -1 : 1;
    return c;
}

int zhGridPoints(int wrong) { return ans::pointsByWrong(wrong, {10, 9, 8, 7, 6, 5, 4, 3, 2, 0}); }

}  // namespace zh
