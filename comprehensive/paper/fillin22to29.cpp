// Bank problems 22 to 29: the chapter's draw under the bank's labels, the
// chapter's key, the box read by the chapter's rule, at the bank's points.
#include "chapter3/paper/inputs.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"

namespace zh {
// The family's own names, apart from the other families' (one build unit may
// hold them all); the bank table lists its generators and scorers.
namespace fillin22to29 {

using ans::plain;

std::string labzhT(int k) { return "LabzhT" + std::to_string(k); }
std::string labzhT(int k, int i) { return ans::arrayName(labzhT(k), i); }
// Problems with a single key label (22, 23, 24, 27) use this form; 25, 26, 28 and 29 number theirs
// and use the one with an index.
std::string keyLabel(int k) { return labzhT(k) + "Jd"; }
std::string keyLabel(int k, int i) { return ans::arrayName(keyLabel(k), i); }

// The one box of problem k.
std::string oneBox(int k) { return boxName(bank(k).firstBox); }

// The caller decides right or wrong by its chapter's rule, since these problems read their boxes
// differently; only the mark and the all-or-nothing points are common.
int scoreOneBox(int k, bool right, ans::Score& s) {
    s.mark(oneBox(k), right);
    return right ? bank(k).points : 0;
}

// The keys of the one-box problems, as the box must read.
std::string key22(const Paper& p) { return ch3::t6Key(p.zhT22.rank); }
std::string key24(const Paper& p) { return plain(ch3::t9Key(p.zhT24.a, p.zhT24.b, p.zhT24.kind)); }
std::string key25(const Paper& p) { return ch4::t7Key(p.zhT25); }
// Only n and r enter the key; m is shown in the caption but does not change the answer.
std::string key27(const Paper& p) { return plain(ch4::t9Key(p.zhT27.n, p.zhT27.r)); }
// The chapter's key has four parts and the box asks for the first; setzhT28 shows all four on the
// key labels.
std::string key28(const Paper& p) { return ch5::t8Key(p.zhT28)[0]; }
// t10Key works on the matrix, not on the drawn pair, so the matrix is rebuilt from d1 and d2 here.
std::string key29(const Paper& p) { return ch5::t10Key(ch5::t10Matrix(p.zhT29)); }

// Bank problem 26's boxes 29..40: xi1, xi2 and eta, four entries each.
const int kT26First = bank(26).firstBox;

// ------------------------------------------------------------ 22 to 24

void setzhT22(Paper& p) {
    // Chapter 3's draw: the row that receives the multiple is another row.
    const ch3::T6Draw& d = p.zhT22 = ch3::drawT6();
    // d refers to the draw stored in p, not to a copy, so the captions and the later scoring read
    // the same values.
    p.setCaption(labzhT(22, 0), plain(d.rank));
    p.setCaption(labzhT(22, 1), plain(d.from));
    p.setCaption(labzhT(22, 2), plain(d.factor));
    p.setCaption(labzhT(22, 3), plain(d.to));
    p.setCaption(labzhT(22, 4), ch3::t6ColumnText(d.multiply, d.c1, d.c2));
    p.setCaption(keyLabel(22), key22(p));
}

void setzhT23(Paper& p) {
    // One flag picks the equation, the question and the key, which have to agree: true asks when x
    // = 0 has nonzero solutions, false when x = b is solvable.
    const bool homogeneous = p.zhT23Homogeneous = ch3::drawT7Homogeneous();
    p.setCaption(labzhT(23, 0), homogeneous ? "x = 0" : "x = b");
    p.setCaption(labzhT(23, 1), homogeneous ? "有非零解" : "有解");
    p.setCaption(keyLabel(23), ch3::t7Key(homogeneous));
}

void setzhT24(Paper& p) {
    const ch3::T9Draw& d = p.zhT24 = ch3::drawT9();
    p.setCaption(labzhT(24, 0), plain(d.a));
    p.setCaption(labzhT(24, 1), plain(d.b));
    p.setCaption(labzhT(24, 2), ch3::t9Relation(d.kind));
    p.setCaption(keyLabel(24), key24(p));
}

int SetzhT22score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(22, ch3::exactRight(ans::answer(a, oneBox(22)), key22(p)), s);
}

int SetzhT23score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    // The rule takes the flag instead of a key text because several spellings of the condition are
    // accepted.
    return scoreOneBox(23, ch3::t7Right(ans::answer(a, oneBox(23)), p.zhT23Homogeneous), s);
}

int SetzhT24score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(24, ch3::boxRight(ans::answer(a, oneBox(24)), key24(p)), s);
}

// ------------------------------------------------------------ 25 to 27

void setzhT25(Paper& p) {
    // The labels run vector by vector while the draw is stored by rows. The unknown a, row 1 of
    // vector 3, is at index 2 of the draw but on label 3 * 2 + 0 = 6. Both work arrays are 4 by 4
    // because their indices start at 1.
    p.zhT25 = ch4::drawT7();
    std::array<std::array<alg::duoxiangshi, 4>, 4> polynomials{};
    std::array<std::array<std::string, 4>, 4> texts{};
    ch4::t7PolyMatrix(p.zhT25, polynomials, texts);
    // Vector by vector: element 3(j - 1) + (i - 1) is entry (i, j).
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) p.setCaption(labzhT(25, 3 * (j - 1) + (i - 1)), texts[i][j]);
    // Key label 0 holds the answer the box is compared with; label 1 shows the determinant and is
    // not used for scoring.
    p.setCaption(keyLabel(25, 0), key25(p));
    p.setCaption(keyLabel(25, 1), ch4::t7Determinant(polynomials, texts));
}

