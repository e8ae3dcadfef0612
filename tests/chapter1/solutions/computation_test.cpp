// The worked solutions of chapter-1 problems 11, 12 and 13 (Form10, Form11,
// Form12) against the paper whose input they were opened with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "tests/chapter1/solutions/solution_fixture.h"
#include "chapter1/chapter1.h"
#include "chapter1/solutions/form10.h"
#include "chapter1/solutions/form11.h"
#include "chapter1/solutions/form12.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using ch1test::cap;

// The program hands out names and captions as std::string, while cap and the windows take QString;
// fromStdString reads the bytes as UTF-8, so Chinese captions survive the change.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Reference value for Form10, taken from alg's fraction arithmetic instead of the window's own
// elimination. detFrac works on entries written as text, hence the to_string for each cell. The
// determinant of an integer matrix is an integer, so reading the integer part of the result loses
// nothing.
long long exactDet(const ch1::Mat4& m) {
    alg::FracMatrix f(4, std::vector<std::string>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) f[i][j] = std::to_string(m[i][j]);
    return alg::val(alg::detFrac(f)).integer;
}

// A window opened with the input paper p hands it, as Form0's button does.
vb::Form* openFor(const ch1::Paper& p, const QString& name) {
    // The window name does two jobs here: it selects the window to open and tells solutionInput
    // which problem's numbers to take from the paper. No running number or source is given, so the
    // defaults of openSolution apply.
    return shell::openSolution(name, {ch1::solutionInput(p, name.toStdString())});
}

// Form10 opened on this matrix, for the chapter or as bank problem 30 (with
// its running number on the comprehensive paper).
vb::Form* openForm10(const std::array<int, 16>& m, shell::Source source = shell::Source::Chapter, int number = 0) {
    // The sixteen numbers are the matrix row by row. The number 0 stands for no running number,
    // which is enough for the chapter but not for Source::Comprehensive, as the test with faultsOf
    // shows.
    return shell::openSolution(QStringLiteral("Form10"), {ch1::T11Input{m}, number}, source);
}

// Every label of a window: name, caption and whether it shows.
std::vector<std::tuple<QString, QString, bool>> snapshot(const QWidget* f) {
    // The entries follow the order of findChildren, so two snapshots are equal just when the same
    // labels stand in the same order with equal text and visibility. Positions are not recorded.
    std::vector<std::tuple<QString, QString, bool>> out;
    for (const QLabel* l : f->findChildren<QLabel*>()) out.emplace_back(l->objectName(), l->text(), l->isVisible());
    return out;
}


// Text shows whole and apart: every visible label at least as large as its
// text and inside the window; labels, formulas and determinants (each taken
// whole) do not overlap one another.
void expectReadable(QWidget* f) {
    // Pending show and layout events must run first, or the sizes and positions read below could
    // be those from before the window was laid out.
    QApplication::processEvents();
    std::vector<std::pair<QString, QRect>> items;
    // Widgets have different parents, and their own coordinates cannot be compared. Mapping each
    // corner to the window puts every rectangle in one system.
    auto rectOf = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    const QWidget* canvas = f->findChild<QWidget*>(QStringLiteral("Frame1"));
    // A window with a Frame1 scrolls its sheet, which may be taller than the window itself. Its
    // labels therefore have to lie inside the frame, and those of other windows inside the
    // window's own rectangle.
    const QRect area = canvas ? rectOf(canvas) : f->rect();
    for (QWidget* w : f->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so labels hidden on
        // purpose, such as templates and left-out terms, are skipped whether or not the window
        // itself is on screen.
        if (!w->isVisibleTo(f)) continue;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->text().trimmed().isEmpty()) {
            // sizeHint is the room the text needs in its current font; a smaller label would cut
            // it off. This check runs before the nesting test below, so labels inside a matrix or
            // formula are measured too.
            EXPECT_GE(w->width(), label->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), label->sizeHint().height()) << w->objectName().toStdString();
            EXPECT_TRUE(area.contains(rectOf(w))) << w->objectName().toStdString();
        }
        // Climbs from the widget towards the window and notes whether a MatrixBox or FormulaView
        // lies on the way. Such inner parts are left out of the overlap list because their box is
        // entered as one item; otherwise each box would be reported as overlapping its own cells.
        bool nested = false;
        for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget())
            nested = nested || qobject_cast<fx::MatrixBox*>(p) || qobject_cast<fx::FormulaView*>(p);
        if (nested) continue;
        if ((label && !label->text().trimmed().isEmpty()) || qobject_cast<fx::MatrixBox*>(w) ||
            qobject_cast<fx::FormulaView*>(w))
            items.emplace_back(w->objectName(), rectOf(w));
    }
    // Starting j at i + 1 compares each pair once and no item with itself. QRect::intersects needs
    // a shared pixel, so items that merely touch pass.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(items[i].second.intersects(items[j].second))
                << items[i].first.toStdString() << " overlaps " << items[j].first.toStdString();
}

