// Chapter-3 problem 18: the variant draw, the shuffled steps, variant 3's
// parallelogram, and the scoring of the step list and the matrix.
#include <algorithm>

#include "chapter3/paper/ch3paper.h"
#include "algebra/fraction.h"
#include "proof/content/proofcontent.h"
#include "proof/model/variants.h"
#include "platform/core/rng.h"

namespace ch3 {

namespace t18 {

namespace {

const proof::Variant& info(int variant) { return proof::variant(3, variant); }

std::string fracText(const ans::Rational& r) {
    return r.den == 1 ? ans::plain(r.num) : ans::plain(r.num) + "/" + ans::plain(r.den);
}

}  // namespace

int steps(int variant) { return proof::steps(info(variant).window); }
const char* window(int variant) { return info(variant).window; }
const char* listBox(int variant) { return info(variant).answerBox; }
const char* frame(int variant) { return info(variant).frame; }
const char* keyLabel(int variant) {
    static constexpr const char* kLabels[] = {"ch3T18_1JD", "ch3T18_2JD", "ch3T18_3JD"};
    return kLabels[std::clamp(variant, 1, 3) - 1];
}

const std::vector<std::vector<int>>& keys(int variant) {
    const proof::Variant& v = info(variant);
    return proof::keys(v.window, v.statement);
}

std::string keyCaption(int variant, int type) {
    proof::Statement s;
    s.keys = keys(variant);
    const std::string list = "#" + proof::keyList(s) + "#";
    return variant == 3 && type > 0 ? std::to_string(type) + list : list;
}

StepList judgeSteps(std::string_view list, const Order& order, int variant) {
    std::string t = ans::boxText(list);
    if (t.empty()) return StepList::Wrong;
    if (t.back() == ',') t.pop_back();  // a final comma adds no item
    // Too many items make the list wrong, not invalid.
    if (static_cast<std::size_t>(std::count(t.begin(), t.end(), ',')) >= kMaxItems) return StepList::Wrong;
    const auto mapped = ans::stepsShown(t, order, steps(variant), kMaxItems);
    if (!mapped) return StepList::Invalid;
    const proof::Variant& v = info(variant);
    return proof::proves(v.window, v.statement, *mapped) ? StepList::Right : StepList::Wrong;
}

const char* targetText(int type) { return type == kUnitSquare ? "边长为 1 的正方形" : "矩形"; }

bool matrixRight(const MatrixTexts& a, Vec u, Vec v, int type) {
    std::array<std::string, 4> m;  // a11, a21, a12, a22
    for (int i = 0; i < 4; ++i) {
        const auto r = ans::rational(a[i]);
        if (!r) return false;
        m[i] = fracText(*r);
    }
    // The images of the edges, Au and Av, in exact fraction texts; a result
    // beyond the routines' range is no value and fails every test below.
    const auto image = [&m](Vec e) {
        const std::string x = ans::plain(e.x), y = ans::plain(e.y);
        return std::array<std::string, 2>{alg::fracAddMul(alg::fracMul(m[0], x), alg::fracMul(m[2], y), "1"),
                                          alg::fracAddMul(alg::fracMul(m[1], x), alg::fracMul(m[3], y), "1")};
    };
    const auto dot = [](const std::array<std::string, 2>& p, const std::array<std::string, 2>& q) {
        return alg::fracAddMul(alg::fracMul(p[0], q[0]), alg::fracMul(p[1], q[1]), "1");
    };
    const auto au = image(u), av = image(v);
    for (const std::string& c : {au[0], au[1], av[0], av[1]})
        if (alg::isNoValue(c)) return false;
    const std::string uu = dot(au, au), vv = dot(av, av), uv = dot(au, av);
    if (alg::isNoValue(uu) || alg::isNoValue(vv) || uv != "0") return false;
    if (type == kUnitSquare) return uu == "1" && vv == "1";
    return uu != "0" && vv != "0";
}

MatrixTexts keyMatrix(Vec u, Vec v, int type) {
    // adj(B) B = det(B) E: the square of side |det B|, a rectangle too.
    const long long adj[4] = {v.y, -u.y, -v.x, u.x};
    const std::string det = ans::plain(u.x * v.y - v.x * u.y);
    MatrixTexts out;
    for (int i = 0; i < 4; ++i)
        out[i] = type == kUnitSquare ? alg::fracReduce(ans::plain(adj[i]) + "/" + det) : ans::plain(adj[i]);
    return out;
}

Verdict3 judge3(std::string_view list, const MatrixTexts& a, const Order& order, Vec u, Vec v, int type) {
    Verdict3 out;
    out.list = judgeSteps(list, order, 3);
    if (out.list != StepList::Invalid) out.matrix = matrixRight(a, u, v, type);
    return out;
}

}  // namespace t18

namespace {

using t18::Vec;

// Edges neither parallel (or zero) nor perpendicular: the figure is a true
// parallelogram and not yet a rectangle.
void drawEdges(Paper& p) {
    Vec& u = p.T18U;
    Vec& v = p.T18V;
    do {
        u.x = rnd::rndInt(4, 0);
        v.x = rnd::rndInt(4, 0);
        u.y = rnd::rndInt(4, 0);
        v.y = rnd::rndInt(4, 0);
    } while (u.x * v.y - v.x * u.y == 0 || u.x * v.x + u.y * v.y == 0);
}

// Labch3T18_3(1..8): the corners A, B, C, D, x then y.
std::string cornerLabel(int i) { return ans::arrayName("Labch3T18_3", i); }

void setVariant3(Paper& p) {
    drawEdges(p);
    Vec& a = p.T18Corner;
    a.x = rnd::rndInt(8, 1);
    a.y = rnd::rndInt(8, 1);
    const Vec& u = p.T18U;
    const Vec& v = p.T18V;
    const Vec corners[4] = {a, {a.x + u.x, a.y + u.y}, {a.x + u.x + v.x, a.y + u.y + v.y}, {a.x + v.x, a.y + v.y}};
    for (int k = 0; k < 4; ++k) {
        p.setCaption(cornerLabel(2 * k + 1), ans::plain(corners[k].x));
        p.setCaption(cornerLabel(2 * k + 2), ans::plain(corners[k].y));
    }
    p.T18Type = rnd::U() < 0.5 ? t18::kRectangle : t18::kUnitSquare;
    p.setCaption(cornerLabel(9), t18::targetText(p.T18Type));
    p.setCaption(cornerLabel(0), "，并在实验七的实验区中验证您的结论。");
}

// The edges as the sheet shows them: differences of the corner labels.
bool shownEdges(const Paper& p, Vec& u, Vec& v) {
    long long c[9] = {};
    for (int i = 1; i <= 8; ++i) {
        const auto n = ans::wholeNumber(p.caption(cornerLabel(i)));
        if (!n) return false;
        c[i] = *n;
    }
    u = {c[3] - c[1], c[4] - c[2]};
    v = {c[7] - c[1], c[8] - c[2]};
    return true;
}

t18::MatrixTexts matrixAnswer(const ans::Answers& a) {
    t18::MatrixTexts m;
    for (int i = 0; i < 4; ++i) m[i] = ans::answer(a, ans::arrayName("TxtCh3T18_3", i + 1));
    return m;
}

}  // namespace

void set3T18(Paper& p) {
    const double r = rnd::U();
    p.T18Variant = r < 0.34 ? 1 : r < 0.67 ? 2 : 3;
    p.T18Type = 0;
    p.StepOrder = proof::drawOrder(t18::steps(p.T18Variant));
    if (p.T18Variant == 3) setVariant3(p);
    for (int v = 1; v <= 3; ++v) p.setCaption(t18::keyLabel(v), t18::keyCaption(v, v == 3 ? p.T18Type : 0));
}

int ch3T18score(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 3) return 0;
    const std::string box = t18::listBox(variant);
    if (variant != 3) {
        const bool right = t18::judgeSteps(ans::answer(a, box), p.StepOrder, variant) == t18::StepList::Right;
        s.mark(box, right);
        return right ? 5 : 0;
    }
    Vec u, v;
    const bool shown = shownEdges(p, u, v);
    // The type digit leads the key label.
    const std::string& key = p.caption(t18::keyLabel(3));
    const int type = key.empty() ? 0 : key.front() - '0';
    const t18::Verdict3 verdict = t18::judge3(ans::answer(a, box), matrixAnswer(a), p.StepOrder, u, v, type);
    s.mark(box, verdict.list == t18::StepList::Right);
    // An item that is no step ends the problem: the matrix boxes stay unjudged.
    if (verdict.list == t18::StepList::Invalid) return 0;
    const bool matrix = shown && verdict.matrix;
    for (int i = 1; i <= 4; ++i) s.mark(ans::arrayName("TxtCh3T18_3", i), matrix);
    return (verdict.list == t18::StepList::Right ? 2 : 0) + (matrix ? 3 : 0);
}

void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out) {
    const int variant = p.T18Variant;
    if (variant < 1 || variant > 3 || t18::keys(variant).empty()) return;
    out[t18::listBox(variant)] =
        ans::displayList(t18::keys(variant).front(), p.StepOrder, t18::steps(variant));
    if (variant != 3) return;
    const t18::MatrixTexts m = t18::keyMatrix(p.T18U, p.T18V, p.T18Type);
    for (int i = 0; i < 4; ++i) out[ans::arrayName("TxtCh3T18_3", i + 1)] = m[i];
}

proof::ProofInput proofInput(const Paper& p) {
    const int variant = p.T18Variant;
    return {p.StepOrder, proof::variant(3, variant).statement, t18::listBox(variant), p};
}

}  // namespace ch3