void setzhT26(Paper& p) {
    p.zhT26 = ch4::drawT8();
    const auto key = ch4::t8Key(p.zhT26);
    // Drawn entries and key entries share the index k but not the meaning: caption 4 starts
    // alpha2, key 4 starts xi2.
    for (int k = 0; k < 12; ++k) {
        p.setCaption(labzhT(26, k), plain(p.zhT26[static_cast<std::size_t>(k)]));
        p.setCaption(keyLabel(26, k), key[static_cast<std::size_t>(k)]);
    }
}

void setzhT27(Paper& p) {
    const ch4::T9Draw& d = p.zhT27 = ch4::drawT9();
    p.setCaption(labzhT(27, 0), plain(d.m) + "*" + plain(d.n));
    p.setCaption(labzhT(27, 1), plain(d.r));
    p.setCaption(keyLabel(27), key27(p));
}

int SetzhT25score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(25, ans::sameText(ans::answer(a, oneBox(25)), key25(p)), s);
}

int SetzhT26score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    std::array<std::string, 12> typed;
    // All twelve texts are gathered before anything is judged, because t8Groups gives its verdict
    // on whole vectors, not on single entries.
    for (int k = 0; k < 12; ++k) typed[static_cast<std::size_t>(k)] = ans::answer(a, boxName(kT26First + k));
    const auto groups = ch4::t8Groups(p.zhT26, typed);
    // k / 4 sends boxes 0 to 3 to xi1, 4 to 7 to xi2 and 8 to 11 to eta. One verdict marks all
    // four boxes of a vector, so box 6 is marked wrong whenever xi2 fails, whatever it holds
    // itself.
    for (int k = 0; k < 12; ++k) s.mark(boxName(kT26First + k), groups[static_cast<std::size_t>(k / 4)]);
    return zhT26Points(groups);
}

int SetzhT27score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(27, ch4::keyTextRight(ans::answer(a, oneBox(27)), key27(p)), s);
}

// ------------------------------------------------------------ 28, 29

void setzhT28(Paper& p) {
    p.zhT28 = ch5::drawT8();
    const auto texts = ch5::t8Texts(p.zhT28);
    const auto key = ch5::t8Key(p.zhT28);
    for (int i = 0; i < 4; ++i) {
        p.setCaption(labzhT(28, i), texts[static_cast<std::size_t>(i)]);
        p.setCaption(keyLabel(28, i), key[static_cast<std::size_t>(i)]);
    }
}

void setzhT29(Paper& p) {
    p.zhT29 = ch5::drawT10();
    const auto b = ch5::t10Matrix(p.zhT29);
    // The problem shows six values taken from the matrix; the key labels show its nine entries by
    // index, moved up by one because label 0 holds the answer.
    const auto shown = ch5::t10Shown(b);
    for (int i = 0; i < 6; ++i) p.setCaption(labzhT(29, i), shown[static_cast<std::size_t>(i)]);
    p.setCaption(keyLabel(29, 0), key29(p));
    for (int k = 0; k < 9; ++k) p.setCaption(keyLabel(29, k + 1), plain(b[static_cast<std::size_t>(k)]));
}

int SetzhT28score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(28, ans::sameText(ans::answer(a, oneBox(28)), key28(p)), s);
}

int SetzhT29score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    return scoreOneBox(29, zhT29Right(ans::answer(a, oneBox(29)), key29(p)), s);
}

// ------------------------------------------------------------ keys, inputs

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out) {
    out[oneBox(22)] = key22(p);
    // Any accepted form earns; the first of the list stands for them.
    out[oneBox(23)] = p.zhT23Homogeneous ? "R(A)<n" : "R(A)=R(A,b)";
    out[oneBox(24)] = key24(p);
    out[oneBox(25)] = key25(p);
    const auto key26 = ch4::t8Key(p.zhT26);
    // The offset from kT26First matches the one in SetzhT26score; the two have to change together.
    for (int k = 0; k < 12; ++k) out[boxName(kT26First + k)] = key26[static_cast<std::size_t>(k)];
    out[oneBox(27)] = key27(p);
    out[oneBox(28)] = key28(p);
    out[oneBox(29)] = key29(p);
}

std::any input(const Paper& p, int k) {
    switch (k) {
        // The rank alone is enough here, since elementary operations leave it unchanged.
        case 22: return ch3::T6Input{p.zhT22.rank};
        case 23: return ch3::T7Input{p.zhT23Homogeneous};
        case 24: return ch3::T9Input{p.zhT24.a, p.zhT24.b, p.zhT24.kind};
        case 25: return ch4::T7Input{p.zhT25};
        case 26: return ch4::T8Input{p.zhT26};
        case 27: return ch4::RankInput{p.zhT27.m, p.zhT27.n, p.zhT27.r};
        case 28: return ch5::T8Input{p.zhT28};
        case 29: return ch5::T10Input{p.zhT29};
        default: return {};
    }
}

}  // namespace fillin22to29

// Each true counts as 1, so verdicts true, false, true give 2 * 2 = 4 points, and the most is 6.
int zhT26Points(const std::array<bool, 3>& groups) { return 2 * (groups[0] + groups[1] + groups[2]); }

bool zhT29Right(std::string_view typed, const std::string& key) {
    const auto reduced = ans::fraction(ans::boxText(typed));
    // The test of reduced comes first because an unreadable text leaves it empty, and an empty
    // result must not be dereferenced. The key has to be in lowest terms itself, as only the typed
    // side is reduced.
    return reduced && *reduced == key;
}

}  // namespace zh
