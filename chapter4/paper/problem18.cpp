// Chapter-4 problem 18: the variant draw, the shuffled steps, the numbers of
// variants 1, 4 and 5 to 7, and the scoring of the step list.
#include <algorithm>

#include "chapter4/paper/ch4paper.h"
#include "algebra/matrix.h"
#include "proof/content/proofcontent.h"
#include "proof/model/captions.h"
#include "proof/model/variants.h"
#include "platform/core/rng.h"

namespace ch4 {

namespace t18 {

namespace {

const proof::Variant& info(int variant) { return proof::variant(4, variant); }
// Variant 4 has a statement per case.
int statementOf(int variant, int kase) { return info(variant).statement + (variant == 4 ? kase - 1 : 0); }

}  // namespace

int steps(int variant) { return proof::steps(info(variant).window); }
const char* window(int variant) { return info(variant).window; }
const char* listBox(int variant) { return info(variant).answerBox; }
std::string frame(int variant) { return info(variant).frame; }

const std::vector<std::vector<int>>& keys(int variant, int kase) {
    return proof::keys(info(variant).window, statementOf(variant, kase));
}

std::vector<std::string> keyLabels() {
    return {"ch4T18_1JD",    "ch4T18_2JD",    "ch4T18_3JD",    "ch4T18_4JD(0)", "ch4T18_4JD(1)",
            "ch4T18_4JD(2)", "ch4T18_5JD",    "ch4T18_6JD",    "ch4T18_7JD"};
}

std::string keyCaption(std::string_view keyLabel) {
    const std::string name(keyLabel);
    if (name.rfind("ch4T18_", 0) != 0 || name.size() < 8) return "";
    const int variant = name[7] - '0';
    const std::size_t open = name.find('(');
    const int kase = variant == 4 && open != std::string::npos && open + 1 < name.size() ? name[open + 1] - '0' + 1 : 1;
    proof::Statement s;
    s.keys = keys(variant, kase);
    const std::string list = proof::keyList(s);
    return variant == 2 ? list : "#" + list + "#";
}

bool listRight(std::string_view list, const Order& order, int variant, int kase) {
    const auto mapped = ans::stepsShown(list, order, steps(variant), kMaxItems);
    return mapped && proof::proves(info(variant).window, statementOf(variant, kase), *mapped);
}

}  // namespace t18

namespace {

bool symmetric(const std::array<long long, 9>& m) { return m[1] == m[3] && m[2] == m[6] && m[5] == m[7]; }

// The statement claims what only a non-singular matrix gives; a symmetric one
// would make two of the window's wrong steps true.
void setVariant1(Paper& p) {
    auto& m = p.T18Matrix;
    do {
        for (long long& e : m) e = rnd::rndInt(18, -9);
        if (alg::det3(m) == 0) {
            long long& a = m[0];
            if (a > 0 && a < 9) --a;
            if (a > -9 && a < 0) ++a;
            if (a == 0) a = 1;
        }
    } while (alg::det3(m) == 0 || symmetric(m));
    for (int i = 0; i < 9; ++i) p.setCaption(arrayName("Lab4T18_1", i), (m[i] >= 0 ? "+" : "") + plain(m[i]));
}

void setVariant4(Paper& p) {
    const int c = static_cast<int>(rnd::rndInt(3, 1));
    static constexpr int kOthers[3][2] = {{2, 3}, {1, 3}, {1, 2}};
    p.T18Case = c;
    p.setCaption("Labch4T18_3(0)", plain(kOthers[c - 1][0]));
    p.setCaption("Labch4T18_3(1)", plain(c));
    p.setCaption("Labch4T18_3(2)", plain(kOthers[c - 1][1]));
    p.setCaption("Labch4T18_3(3)", plain(c));
    p.T18Particular = static_cast<int>(rnd::rndInt(3, 1));
    p.setCaption("Labch4T18_3(4)", plain(p.T18Particular));
}

using proof::signedText;

// b is drawn unlike a before its sign, so a + b is never 0: the claim
// R(aE - A) + R(bE + A) = n rests on (a + b)E being invertible.
void setVariants5to7(Paper& p) {
    const int a = static_cast<int>(rnd::rndInt(9, 1));
    int b = 0;
    do b = static_cast<int>(rnd::rndInt(9, 1));
    while (b == a);
    if (rnd::U() < 0.5) b = -b;
    p.T18A = a;
    p.T18B = b;
    // The condition (aE - A)(bE + A) = O written out: A^2 + (b - a)A - abE = O.
    p.setCaption("Labch4T18_5(0)", signedText(b - a));
    p.setCaption("Labch4T18_5(1)", signedText(-static_cast<long long>(a) * b));
    p.setCaption("Labch4T18_5(2)", plain(a));
    p.setCaption("Labch4T18_5(3)", plain(b));
}

}  // namespace

void set4T18(Paper& p) {
    p.T18Variant = static_cast<int>(rnd::rndInt(7, 1));
    p.T18Case = 0;
    p.StepOrder = proof::drawOrder(t18::steps(p.T18Variant));
    if (p.T18Variant == 1) setVariant1(p);
    if (p.T18Variant == 4) setVariant4(p);
    if (p.T18Variant >= 5) setVariants5to7(p);
    for (const std::string& label : t18::keyLabels()) p.setCaption(label, t18::keyCaption(label));
}

int T18score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 7) return 0;
    // Variant 4's case as the sheet shows it.
    const auto kase = variant == 4 ? ans::wholeNumber(p.caption("Labch4T18_3(1)")) : std::optional<long long>(1);
    const std::string box = t18::listBox(variant);
    const bool right = kase && *kase >= 1 && *kase <= 3 &&
                       t18::listRight(ans::answer(a, box), p.StepOrder, variant, static_cast<int>(*kase));
    s.mark(box, right);
    return right ? 5 : 0;
}

void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 7) return;
    const auto& orders = t18::keys(variant, variant == 4 ? p.T18Case : 1);
    if (orders.empty()) return;
    out[t18::listBox(variant)] = ans::displayList(orders.front(), p.StepOrder, t18::steps(variant));
}

proof::ProofInput proofInput(const Paper& p) {
    const int variant = p.T18Variant;
    const int kase = variant == 4 ? p.T18Case - 1 : 0;
    return {p.StepOrder, proof::variant(4, variant).statement + kase, t18::listBox(variant), p};
}

}  // namespace ch4