// Common ground for the tests of Form10, Form11 and Form12. A loaded window is kept when it is
// opened again from the same source, even with other input, so each test has to begin and end with
// no window loaded; otherwise it could read the numbers of the test before it.
class Computation : public ::testing::Test {
protected:
    // GoogleTest runs this once per test suite, and Seeds and Form10Cases inherit it. The
    // registration is therefore repeated within one process and must bear that.
    static void SetUpTestSuite() { ch1::registerSolutions11to15(); }
    void SetUp() override { ch1test::unloadAll(); }
    void TearDown() override { ch1test::unloadAll(); }
};

// ------------------------------------------------------------ paper seeds

class Seeds : public Computation, public ::testing::WithParamInterface<std::uint64_t> {};

// Follows Form10 from the paper to its result: the copied cells, the key, each elimination step,
// the 3rd-order determinant and at last the labels showing them. The parameter is the seed from
// which the paper is drawn.
TEST_P(Seeds, Form10ShowsTheSheetsDeterminantAndItsValue) {
    const ch1::Paper p = ch1test::drawPaper(GetParam());
    auto* f = dynamic_cast<ch1::Form10*>(openFor(p, QStringLiteral("Form10")));
    // The cast yields null when no window opened or when it has another type. The assertion ends
    // the test there, before f is used.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
    // Label7(0) to Label7(15) carry the same names on the paper and in the window, so one name
    // serves both sides of the comparison.
    for (int k = 0; k < 16; ++k) {
        const std::string name = ch1::arrayName("Label7", k);
        EXPECT_EQ(cap(f, q(name)), q(p.caption(name))) << name;
    }
    const ch1::Form10Solution& s = f->solution();
    const long long det = exactDet(s.given);
    // Ties the reference value to the paper's answer key. The checks after it compare with det, so
    // they mean little once these two differ, which is why this one stops the test.
    ASSERT_EQ(det, ch1::t11Key(p.t11Mat));
    ASSERT_TRUE(s.pivotFound);
    // Adding a multiple of one row or column to another leaves the determinant unchanged, so each
    // intermediate matrix must still have the value of the given one. A slip in a single step
    // shows up here.
    for (const ch1::Mat4& step : s.steps) EXPECT_EQ(exactDet(step), det);
    // Expands the 3rd-order determinant along its first row by hand. cofSign has to cover both the
    // place of the pivot and its value: a pivot of -1 at (0, 1) has place sign -1, and -1 times -1
    // gives +1, so no minus is left over.
    EXPECT_EQ(s.cofSign * ((s.sub3[0][0] * (s.sub3[1][1] * s.sub3[2][2] - s.sub3[1][2] * s.sub3[2][1])) -
                           s.sub3[0][1] * (s.sub3[1][0] * s.sub3[2][2] - s.sub3[1][2] * s.sub3[2][0]) +
                           s.sub3[0][2] * (s.sub3[1][0] * s.sub3[2][1] - s.sub3[1][1] * s.sub3[2][0])),
              det);
    EXPECT_EQ(cap(f, QStringLiteral("Label2(4)")), shell::plainNumber(ch1::t11Key(p.t11Mat)));
    expectReadable(f);
    // The cells show the working matrices as they were left: the last step
    // and the 3rd-order determinant cut from it.
    ASSERT_FALSE(s.steps.empty());
    // The last recorded step and the matrix kept as transformed must be the same, since the cells
    // are filled from one and the explanation ends with the other.
    EXPECT_EQ(s.steps.back(), s.transformed);
    EXPECT_EQ(s.sub3, ch1::qiuyuzishi3(s.transformed, s.pivot.pivotRow, s.pivot.pivotCol));
    // The Label7 array goes on after the given matrix: 16 to 31 hold the transformed matrix row by
    // row, 32 to 40 the nine cells of the 3rd-order determinant.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 16 + 4 * i + j)),
                      shell::plainNumber(s.transformed[i][j]));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 32 + 3 * i + j)),
                      shell::plainNumber(s.sub3[i][j]));
}

