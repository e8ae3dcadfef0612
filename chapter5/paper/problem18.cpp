// Chapter-5 problem 18: the variant draw, the shuffled steps, the numbers of
// variants 1, 2, 4 and 5, the statement of variants 3 and 5, and the scoring
// of the step list.
#include <algorithm>
#include <cmath>

#include "chapter5/paper/ch5paper.h"
#include "proof/content/proofcontent.h"
#include "proof/model/captions.h"
#include "proof/model/variants.h"
#include "platform/core/rng.h"

namespace ch5 {

namespace t18 {

namespace {

// Fixes the chapter to 5, so the callers pass only the variant, 1 to 5.
const proof::Variant& info(int variant) { return proof::variant(5, variant); }

}  // namespace

int steps(int variant) { return proof::steps(info(variant).window); }
const char* window(int variant) { return info(variant).window; }
std::string listBox(int variant) { return info(variant).answerBox; }
std::string frame(int variant) { return info(variant).frame; }

// The statement counts from 0 within the variant; v.statement is where the variant's statements
// begin in the numbering of its window, hence the sum.
const std::vector<std::vector<int>>& keys(int variant, int statement) {
    const proof::Variant& v = info(variant);
    return proof::keys(v.window, v.statement + statement);
}

// Only the num parts are compared, which is enough for the whole-number eigenvalues variant 1
// shows. For "2", "-1", "2" the first and third agree and the case is 1.
int eigenvalueCase(std::string_view e1, std::string_view e2, std::string_view e3) {
    const auto a = alg::nearest(alg::val(std::string(e1)).num);
    const auto b = alg::nearest(alg::val(std::string(e2)).num);
    const auto c = alg::nearest(alg::val(std::string(e3)).num);
    return a == b || a == c || b == c ? 1 : 0;
}

std::vector<std::string> keyLabels() {
    return {"ch5T18_1JD(0)", "ch5T18_1JD(1)", "ch5T18_2JD", "ch5T18_3JD", "ch5T18_4JD", "ch5T18_5JD"};
}

std::string keyCaption(std::string_view keyLabel, int statement) {
    const std::string name(keyLabel);
    // The prefix has seven characters, so the variant digit is at index 7 and a name needs at
    // least eight. Other names give an empty caption.
    if (name.rfind("ch5T18_", 0) != 0 || name.size() < 8) return "";
    const int variant = name[7] - '0';
    if (variant < 1 || variant > 5) return "";
    // Variant 1 has one label per case and both get a caption, so the label and not the argument
    // picks the statement.
    if (variant == 1) statement = name == "ch5T18_1JD(1)" ? 1 : 0;
    if (variant == 2 || variant == 4) statement = 0;
    proof::Statement s;
    s.keys = keys(variant, statement);
    return "#" + proof::keyList(s) + "#";
}

bool listRight(std::string_view list, const Order& order, int variant, int statement) {
    const int n = steps(variant);
    // n serves both as the range of valid step numbers and as the limit on the number of items. A
    // list that can't be mapped is wrong before any proof is checked.
    const auto mapped = ans::stepsShown(list, order, n, static_cast<std::size_t>(n));
    const proof::Variant& v = info(variant);
    return mapped && proof::proves(v.window, v.statement + statement, *mapped);
}

}  // namespace t18

namespace {

using Mat = std::array<long long, 9>;

Mat mul(const Mat& x, const Mat& y) {
    // The zero start matters, as the products are added into r.
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[3 * i + j] += x[3 * i + k] * y[3 * k + j];
    return r;
}

Mat diag(const std::array<long long, 3>& d) { return {d[0], 0, 0, 0, d[1], 0, 0, 0, d[2]}; }

// Indexes 0 to 8 take the matrix by rows and 9 to 11 the eigenvalues. For variant 1 statementOf
// reads the last three back, so this layout must stay.
void writeMatrix(Paper& p, const char* labels, const Mat& a, const std::array<long long, 3>& eigen) {
    for (int i = 0; i < 9; ++i) p.setCaption(arrayName(labels, i), plain(a[i]));
    for (int i = 0; i < 3; ++i) p.setCaption(arrayName(labels, 9 + i), plain(eigen[i]));
}

// A = P D P^-1 with an integer P whose inverse is integer too, D the drawn
// eigenvalues: pairwise different, then with even chance d2 made equal to
// d1. A has at least five non-zero entries.
void setT18_1(Paper& p) {
    p.StepOrder = proof::drawOrder(t18::steps(1));
    Texts3 d = drawEigenvalues();
    // The drawn values are pairwise different, so this leaves exactly two equal and never three.
    if (rnd::U() < 0.5) d[1] = d[0];
    Similar s;
    do s = drawSimilar(d);
    while (std::count_if(s.A.begin(), s.A.end(), [](const std::string& e) { return e != "0"; }) < 5);
    Mat a{};
    std::array<long long, 3> eigen{};
    // stoll is enough because P and its inverse are whole, which makes every entry of A a whole
    // number.
    for (int i = 0; i < 9; ++i) a[i] = std::stoll(s.A[i]);
    for (int i = 0; i < 3; ++i) eigen[i] = std::stoll(d[i]);
    p.T18Matrix = a;
    p.T18Eigen = eigen;
    writeMatrix(p, "Lab5T18_1", a, eigen);
}

// A = Q D Q with the symmetric Q, Q Q = 9E: eigenvalues 9 D, all positive,
// never all three equal.
void setT18_2(Paper& p) {
    p.StepOrder = proof::drawOrder(t18::steps(2));
    std::array<long long, 3> d{};
    for (long long& x : d) x = rnd::rndInt(3, 1);
    if (d[0] == d[1] && d[1] == d[2])
        do d[2] = rnd::rndInt(3, 1);
        while (d[2] == d[1]);
    std::sort(d.begin(), d.end());
    // Q Q = 9E means Q^-1 = Q / 9, so Q D Q = Q (9D) Q^-1. With d = {1, 1, 2} the rows of A are 13
    // -4 2, -4 13 -2 and 2 -2 10, with eigenvalues 9, 9 and 18 and trace 36.
    const Mat q{1, 2, 2, 2, 1, -2, 2, -2, 1};
    const Mat a = mul(mul(q, diag(d)), q);
    p.T18Matrix = a;
    p.T18Eigen = {9 * d[0], 9 * d[1], 9 * d[2]};
    writeMatrix(p, "Lab5T18_2", a, p.T18Eigen);
}

void setT18_3(Paper& p) {
    p.T18Statement = static_cast<int>(rnd::rndInt(3, 1)) - 1;
    p.StepOrder = proof::drawOrder(t18::steps(3));
}

using proof::signedText;

// A^2 + pA + qE = (A - aE)(A - bE) with a != b.
void setT18_4(Paper& p) {
    p.StepOrder = proof::drawOrder(t18::steps(4));
    long long a = static_cast<long long>(std::trunc(9 * rnd::U() + 2));
    long long b = static_cast<long long>(std::trunc(9 * rnd::U() + 2));
    while (b == a) b = static_cast<long long>(std::trunc(9 * rnd::U() + 1));
    const double w = rnd::U();
    if (w < 0.33) {
        a = -a;
        b = -b;
    } else if (w > 0.67) {
        a = -a;
    }
    p.T18A = a;
    p.T18B = b;
    // The coefficients follow from the roots: a = -3 and b = 5 give p = -2 and q = -15. The sizes
    // of a and b differ, so p is never 0.
    p.setCaption("Lab5T18_4(0)", signedText(-(a + b)));
    p.setCaption("Lab5T18_4(1)", signedText(a * b));
    p.setCaption("Lab5T18_4(2)", plain(a));
    p.setCaption("Lab5T18_4(3)", plain(b));
}

void setT18_5(Paper& p) {
    p.T18Statement = rnd::U() < 0.5 ? 0 : 1;
    long long r = 0;
    // For U from 0 up to but not including 1 this yields -9 to 9. Redrawing -1, 0 and 1 keeps r *
    // r - 1 at 3 or more, so the fixed "+" below is right; r = -3 gives 2r = -6 and "+8".
    do r = static_cast<long long>(std::trunc(19 * rnd::U() - 9));
    while (r >= -1 && r <= 1);
    p.T18R = r;
    p.setCaption("Lab5T18_5(0)", signedText(2 * r));
    p.setCaption("Lab5T18_5(1)", "+" + plain(r * r - 1));
    p.setCaption("Lab5T18_5(2)", signedText(r));
    p.StepOrder = proof::drawOrder(t18::steps(5));
}

}  // namespace

// Variant 1 derives its case from the captions on the paper, so they must be written before this
// is called; its T18Statement stays 0.
int statementOf(const Paper& p) {
    if (p.T18Variant == 1)
        return t18::eigenvalueCase(p.caption("Lab5T18_1(9)"), p.caption("Lab5T18_1(10)"), p.caption("Lab5T18_1(11)"));
    return p.T18Variant == 3 || p.T18Variant == 5 ? p.T18Statement : 0;
}

proof::ProofInput proofInput(const Paper& p) {
    const int variant = p.T18Variant;
    return {p.StepOrder, proof::variant(5, variant).statement + statementOf(p), t18::listBox(variant), p};
}

void setT18(Paper& p) {
    p.T18Variant = static_cast<int>(rnd::rndInt(5, 1));
    // Only variants 3 and 5 draw a statement; the reset keeps an earlier draw from showing through
    // in the others.
    p.T18Statement = 0;
    switch (p.T18Variant) {
        case 1: setT18_1(p); break;
        case 2: setT18_2(p); break;
        case 3: setT18_3(p); break;
        case 4: setT18_4(p); break;
        default: setT18_5(p); break;
    }
    // Must follow the switch, since variants 3 and 5 set T18Statement there.
    for (const std::string& label : t18::keyLabels()) p.setCaption(label, t18::keyCaption(label, p.T18Statement));
}

// All or nothing: 5 points for a proving list, otherwise 0. Without a drawn variant no box is
// marked.
int T18score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 5) return 0;
    const std::string box = t18::listBox(variant);
    const bool right = t18::listRight(ans::answer(a, box), p.StepOrder, variant, statementOf(p));
    s.mark(box, right);
    return right ? 5 : 0;
}

void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 5) return;
    const auto& orders = t18::keys(variant, statementOf(p));
    if (orders.empty()) return;
    // Shows the first key only, turned from step numbers into the display positions of this
    // paper's shuffle.
    out[t18::listBox(variant)] = ans::displayList(orders.front(), p.StepOrder, t18::steps(variant));
}

}  // namespace ch5
