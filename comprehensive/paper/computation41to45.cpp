// Bank problems 41 to 45: chapter 5's draws under the bank's labels, chapter
// 5's keys, the boxes read by chapter 5's verdicts, at the bank's points.
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"

namespace zh {
// The family's own names, apart from the other families' (one build unit may
// hold them all); the bank table lists its generators and scorers.
namespace computation41to45 {

using ans::plain;

std::string labzhT(int k, int i) { return ans::arrayName("LabzhT" + std::to_string(k), i); }
std::string keyLabel(int k, int i) { return ans::arrayName("LabzhT" + std::to_string(k) + "Jd", i); }

template <std::size_t N>
void writeLabels(Paper& p, int k, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) p.setCaption(labzhT(k, static_cast<int>(i)), texts[i]);
}
template <std::size_t N>
void writeKeyLabels(Paper& p, int k, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) p.setCaption(keyLabel(k, static_cast<int>(i)), texts[i]);
}

// The texts of the boxes first .. first + N - 1 as typed.
template <std::size_t N>
std::array<std::string, N> typedBoxes(const ans::Answers& a, int first) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = ans::answer(a, boxName(first + static_cast<int>(i)));
    return out;
}

// Every box of problem k marked alike, and its points when right.
int allOrNothing(int k, bool right, ans::Score& s) {
    for (int i = bank(k).firstBox; i <= bank(k).lastBox; ++i) s.mark(boxName(i), right);
    return right ? bank(k).points : 0;
}

// Boxes of 41 (three groups: the eigenvalue, then its vector's components)
// and of 43 (P by rows, then B's diagonal).
const int kT41First = bank(41).firstBox;
const int kT43First = bank(43).firstBox;

std::array<std::string, 2> key42(const Paper& p) { return ch5::t12Key(p.zhT42.s, p.zhT42.xAt, p.zhT42.yAt); }
std::array<std::string, 3> eigenTexts(const ch5::T14Draw& t) {
    return {plain(t.eigen[0]), plain(t.eigen[1]), plain(t.eigen[2])};
}
std::array<std::string, 9> key44(const Paper& p) { return ch5::t14Key(eigenTexts(p.zhT44), ch5::t14Q(p.zhT44.variant)); }
std::string key45(const Paper& p) { return ch5::t15Key(ch5::t15KeyLabels(p.zhT45)); }

// ------------------------------------------------------------ 41 to 43

void setzhT41(Paper& p) {
    const ch5::Similar& s = p.zhT41 = ch5::drawT11();
    writeLabels(p, 41, s.A);
    writeKeyLabels(p, 41, ch5::t11Key(s));
}

void setzhT42(Paper& p) {
    const ch5::T12Draw& t = p.zhT42 = ch5::drawT12();
    writeLabels(p, 42, ch5::t12Shown(t.s, t.xAt, t.yAt));
    writeKeyLabels(p, 42, key42(p));
}

void setzhT43(Paper& p) {
    const ch5::Similar& s = p.zhT43 = ch5::drawSimilar(ch5::drawEigenvalues());
    writeLabels(p, 43, s.A);
    writeKeyLabels(p, 43, ch5::t13Key(s));
}

// 1 for each eigenvalue, 2 more for its vector; all right pays the bank's 10.
int SetzhT41score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const auto v = ch5::t11Judge(p.zhT41.A, p.zhT41.d, typedBoxes<12>(a, kT41First));
    int points = 0;
    for (int n = 0; n < 3; ++n) {
        s.mark(boxName(kT41First + 4 * n), v.value[n]);
        for (int r = 1; r <= 3; ++r) s.mark(boxName(kT41First + 4 * n + r), v.vector[n]);
        points += v.value[n] + 2 * v.vector[n];
    }
    return points == 9 ? bank(41).points : points;
}

// 5 for each of x and y.
int SetzhT42score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const auto v = ch5::t12Judge(ans::answer(a, bankBox(42)), ans::answer(a, bankBox(42, 1)), key42(p));
    s.mark(bankBox(42), v.x);
    s.mark(bankBox(42, 1), v.y);
    return 5 * (v.x + v.y);
}

// 1 for each diagonal box holding an eigenvalue, 7 more for a P that
// diagonalises A with that diagonal.
int SetzhT43score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const auto v = ch5::t13Judge(p.zhT43.A, p.zhT43.d, typedBoxes<12>(a, kT43First));
    int points = 0;
    for (int k = 0; k < 9; ++k) s.mark(boxName(kT43First + k), v.P);
    for (int i = 0; i < 3; ++i) {
        s.mark(boxName(kT43First + 9 + i), v.diagonal[i]);
        points += v.diagonal[i];
    }
    return points + (v.P ? 7 : 0);
}

// ------------------------------------------------------------ 44, 45

void setzhT44(Paper& p) {
    const ch5::T14Draw& t = p.zhT44 = ch5::drawT14();
    writeLabels(p, 44, ch5::t14Shown(t.variant, t.eigen));
    writeKeyLabels(p, 44, ch5::t14KeyLabels(eigenTexts(t), ch5::t14Q(t.variant)));
}

void setzhT45(Paper& p) {
    p.zhT45 = ch5::drawT15();
    // LabzhT45(3) is the fixed "+ 2a" between the squares and xz.
    const auto c = ch5::t15Coefficients(p.zhT45);
    static constexpr int kShown[5] = {0, 1, 2, 4, 5};
    for (int i = 0; i < 5; ++i) p.setCaption(labzhT(45, kShown[i]), c[static_cast<std::size_t>(i)]);
    writeKeyLabels(p, 45, ch5::t15KeyLabels(p.zhT45));
}

int SetzhT44score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return allOrNothing(44, ch5::t14Right(typedBoxes<9>(a, 174), key44(p)), s);
}

int SetzhT45score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return allOrNothing(45, ch5::t15Right(ans::answer(a, bankBox(45)), key45(p)), s);
}

// ------------------------------------------------------------ keys, inputs

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out) {
    const auto k41 = ch5::t11Key(p.zhT41);
    for (int n = 0; n < 3; ++n) {
        out[boxName(kT41First + 4 * n)] = k41[static_cast<std::size_t>(n)];
        for (int r = 0; r < 3; ++r)
            out[boxName(kT41First + 4 * n + 1 + r)] = k41[static_cast<std::size_t>(3 * (n + 1) + r)];
    }
    const auto k42 = key42(p);
    out[bankBox(42)] = k42[0];
    out[bankBox(42, 1)] = k42[1];
    // 43's boxes hold P by rows, then the diagonal; its key labels the diagonal first.
    const auto k43 = ch5::t13Key(p.zhT43);
    for (int k = 0; k < 9; ++k) out[boxName(kT43First + k)] = k43[static_cast<std::size_t>(3 + k)];
    for (int i = 0; i < 3; ++i) out[boxName(kT43First + 9 + i)] = k43[static_cast<std::size_t>(i)];
    const auto k44 = key44(p);
    for (int k = 0; k < 9; ++k) out[bankBox(44, k)] = k44[static_cast<std::size_t>(k)];
    out[bankBox(45)] = key45(p);
}

std::any input(const Paper& p, int k) {
    switch (k) {
        case 41: return ch5::SimilarInput{p.zhT41};
        case 42: return ch5::T12Input{p.zhT42.s, p.zhT42.xAt, p.zhT42.yAt};
        case 43: return ch5::SimilarInput{p.zhT43};
        case 44: return ch5::T14Input{p.zhT44.variant, p.zhT44.eigen};
        case 45: return ch5::T15Input{p.zhT45};
        default: return {};
    }
}

}  // namespace computation41to45

}  // namespace zh