// Checks Form11 against both the paper and the window's own solution: the coefficients and
// right-hand side come from t12Aug, the determinants from solution(), and the final answers from
// the paper's key.
TEST_P(Seeds, Form11ShowsCramersRuleForTheSheetsSystem) {
    const ch1::Paper p = ch1test::drawPaper(GetParam());
    auto* f = dynamic_cast<ch1::Form11*>(openFor(p, QStringLiteral("Form11")));
    ASSERT_NE(f, nullptr);
    // t12Aug counts rows and columns from 1 and the labels from 0, hence the shifts: the entry (2,
    // 3) is in Label2(5). The nine labels 0 to 8 are the coefficient determinant D.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label2"), 3 * (i - 1) + (j - 1))),
                      shell::plainNumber(p.t12Aug[i][j]));
    // D1's first column is the right-hand side.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label2"), 9 + 3 * (i - 1))), shell::plainNumber(p.t12Aug[i][4]));
    const ch1::Form11Solution& sol = f->solution();
    EXPECT_EQ(cap(f, QStringLiteral("Label1(1)")),
              QStringLiteral("= ") + shell::plainNumber(sol.D) + QStringLiteral(",所以方程组有唯一解。"));
    // The labels with the values of D1, D2 and D3 are not numbered evenly: they are Label1(2),
    // Label1(6) and Label1(7). Entry 0 is a filler so that k can run from 1.
    const int valueLabel[4] = {0, 2, 6, 7};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), valueLabel[k])),
                  QStringLiteral("= ") + shell::plainNumber(sol.Dk[k]) + QStringLiteral(","));
        // The fractions Dk / D take Label1(9) to Label1(14) in pairs, numerator first: for k = 2
        // these are 11 and 12. They show the determinants as they are; the reduced answers follow
        // in Label1(15) to Label1(17).
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 7 + 2 * k)), shell::plainNumber(sol.Dk[k]));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 8 + 2 * k)), shell::plainNumber(sol.D));
        // t12Key also counts from 1, its entry 0 being empty, so the index k fits the label of the
        // k-th unknown directly.
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 14 + k)), QStringLiteral("= ") + q(ch1::t12Key(p.t12Aug)[k]));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label3"), 2 * k - 2)), QStringLiteral("D"));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label4"), k - 1)), QString::number(k));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label3"), 2 * k - 1)), QStringLiteral("="));
    }
    expectReadable(f);
}

// Checks how Form12 reports the terms: the copied determinant, the number of terms, the closing
// sum, and that no label is built for a term that does not exist.
TEST_P(Seeds, Form12ShowsTheX4TermsOfTheSheetsDeterminant) {
    const ch1::Paper p = ch1test::drawPaper(GetParam());
    auto* f = dynamic_cast<ch1::Form12*>(openFor(p, QStringLiteral("Form12")));
    ASSERT_NE(f, nullptr);
    // On the paper this determinant is the second block of the Label7 array, from 16 on; in the
    // window it starts at Label1(0).
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), k)), q(p.caption(ch1::arrayName("Label7", 16 + k))));
    // At least one term is demanded because the label numbers below are computed from this count,
    // and an explanation without terms would have no line to check.
    const int terms = static_cast<int>(ch1::t13Terms(p.t13Mask).size());
    ASSERT_GE(terms, 1);
    EXPECT_EQ(cap(f, QStringLiteral("Label2(7)")), shell::plainNumber(terms));
    // Four "a" per term, then the two closing lines.
    const QString closing = cap(f, vb::arrayName(QStringLiteral("Label3"), 4 * terms + 2));
    // With n terms the "a" labels use Label3(1) to Label3(4n), the closing sentence 4n + 1 and the
    // sum 4n + 2. The summands vary with the paper, so the test reads just the end, " = " and the
    // leading coefficient.
    EXPECT_TRUE(closing.endsWith(QStringLiteral(" = ") + shell::plainNumber(ch1::t13Lead(p.t13Coef, p.t13Mask)))) << closing.toStdString();
    EXPECT_EQ(f->solution().sum, ch1::t13Lead(p.t13Coef, p.t13Mask));
    // Label5(0) is the template and the lines use 1 to terms, so the next index must be absent.
    // Finding it would mean that a line too many was built.
    EXPECT_EQ(f->findChild<QLabel*>(vb::arrayName(QStringLiteral("Label5"), terms + 1)), nullptr);
    expectReadable(f);
}

INSTANTIATE_TEST_SUITE_P(Papers, Seeds, ::testing::Values(1u, 2u, 7u, 42u, 1234u, 99991u));

// ------------------------------------------------------- fixed matrices

struct Form10Case {
    // The given matrix, row by row.
    std::array<int, 16> matrix;
    // The sentence expected in Label1, naming the row or column along which the determinant is
    // expanded.
    const char* note;
    // The matrix once the pivot's row or column is cleared, row by row as in Label7(16) to
    // Label7(31).
    std::array<int, 16> transformed;
    // Whether a minus stands before the 3rd-order determinant. It belongs to Label2(0) alone; the
    // coefficients have already taken it in.
    bool signShown;
    // The texts before the three 2nd-order determinants, joining sign included. An empty text
    // belongs to a zero term that is left out.
    std::array<const char*, 3> coefficients;
    const char* value;
    // Cases without zero terms can omit this field. It must stay last in the struct, because the
    // cases are written as positional lists.
    std::array<bool, 3> termShown = {true, true, true};
};

// GoogleTest finds this by its argument type and uses it to name the case in messages; without it
// a failing case would be printed as raw bytes.
void PrintTo(const Form10Case& c, std::ostream* os) { *os << c.note << " = " << c.value; }

class Form10Cases : public Computation, public ::testing::WithParamInterface<Form10Case> {};

// Compares what Form10 shows with texts written out by hand, so the wording of signs and left-out
// terms is fixed as well as the numbers.
TEST_P(Form10Cases, ShowsTheStepsOfTheWorkedSolution) {
    const Form10Case& c = GetParam();
    vb::Form* f = openForm10(c.matrix);
    EXPECT_EQ(cap(f, QStringLiteral("Label1")), QString::fromUtf8(c.note));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 16 + k)), shell::plainNumber(c.transformed[k])) << k;
    // Visibility and text are checked apart: without a minus the label must be hidden and empty as
    // well, so no stale sign is left in it.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label2(0)"))->isVisible(), c.signShown);
    EXPECT_EQ(cap(f, QStringLiteral("Label2(0)")), c.signShown ? QStringLiteral("- ") : QString());
    // Label2(1) to Label2(3) are the coefficients. The 2nd-order determinants start at Label7(41),
    // four cells each, so 41, 45 and 49 are their first cells and stand for the whole block.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label2"), j + 1)), QString::fromUtf8(c.coefficients[j])) << j;
        // A zero term is left out whole, its determinant too.
        EXPECT_EQ(f->findChild<QWidget*>(vb::arrayName(QStringLiteral("Label7"), 41 + 4 * j))->isVisibleTo(f),
                  c.termShown[j])
            << j;
    }
    EXPECT_EQ(cap(f, QStringLiteral("Label2(4)")), QString::fromUtf8(c.value));
    expectReadable(f);
}

// The first case traced: row 0 minus 3 times row 1 gives 0, -14, -6, 14, and row 3 minus 7 times
// row 1 gives 0, -33, -11, 22. Cutting row 1 and column 0 leaves first-row entries -14, -6, 14
// with minors 44, 242, -55. The place (1, 0) is odd, so a minus comes in front and the terms
// become 14·44 - 6·242 - 14·(-55) = 616 - 1452 + 770 = -66.
INSTANTIATE_TEST_SUITE_P(
    Matrices, Form10Cases,
    ::testing::Values(
        // Pivot 1 at (1, 0): its column has a zero, its row none.
        Form10Case{{3, -2, 0, 5, 1, 4, 2, -3, 0, 2, -1, 6, 7, -5, 3, 1},
                   "按第1 列展开",
                   {0, -14, -6, 14, 1, 4, 2, -3, 0, 2, -1, 6, 0, -33, -11, 22},
                   true,
                   {"14", "- 6", "- 14"},
                   "-66"},
        // The only pivot -1 at (0, 1), its row holds a zero.
        Form10Case{{2, -1, 0, 4, 3, 3, 2, 5, 5, 5, -3, 2, 4, -2, 6, 7},
                   "按第1 行展开",
                   {0, -1, 0, 0, 9, 3, 2, 17, 15, 5, -3, 22, 0, -2, 6, -1},
                   false,
                   {"9", "- 2", "+ 17"},
                   "399"},
        // Zeros in the first row of the 3rd-order determinant: their terms
        // are left out, the next term shown first takes no "+", a negative
        // first coefficient keeps its minus on the number.
        Form10Case{{2, -1, -3, -1, -1, 2, 4, 2, 3, 5, 4, -4, -5, -3, -1, -1},
                   "按第2 列展开",
                   {2, -1, -3, -1, 3, 0, -2, 0, 13, 0, -11, -9, -11, 0, 8, 2},
                   false,
                   {"3", "+ 2", ""},
                   "4",
                   {true, true, false}},
        Form10Case{{4, 1, -4, 1, 3, 4, 2, 4, 4, -2, 3, -4, -4, 5, 4, -4},
                   "按第2 列展开",
                   {4, 1, -4, 1, -13, 0, 18, 0, 12, 0, -5, -2, -24, 0, 24, -9},
                   true,
                   {"13", "+ 18", ""},
                   "-1599",
                   {true, true, false}},
        Form10Case{{-2, 1, 5, 5, 4, -2, -1, -3, -2, -3, -4, 4, 4, 4, 4, 2},
                   "按第2 列展开",
                   {-2, 1, 5, 5, 0, 0, 9, 7, -8, 0, 11, 19, 12, 0, -16, -18},
                   true,
                   {"", "9", "- 7"},
                   "-728",
                   {false, true, true}},
        Form10Case{{-5, -2, -1, 4, -2, -2, -1, 2, 5, -3, 5, 4, 0, -3, -3, 5},
                   "按第3 列展开",
                   {-5, -2, -1, 4, 3, 0, 0, -2, -20, -13, 0, 24, 15, 3, 0, -7},
                   true,
                   {"-3", "", "+ 2"},
                   "213",
                   {true, false, true}},
        // A coefficient -1 is its sign alone: "- |..|", not "- 1 |..|".
        Form10Case{{2, -1, 0, 4, 3, 3, 1, 5, 5, 5, -3, 2, 4, -2, 6, 7},
                   "按第1 行展开",
                   {0, -1, 0, 0, 9, 3, 1, 17, 15, 5, -3, 22, 0, -2, 6, -1},
                   false,
                   {"9", "-", "+ 17"},
                   "384"},
        // A first row of zeros: the expansion is 0.
        Form10Case{{0, 0, 0, 0, 1, 2, 3, 4, 2, 1, 0, 3, 5, 6, 7, 8},
                   "按第1 列展开",
                   {0, 0, 0, 0, 1, 2, 3, 4, 0, -3, -6, -5, 0, -4, -8, -12},
                   true,
                   {"0", "", ""},
                   "0",
                   {false, false, false}}));

// Products beyond 16 bits: the terms c_j d_j and the value need 64 bits.
TEST_F(Computation, Form10KeepsValuesBeyondSixteenBits) {
    const std::array<int, 16> m = {-10, -10, -10, 7, -1, 9, -9, -8, -8, -9, 9, -10, 8, -10, -10, -10};
    auto* f = dynamic_cast<ch1::Form10*>(openForm10(m));
    const long long det = exactDet(f->solution().given);
    // Makes sure that the matrix really serves its purpose: 32767 is the largest signed 16-bit
    // value, and a smaller determinant would let the test pass without trying anything.
    EXPECT_GT(std::llabs(det), 32767);
    EXPECT_EQ(f->solution().value, det);
    EXPECT_EQ(cap(f, QStringLiteral("Label2(4)")), shell::plainNumber(det));
}

// A matrix without 1 or -1 (never drawn): no steps, the right value.
TEST_F(Computation, Form10WithoutPivotShowsTheValueOnly) {
    const std::array<int, 16> m = {2, 3, 4, 5, 6, 7, 8, 9, -2, -3, 4, 5, 7, 6, 2, 3};
    auto* f = dynamic_cast<ch1::Form10*>(openForm10(m));
    // With no entry 1 or -1 there is no pivot, so solution() must say so, and the value has to
    // come by a way that needs no elimination.
    EXPECT_FALSE(f->solution().pivotFound);
    EXPECT_EQ(cap(f, QStringLiteral("Label2(4)")), shell::plainNumber(exactDet(f->solution().given)));
    // Label7(16) would be the first cell of the transformed matrix. Its absence shows that the
    // working cells were not built at all, rather than built and hidden.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label7(16)")), nullptr);
}

// ------------------------------------------------------ where numbers come from

TEST_F(Computation, Form10ExplainsThePaperOfTheWindowThatOpenedIt) {
    // These two matrices are the first two of the fixed cases, with the known values -66 and 399,
    // so the value alone tells whose matrix a window explains.
    const std::array<int, 16> chapter = {3, -2, 0, 5, 1, 4, 2, -3, 0, 2, -1, 6, 7, -5, 3, 1};
    const std::array<int, 16> bank = {2, -1, 0, 4, 3, 3, 2, 5, 5, 5, -3, 2, 4, -2, 6, 7};
    struct Step {
        shell::Source source;
        const char* caption;
        const char* value;
    };
    // The window is not unloaded between the steps. Changing the source must by itself rebuild it,
    // both from chapter to comprehensive paper and back; a window that was merely shown again
    // would keep the former caption and value.
    for (const Step& s : {Step{shell::Source::Chapter, "第11题解答", "-66"},
                          Step{shell::Source::Comprehensive, "综合测试题第11题解答", "399"},
                          Step{shell::Source::Chapter, "第11题解答", "-66"}}) {
        vb::Form* f = openForm10(s.source == shell::Source::Chapter ? chapter : bank, s.source, 11);
        EXPECT_EQ(f->caption(), QString::fromUtf8(s.caption));
        EXPECT_EQ(cap(f, QStringLiteral("Label2(4)")), QString::fromUtf8(s.value));
    }
}

// The bank problem's input without its running number is a programming
// error: no window.
TEST_F(Computation, Form10ForTheBankWithoutItsRunningNumberFails) {
    vb::Form* f = nullptr;
    // faultsOf runs the call and returns the messages it raised, so the fault can be examined
    // here. f starts as null and is assigned inside the call, which lets the next check cover a
    // returned null as well as a call that never came to return.
    const QStringList faults = ch1test::faultsOf(
        [&f] { f = openForm10({2, -1, 0, 4, 3, 3, 2, 5, 5, 5, -3, 2, 4, -2, 6, 7}, shell::Source::Comprehensive); });
    EXPECT_EQ(f, nullptr);
    EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Form10")));
    // The count is asserted before front() is used, since an empty list has no first element.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.front().contains(QStringLiteral("running number"))) << faults.front().toStdString();
}

TEST_F(Computation, Form12WithoutForm0ShowsTheTextsOfTheSheet) {
    const ch1::Paper p = ch1test::drawPaper(5);
    vb::Form* f = openFor(p, QStringLiteral("Form12"));
    // The input carries everything the window needs, so opening the explanation must neither
    // require the test window nor load it.
    EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Form0")));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), k)), q(p.caption(ch1::arrayName("Label7", 16 + k))));
}

// ------------------------------------------------------ the term lines

TEST_F(Computation, Form12BuildsOneLineOfLabelsPerTerm) {
    // x in the blocks (1..2, 1..2) and (3..4, 3..4): terms 1234, 1243, 2134, 2143.
    ch1::T13Input in;
    // Each entry is row, column, coefficient of x, with rows and columns counted from 1. The
    // fields not listed contain no x and keep mask 0.
    const int x[8][3] = {{1, 1, 3}, {1, 2, -2}, {2, 1, 1}, {2, 2, 4}, {3, 3, 2}, {3, 4, 1}, {4, 3, 5}, {4, 4, 3}};
    for (const auto& e : x) {
        in.coef[e[0]][e[1]] = e[2];
        in.mask[e[0]][e[1]] = 1;
    }
    // Terms are named by the place of their column permutation in dictionary order, counted from
    // 1. The first six begin with 1, so 2134 is number 7 and 2143 number 8.
    ASSERT_EQ(ch1::t13Terms(in.mask), (std::vector<int>{1, 2, 7, 8}));
    vb::Form* f = shell::openSolution(QStringLiteral("Form12"), {in});

    EXPECT_EQ(cap(f, QStringLiteral("Label2(7)")), QStringLiteral("4"));
    // Row then column for each factor: the permutation 1243 takes its factors from 11, 22, 34 and
    // 43.
    const char* subscripts[4][4] = {{"11", "22", "33", "44"}, {"11", "22", "34", "43"},
                                    {"12", "21", "33", "44"}, {"12", "21", "34", "43"}};
    // A coefficient 1 is no digit: (x), not (1x).
    const char* factors[4] = {"(3x)*(4x)*(2x)*(3x) = 72x", "(3x)*(4x)*(x)*(5x) = -60x",
                              "(-2x)*(x)*(2x)*(3x) = 12x", "(-2x)*(x)*(x)*(5x) = -10x"};
    // Inversions decide the sign. 1243 has one, so 3·4·1·5 = 60 enters as -60; 2134 has one as
    // well and turns -2·1·2·3 = -12 into 12; 2143 has two and keeps -10.
    const char* inversions[4] = {"0", "1", "1", "2"};
    for (int t = 0; t < 4; ++t) {
        // Each array hands out its labels line by line, after the template at index 0: two per
        // line in Label6, three in Label7, four in Label3 and Label4, one in Label5. For t = 1 the
        // Label7 parts are thus 4, 5 and 6.
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label6"), 2 * t + 1)), QStringLiteral("(-1)"));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label6"), 2 * t + 2)), QStringLiteral(" = (-1)"));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 3 * t + 1)), QStringLiteral("t"));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 3 * t + 2)), QString::fromUtf8(inversions[t]));
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label7"), 3 * t + 3)), QStringLiteral("4"));
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label3"), 4 * t + j + 1)), QStringLiteral("a"));
            EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label4"), 4 * t + j + 1)), QString::fromUtf8(subscripts[t][j]));
        }
        EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label5"), t + 1)), QString::fromUtf8(factors[t]));
    }
    EXPECT_EQ(cap(f, QStringLiteral("Label3(17)")), QStringLiteral("所以最高次幂的系数为："));
    // The first summand stands without a sign, and each later one brings its own, so negative
    // values are not written as "+-60".
    EXPECT_EQ(cap(f, QStringLiteral("Label3(18)")), QStringLiteral("72-60+12-10 = 14"));
    // The templates stay hidden; the lines stand one under the other.
    for (const char* t : {"Label3(0)", "Label4(0)", "Label5(0)", "Label6(0)", "Label7(0)"})
        EXPECT_FALSE(f->findChild<QLabel*>(QString::fromUtf8(t))->isVisible()) << t;
    // Successive lines must lie more than 300 twips apart, which rules out lines in the wrong
    // order as well as lines stacked on each other.
    for (int t = 1; t < 4; ++t)
        EXPECT_GT(twips::top(f->findChild<QLabel*>(vb::arrayName(QStringLiteral("Label5"), t + 1))),
                  twips::top(f->findChild<QLabel*>(vb::arrayName(QStringLiteral("Label5"), t))) + 300);
}

// ------------------------------------------------------ Form11 details

TEST_F(Computation, Form11ShowsTheWorkedExample) {
    ch1::T12Input in;
    const int rows[3][4] = {{3, 1, -2, 1}, {1, -1, 4, 2}, {2, 5, 1, -3}};
    // The rows above count from 0 and aug from 1; its column 4 receives the right-hand side.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) in.aug[i + 1][j + 1] = rows[i][j];
    vb::Form* f = shell::openSolution(QStringLiteral("Form11"), {in});
    // D = 3·(-21) - 1·(-7) - 2·7 = -70. Putting the right-hand side in place of each column in
    // turn gives -49, 63 and -7, and dividing by D gives 7/10, -9/10 and 1/10.
    EXPECT_EQ(cap(f, QStringLiteral("Label1(1)")), QStringLiteral("= -70,所以方程组有唯一解。"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(2)")), QStringLiteral("= -49,"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(6)")), QStringLiteral("= 63,"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(7)")), QStringLiteral("= -7,"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(9)")), QStringLiteral("-49"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(10)")), QStringLiteral("-70"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(15)")), QStringLiteral("= 7/10"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(16)")), QStringLiteral("= -9/10"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(17)")), QStringLiteral("= 1/10"));
    // The answers shown are the paper's keys of the system.
    EXPECT_EQ(ch1::t12Key(in.aug), (std::array<std::string, 4>{"", "7/10", "-9/10", "1/10"}));
}

// A default T12Input stands for a system without a unique solution. The answer label keeps its "=
// " with nothing after it, and the four answer texts stay empty, so no quotient by a zero D is
// shown.
TEST_F(Computation, Form11WithASingularSystemShowsNoAnswers) {
    vb::Form* f = shell::openSolution(QStringLiteral("Form11"), {ch1::T12Input{}});
    EXPECT_EQ(cap(f, QStringLiteral("Label1(15)")), QStringLiteral("= "));
    EXPECT_EQ(dynamic_cast<ch1::Form11*>(f)->solution().answer, (std::array<std::string, 4>{}));
}

TEST_F(Computation, Form11ScrollsItsFrame) {
    vb::Form* f = openFor(ch1test::drawPaper(3), QStringLiteral("Form11"));
    auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    auto* frame = f->findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_TRUE(bar && frame);
    EXPECT_EQ(bar->singleStep(), 100);
    EXPECT_EQ(bar->pageStep(), 300);
    EXPECT_EQ(bar->minimum(), 0);
    // Qt clamps setValue to the bar's range, so the maximum must reach 32767 for the scroll below
    // to arrive there.
    EXPECT_GE(bar->maximum(), 32767);
    EXPECT_DOUBLE_EQ(twips::top(frame), 20);
    bar->setValue(32767);
    // While scrolling, the frame's top is 50 minus the bar's value: 50 - 32767 = -32717. Before
    // the first scroll it is 20, and going back to 0 leaves it at 50, so the starting place does
    // not return.
    EXPECT_DOUBLE_EQ(twips::top(frame), -32717);
    bar->setValue(0);
    EXPECT_DOUBLE_EQ(twips::top(frame), 50);
    // Every part of the sheet can be brought into view.
    double lowest = 0;
    // Just the direct children are measured, because their tops are relative to the frame; deeper
    // widgets count from their own parents.
    for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        lowest = std::max(lowest, twips::top(w) + twips::height(w));
    EXPECT_LE(lowest, twips::height(frame));
    EXPECT_GE(bar->maximum() + twips::height(f), twips::height(frame));
    EXPECT_GT(lowest, twips::height(f) - 50);  // the sheet is taller than the window
}

// ------------------------------------------------------ built once

TEST_F(Computation, OpeningAgainShowsTheWindowUnchanged) {
    // Two different papers, so that a window rebuilt by mistake would show other numbers.
    const ch1::Paper first = ch1test::drawPaper(11), second = ch1test::drawPaper(12);
    for (const char* name : {"Form10", "Form11", "Form12"}) {
        vb::Form* f = openFor(first, QString::fromUtf8(name));
        const auto before = snapshot(f);
        // The second paper's input has no effect while the window is loaded: the same object comes
        // back with its labels untouched.
        EXPECT_EQ(openFor(second, QString::fromUtf8(name)), f) << name;
        EXPECT_EQ(snapshot(f), before) << name;
        vb::forms::unload(QString::fromUtf8(name));
        // After unloading, the second paper must show. This also proves the two papers differ in
        // this window, without which the equality above would say nothing.
        EXPECT_NE(snapshot(openFor(second, QString::fromUtf8(name))), before) << name;
    }
}

}  // namespace
