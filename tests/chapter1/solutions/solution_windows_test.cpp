// The worked-solution windows of problems 1 to 10, 14 and 15 against the
// papers they explain: opened as the test window's buttons open them, with
// the input the paper hands each, and for bank problems 1, 2, 17, 18 and 19
// with a comprehensive paper's input.
#include <gtest/gtest.h>

#include <QPushButton>
#include <any>
#include <functional>

#include "chapter1/chapter1.h"
#include "chapter1/form/form0.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/layout_check.h"
#include "tests/chapter1/form/form0_fixture.h"
#include "tests/chapter1/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch1test::cap;

// The order matters: CaptionsAreTheDesignCaptions pairs this list with its captions by index. Each
// window opened by expectAgreesWithPaper belongs in it, since the list drives the visibility and
// layout checks there.
const QStringList kWindows = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7",
                              "Form8", "Form9", "Frm1T10", "Frm1T14", "Frm1T15"};

// Laplace expansion along the first row: independent of the program's routines.
long long det(const std::vector<std::vector<long long>>& m) {
  // The matrix must be square with at least one row. The recursion stops at a single element.
  const size_t n = m.size();
  if (n == 1) return m[0][0];
  long long sum = 0;
  for (size_t j = 0; j < n; ++j) {
    // The minor for column j: row 0 is skipped by starting at 1, and column j by the test in the
    // inner loop.
    std::vector<std::vector<long long>> minor;
    for (size_t i = 1; i < n; ++i) {
      std::vector<long long> row;
      for (size_t k = 0; k < n; ++k)
        if (k != j) row.push_back(m[i][k]);
      minor.push_back(row);
    }
    // The sign alternates along the first row, beginning with plus at column 0. For {{1, 2}, {3,
    // 4}} the sum is 1·4 - 2·3 = -2.
    sum += (j % 2 == 0 ? 1 : -1) * m[0][j] * det(minor);
  }
  return sum;
}

// Counts the pairs in which the larger number stands first; a true comparison adds 1. {3, 2, 1}
// gives 3, an ordered or empty list 0.
int inversions(const std::vector<int>& p) {
  int n = 0;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j) n += p[i] > p[j];
  return n;
}

QString num(long long n) { return QString::number(n); }
// Writes a number with a place for its sign: a blank for zero and positive numbers, the minus for
// negative ones. So led(5) is " 5" and led(-3) is "-3". Several windows join numbers in this form,
// which keeps them apart without further separators.
QString led(long long n) { return n >= 0 ? QStringLiteral(" ") + num(n) : num(n); }

// Holds the two ways of opening a window that the tests share. Windows are unloaded after each
// test, and tests that go through several papers must unload between them as well, since a loaded
// window keeps its first input.
class SolutionWindows : public ::testing::Test {
 protected:
  // The report is registered along with the solution windows because the test of the real test
  // window opens Form13 too.
  static void SetUpTestSuite() {
    ch1::registerSolutions1to5();
    ch1::registerSolutions6to10();
    ch1::registerSolutions11to15();
    ch1::registerReport();
  }
  void TearDown() override { ch1test::unloadAll(); }
  // A window as Form0's button opens it: with what the paper in use hands
  // the window.
  static vb::Form* open(const QString& name) {
    // paperInputs() looks up the paper in use when it is called, so a test has to set one with
    // usePaper before it opens windows this way.
    return shell::openSolution(name, {paperwin::paperInputs()(name)}, Source::Chapter);
  }
  // A window opened with this input, as a comprehensive paper hands it.
  static vb::Form* open(const QString& name, shell::SolutionInput input, Source s) {
    return shell::openSolution(name, std::move(input), s);
  }
};

using Opener = std::function<vb::Form*(const QString& window)>;

// The window opened with the input paper p hands it.
Opener withInputOf(const ch1::Paper& p) {
  // The paper is captured by reference, so it has to outlive the returned opener. The caller keeps
  // it in a local variable for the whole comparison.
  return [&p](const QString& name) {
    return shell::openSolution(name, {ch1::solutionInput(p, name.toStdString())}, Source::Chapter);
  };
}

// Opens every window for chapter 1 with `open` and compares it with paper p.
void expectAgreesWithPaper(const ch1::Paper& p, const Opener& open) {
  // Fetches a caption by the name it has on the paper, for the texts that a window repeats from
  // there.
  auto label = [&](const char* n) { return QString::fromStdString(p.caption(n)); };
  {

    vb::Form* f = open("Form1");
    // The paper's permutations start at index 1, so the elements are listed singly to leave out
    // entry 0. The inversions are counted here, while the sentence about even or odd is checked
    // against the paper's key.
    const int c1 = inversions({p.t1Perm[1], p.t1Perm[2], p.t1Perm[3], p.t1Perm[4]});
    EXPECT_EQ(cap(f, "Label1(3)"), label("Label16").trimmed());
    EXPECT_EQ(cap(f, "Label1(7)"), label("Label16").trimmed());
    EXPECT_EQ(cap(f, "Label1(5)"), num(c1));
    EXPECT_EQ(cap(f, "Label1(8)"), ch1::t1Key(p.t1Perm) == 1 ? "为偶排列。" : "为奇排列。");

    f = open("Form2");
    // The comparison is shown with its outcome, \"3<=3\" or \"4>3\" for instance, and the sentence
    // after it must agree with the key.
    EXPECT_EQ(cap(f, "Label1(4)"), num(p.t2N) + (p.t2N <= 3 ? "<=3" : ">3"));
    EXPECT_EQ(cap(f, "Label1(5)"), ch1::t2Key(p.t2N) == 1 ? "所以，能用对角线法则计算。" : "所以，不能用对角线法则计算。");

    f = open("Form3");
    EXPECT_EQ(cap(f, "Label1(2)"), QStringLiteral("i=%1,j=%2,").arg(p.t3R).arg(p.t3S) +
                                       (ch1::t3Key(p.t3R, p.t3S) == 1 ? "i=j,所以结果正确。" : "i<>j,所以结果不正确。"));

    f = open("Form4");
    // The coefficients are copied from 1-based to 0-based indices, so that the file's own det can
    // give the value to compare. The window's arithmetic is thereby tested by another method.
    std::vector<std::vector<long long>> m4(3, std::vector<long long>(3));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        m4[i][j] = p.t4Coef[i + 1][j + 1];
        EXPECT_EQ(cap(f, vb::arrayName("Label2", 3 * i + j)), num(m4[i][j]));
      }
    EXPECT_EQ(cap(f, "Label1(4)"), "= " + num(det(m4)) + ",");
    EXPECT_EQ(cap(f, "Label1(5)"), ch1::t4Key(p.t4Coef) == 1 ? "所以方程组有非零解。" : "所以方程组没有非零解，只有零解。");
    // The determinant follows its sentence without an empty band.
    QWidget* lead = f->ctl("Label1(2)");
    // Measures from the lower edge of the sentence to the first cell. More than 480 twips would be
    // a visible gap.
    EXPECT_LE(f->ctl("Label2(0)")->y() - (lead->y() + lead->height()), twips::toPx(480));

    f = open("Form5");
    EXPECT_EQ(cap(f, "Label1(3)"), "D = " + num(p.t5D));
    // D1 keeps the value of D and D2 has the opposite sign, as a row or column exchange produces.
    // The paper needs to hold just the one number t5D.
    EXPECT_EQ(cap(f, "Label1(5)"), "D1 = " + num(p.t5D));
    EXPECT_EQ(cap(f, "Label1(6)"), "D2 = " + num(-p.t5D));

    f = open("Form6");
    std::vector<int> perm;
    for (int i = 1; i <= p.t6N; ++i) {
      perm.push_back(p.t6Perm[i]);
      // The inversions of the first i elements less those of the first i - 1 are the larger
      // elements standing before the i-th. For 5 4 3 2 1 this gives 0, 1, 2, 3, 4 in turn.
      const int inv = inversions(perm) - inversions(std::vector<int>(perm.begin(), perm.end() - 1));
      // Each row of the explanation takes six labels: offset 1 is the element, 3 the number of
      // larger ones before it, 5 its inversion number. The second row therefore starts at
      // Label3(6).
      EXPECT_EQ(cap(f, vb::arrayName("Label3", 6 * (i - 1) + 1)), led(p.t6Perm[i]));
      EXPECT_EQ(cap(f, vb::arrayName("Label3", 6 * (i - 1) + 3)), led(inv));
      EXPECT_EQ(cap(f, vb::arrayName("Label3", 6 * (i - 1) + 5)), led(inv));
      if (i > 1) {
        // Neighbouring rows must be exactly 575 twips apart; the first row has none above it and
        // is skipped.
        EXPECT_EQ(twips::top(f->ctl(vb::arrayName("Label3", 6 * (i - 1)))) -
                      twips::top(f->ctl(vb::arrayName("Label3", 6 * (i - 2)))),
                  575);
      }
    }
    EXPECT_EQ(cap(f, "Label9"), label("Label9"));
    EXPECT_EQ(cap(f, vb::arrayName("Label3", 6 * p.t6N)), "故该排列的逆序数为");
    // After the 6n row labels come the sentence at 6n and the sum at 6n + 1. The summands depend
    // on the permutation, so just the total at the end is compared. Label 6n + 2 must not exist.
    EXPECT_TRUE(cap(f, vb::arrayName("Label3", 6 * p.t6N + 1)).endsWith(" =" + led(ch1::t6Key(p.t6Perm, p.t6N))));
    EXPECT_EQ(f->ctl(vb::arrayName("Label3", 6 * p.t6N + 2)), nullptr);
    // The window ends below its last line, however short the permutation.
    QWidget* last = f->ctl(vb::arrayName("Label3", 6 * p.t6N + 1));
    // The window's height is fitted to its content, with 480 twips below the last line. Two pixels
    // are allowed for rounding between twips and pixels.
    EXPECT_NEAR(f->height(), last->y() + last->height() + twips::toPx(480), 2);

    f = open("Form7");
    EXPECT_EQ(cap(f, "Label1(3)"), "n = " + num(p.t7N));
    EXPECT_EQ(cap(f, "Label1(4)"), "所以共有 " + num(ch1::t7Key(p.t7N)) + " 项。");

    f = open("Form8");
    EXPECT_EQ(cap(f, "Label1(5)"), led(p.t8Perm[1]) + led(p.t8Perm[2]) + led(p.t8Perm[3]));
    EXPECT_EQ(cap(f, "Label1(7)"), num(inversions({p.t8Perm[1], p.t8Perm[2], p.t8Perm[3]})));
    EXPECT_EQ(cap(f, "Label1(9)"), ch1::t8Key(p.t8Perm) == "+" ? " + 。" : " - 。");

    f = open("Form9");
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_EQ(cap(f, vb::arrayName("Label2", 3 * i + j)), num(p.t9Mat[i][j]));
    // Row and column are joined as a double index, not added: row 2 and column 3 give \"23\". The
    // exponent shows the sum unworked, \"2+3\".
    const QString rs = num(p.t9R) + num(p.t9S);
    EXPECT_EQ(cap(f, "Label3(0)"), rs);
    EXPECT_EQ(cap(f, "Label3(1)"), rs);
    EXPECT_EQ(cap(f, "Label3(2)"), num(p.t9R) + "+" + num(p.t9S));
    std::vector<std::vector<long long>> minor(2, std::vector<long long>(2));
    // The minor is read from the window's own cells, Label2(9) to Label2(12). The next check then
    // shows that these four numbers, with the sign for an odd or even r + s, really lead to the
    // paper's key.
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) minor[i][j] = cap(f, vb::arrayName("Label2", 9 + 2 * i + j)).toLongLong();
    EXPECT_EQ(((p.t9R + p.t9S) % 2 == 0 ? 1 : -1) * det(minor), ch1::t9Key(p.t9Mat, p.t9R, p.t9S));
    EXPECT_EQ(cap(f, "Label1(11)"), "= " + num(ch1::t9Key(p.t9Mat, p.t9R, p.t9S)));

    f = open("Frm1T10");
    // The letters change places: the window's a, the diagonal element, is the paper's t10B, and
    // its b is t10A.
    const long long a = p.t10B, b = p.t10A;  // diagonal, elsewhere
    EXPECT_EQ(cap(f, "Label1(8)"), num(a));
    EXPECT_EQ(cap(f, "Label1(10)"), num(b));
    // Adding all rows to the first allows a + 2b to be taken out, and clearing the rest leaves (a
    // - b) twice. With a = 5 and b = 2 this is 9·3·3 = 81.
    EXPECT_EQ(cap(f, "Label1(13)"), num((a + 2 * b) * (a - b) * (a - b)));

    f = open("Frm1T14");
    std::vector<std::vector<long long>> grid(4, std::vector<long long>(4));
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        const QString cell = cap(f, vb::arrayName("Label1", 10 + 4 * i + j));
        grid[i][j] = cell.trimmed().toLongLong();
        // Row t14K is replaced by the signs of its cofactors, so that expanding along it
        // multiplies each minor by its sign twice and leaves the plain sum of the minors. For row
        // 2 the entries are -1, 1, -1, 1. The other rows stay as on the paper; j counts from 0,
        // hence the + 1.
        const long long want = i + 1 == p.t14K ? ((p.t14K + j + 1) % 2 == 0 ? 1 : -1) : p.t14Mat[i + 1][j + 1];
        EXPECT_EQ(grid[i][j], want);
        // In the unchanged rows the text itself must match, leading blank included. The sign row
        // is compared by value alone.
        if (i + 1 != p.t14K) {
          EXPECT_EQ(cell, led(want));  // copied as shown
        }
      }
    EXPECT_EQ(cap(f, "Label1(8)"), num(p.t14K));
    // The determinant is computed from the cells as they are shown, so a wrong cell and a wrong
    // result cannot hide each other.
    EXPECT_EQ(cap(f, "Label1(27)"), num(det(grid)));

    f = open("Frm1T15");
    std::vector<std::vector<long long>> A(3, std::vector<long long>(3));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        A[i][j] = p.t15A[i + 1][j + 1];
        // A - aE: a zero on the diagonal is no term, "-a".
        const QString diagonal = A[i][j] == 0 ? QStringLiteral("-a") : num(A[i][j]) + "-a";
        EXPECT_EQ(cap(f, vb::arrayName("Label1", 5 + 3 * i + j)), i == j ? diagonal : num(A[i][j]));
      }
    // Builds the expected texts from the three roots. The factored form begins with a minus
    // because the cube of a has coefficient -1 in the determinant of A - aE. Roots 1, -2, 3 give
    // \"-(a-1)(a+2)(a-3)\" and \"a = 1 或 a = -2 或 a = 3 。\".
    QString factored = "-(a", roots = "a = ";
    for (int i = 1; i <= 3; ++i) {
      const long long e = p.t15E[i];
      // Puts the root in for a: the copy of A loses e on its diagonal, and its determinant must
      // vanish. This tests the paper's roots themselves, not just their display.
      auto shifted = A;
      for (int d = 0; d < 3; ++d) shifted[d][d] -= e;
      EXPECT_EQ(det(shifted), 0) << "value " << e;
      factored += (-e > 0 ? "+" : "") + num(-e) + (i < 3 ? ")(a" : ")");
      roots += num(e) + (i < 3 ? " 或 a = " : " 。");
    }
    EXPECT_EQ(cap(f, "Label1(14)"), factored);
    EXPECT_EQ(cap(f, "Label1(16)"), roots);
    // The three equations are Label94(1), Label95(1) and Label96(1), with the same names on the
    // paper and in the window.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label9%1").arg(4 + i), 1)),
                label(vb::arrayName(QStringLiteral("Label9%1").arg(4 + i), 1).toStdString().c_str()));

    for (const QString& name : kWindows) {
      SCOPED_TRACE(name.toStdString());
      // The windows opened above are still loaded at this point, so each can be found by name.
      // They are checked last, when a later window could already have disturbed an earlier one.
      vb::Form* w = vb::forms::find(name);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(static_cast<shell::SolutionFrame*>(w)->source(), Source::Chapter);
      layoutcheck::expectReadableLayout(w);
    }
  }
}

TEST_F(SolutionWindows, ShowTheNumbersOfThePaperForATableOfSeeds) {
  for (std::uint64_t seed : {1ull, 2ull, 3ull, 5ull, 8ull, 13ull, 21ull, 34ull, 55ull, 89ull, 144ull, 233ull, 377ull,
                             610ull, 987ull, 1597ull, 2584ull, 4181ull, 6765ull, 10946ull}) {
    SCOPED_TRACE(seed);
    // Without this the second seed would meet the windows of the first, which stay as they are
    // when opened again.
    ch1test::unloadAll();
    const ch1::Paper p = ch1test::drawPaper(seed);
    expectAgreesWithPaper(p, withInputOf(p));
  }
}

// The same through the real test window: generate, submit, then its buttons.
TEST_F(SolutionWindows, ExplainTheSubmittedPaperOfTheTestWindow) {
  ch1::registerTestWindow();
  for (std::uint64_t seed : {4ull, 40ull, 400ull}) {
    SCOPED_TRACE(seed);
    ch1test::unloadAll();
    // The seed has to be set before generate(), so that the test window draws the same paper as
    // drawPaper(seed); the comparison of the labels below confirms it.
    rnd::setNextSeed(seed);
    auto* f0 = dynamic_cast<ch1::Form0*>(vb::forms::show(QStringLiteral("Form0")));
    ASSERT_NE(f0, nullptr);
    f0->generate();
    // submit() asks for confirmation. The answer must be waiting beforehand, since nobody is there
    // to press a button.
    msg::queueAnswer(msg::Result::Yes);
    f0->submit();
    ASSERT_NE(f0->paper(), nullptr);
    EXPECT_EQ(f0->paper()->labels(), ch1test::drawPaper(seed).labels());
    // Opens a window through the button that belongs to it and then looks it up by name. If no
    // button leads to the window, the result is null unless it is already loaded.
    const auto click = [f0](const QString& window) -> vb::Form* {
      for (const f0test::SolutionButton& s : f0test::solutionButtons()) {
        // Buttons of problems further down may not exist until the sheet is built that far, so a
        // missing one makes buildWaiting() complete the sheet before the second look.
        if (s.window != window) continue;
        // A button of a problem not yet built, as the student scrolls to it.
        if (!f0->findChild<QPushButton*>(s.button)) f0->buildWaiting();
        if (auto* b = f0->findChild<QPushButton*>(s.button)) b->click();
      }
      return vb::forms::find(window);
    };
    expectAgreesWithPaper(*f0->paper(), click);
    f0->openReport();
    // The report must show the same Label5 text as the test window, apart from surrounding blanks.
    vb::Form* report = vb::forms::find(QStringLiteral("Form13"));
    EXPECT_EQ(cap(report, "Label1(4)"), cap(f0, "Label5").trimmed());
    // The next paper closes every explanation of the old one.
    f0->generate();
    for (const QString& name : kWindows + QStringList{"Form13"}) EXPECT_FALSE(vb::forms::isLoaded(name)) << name.toStdString();
  }
}

TEST_F(SolutionWindows, CaptionsAreTheDesignCaptions) {
  ch1test::usePaper(ch1test::drawPaper(4));
  // In the order of kWindows. Problems 11 to 13 are absent from both lists, so the last two
  // captions jump to 14 and 15.
  const QStringList captions = {"第1题解答", "第2题解答", "第3题解答", "第4题解答", "第5题解答", "第6题解答",
                                "第7题解答", "第8题解答", "第9题解答", "第10题解答", "第14题解答", "第15题解答"};
  for (int i = 0; i < kWindows.size(); ++i) EXPECT_EQ(open(kWindows[i])->caption(), captions[i]);
}

// The fixed texts of each window, all of them, as they read.
TEST_F(SolutionWindows, FixedTextsAsWritten) {
  ch1test::usePaper(ch1test::drawPaper(6));
  // Pairs of Label1 index and text for each window. Gaps in the numbering are labels whose text
  // depends on the paper, such as Label1(3) of Form1; those are covered by expectAgreesWithPaper.
  const std::vector<std::pair<QString, std::vector<std::pair<int, QString>>>> texts = {
      {"Form1", {{0, "所谓排列的奇偶性是指，若一个排列的逆序数为奇数，则称之为奇排列，若逆序数为"}, {1, "偶数，则称之为偶排列。"},
                 {2, "在本题中，排列"}, {4, "的逆序数为"}, {6, "，所以排列"}}},
      {"Form2", {{0, "只有二阶和三阶行列式才有对角线法则，四阶和四阶以上的行列式没有对"},
                 {1, "角线法则。因为按行列式的定义，n 阶行列式的定义中有 n! 项，而按对角线"},
                 {2, "法则只能写出 2n 项。当 n > 3 时，n! > 2n,即这时不可能写出所有的项。"},
                 {3, "在本题中，行列式的阶数为"}}},
      {"Form3", {{0, "代数余子式有如下重要性质："}, {1, "在本题中，"}}},
      {"Form4", {{0, "由克拉默法则知，齐次线性方程组"}, {1, "当系数行列式 D = 0 时，有非零解，否则只有零解。"},
                 {2, "在本题中，系数行列式"}, {3, "D ="}}},
      {"Form5", {{0, "由行列式的性质可知，交换行列式的任意两行（列）行列式反号，把一行（列）的"},
                 {1, "倍数加到另一行（列）上去，行列式不变。"}, {2, "在本题中，"}, {4, "由此可知"}}},
      {"Form7", {{0, "由行列式的定义可知，n 阶行列式定义中的项数等于 1,2 ,...,n 这 n 个自然数"},
                 {1, "的所有全排列的个数，因为这样的排列共有 n! 个，因而共有 n! 项。"}, {2, "在本题中，"}}},
      {"Form8", {{0, "在 3 阶行列式中，位于不同行和列的三个元素的乘积"}, {1, "前面的符号为"},
                 {2, "，其中，t 为这三个元素的列标排"}, {3, "的逆序数。"}, {4, "在本题中，列标排列为"},
                 {6, "，其逆序数为"}, {8, "所以该项前面的符号为"}}},
      {"Form9", {{0, "在 n 阶行列式中，把元素"}, {1, "所在的第 i 行和第 j 列划去后，留下来的 n - 1 阶"},
                 {2, "行列式叫做元素"}, {3, "的余子式，记作"}, {4, "；记"}, {5, "叫做元素"}, {6, "的代数余子式。"},
                 {7, "在本题中，行列式"}, {8, "的元素 a"}, {9, "的代数余子式为"}, {10, "(-1)"}}},
      {"Frm1T10", {{0, "三阶行列式有以下几种常用的计算方法：1　对角线法则；2　展开式定理；3　化为三角行列"},
                   {1, "式。在本题中，三阶行列式的元素只有两个，主对角线上的元素相同，其它元素也相同。故可以用"},
                   {2, "上述的第三种方法。下面先计算与本题属于同一类型的 n 阶行列式。"}, {3, "所有的行加到第一行"},
                   {4, "并提出第一行的公因子"}, {5, "第一行乘以 -b 加到"}, {6, "其它各行得"},
                   {7, "在本题中，n = 3，a ="}, {9, "，b ="}, {11, "，代入上式计算得"}, {12, "D = "}}},
      {"Frm1T14", {{0, "本题要用到以下两个知识点："}, {1, "(1) 余子式和代数余子式的定义；"}, {2, "(2) 行列式按行（列）展开法则。"},
                   {3, "由此，本题有两种求解方法，一是直接求出四个余子式的和；二是利用展开法则构造一个新的四阶行列式。"},
                   {4, "构造方法如下："}, {5, "设行列式为"}, {6, "，则第 2 行的四个元素的余子式之和"}, {7, "所以本题第"},
                   {9, "行的四个元素的余子式之和所构造的行列式为"}, {26, "＝"}}},
      {"Frm1T15", {{0, "本题涉及的知识点如下："}, {1, "(1) 如果齐次线性方程组的系数行列式 D ≠ 0，则它没有非零解；"},
                   {2, "(2) 如果齐次线性方程组有非零解，则它的系数行列式必为零。"}, {3, "在本题中，方程组为"},
                   {4, "系数行列式为"}, {15, "令系数行列式 D = 0，解得"}}},
  };
  for (const auto& [window, labels] : texts) {
    vb::Form* f = open(window);
    for (const auto& [i, text] : labels) EXPECT_EQ(cap(f, vb::arrayName("Label1", i)), text) << window.toStdString();
  }
  // Form6 stands apart because its fixed texts are single labels and the first row of Label3, not
  // a Label1 array.
  vb::Form* f6 = open("Form6");
  EXPECT_EQ(cap(f6, "Label1"), "在排列");
  EXPECT_EQ(cap(f6, "Label2"), "中");
  EXPECT_EQ(cap(f6, "Label3(0)"), "元素");
  EXPECT_EQ(cap(f6, "Label3(2)"), "的前面有");
  EXPECT_EQ(cap(f6, "Label3(4)"), "个元素比它大，所以它的逆序数为");
  vb::Form* f9 = open("Form9");
  EXPECT_EQ(cap(f9, "Label4"), "A");
  EXPECT_EQ(cap(f9, "Label5"), "=");
}

TEST_F(SolutionWindows, OpeningAgainShowsTheWindowUnchanged) {
  ch1test::usePaper(ch1test::drawPaper(11));
  // Unlike a comparison of captions alone, this also records names and positions of all child
  // widgets, so a window that was laid out again differently would be noticed.
  auto snapshot = [](vb::Form* f) {
    QStringList s;
    for (QWidget* w : f->findChildren<QWidget*>())
      s << w->objectName() + "|" + vb::caption(w) + "|" + QString::number(w->x()) + "," + QString::number(w->y());
    return s;
  };
  // Keeps the pointer along with the texts: the second opening must return the same object, not an
  // equal copy.
  std::map<QString, std::pair<vb::Form*, QStringList>> first;
  for (const QString& name : kWindows) {
    vb::Form* f = open(name);
    first[name] = {f, snapshot(f)};
  }
  // A new paper on the test window does not reach windows that are loaded.
  ch1test::usePaper(ch1test::drawPaper(12));
  for (const QString& name : kWindows) {
    vb::Form* f = open(name);
    EXPECT_EQ(f, first[name].first) << name.toStdString();
    EXPECT_EQ(snapshot(f), first[name].second) << name.toStdString();
  }
}

// Bank problems 1, 2, 17, 18 and 19 of the comprehensive test, each opened
// with the input a comprehensive paper hands it: the problem's and its
// running number on that paper.
class ComprehensiveSide : public SolutionWindows {
 protected:
  // Gives the chapter side a paper, so the tests can switch between that paper and the bank input
  // of a comprehensive one.
  void SetUp() override { ch1test::usePaper(ch1test::drawPaper(7)); }
  // Bank problem 17 as the paper's 8th: the permutation 5 4 3 2 1.
  static shell::SolutionInput descending() { return {ch1::PermutationInput{5, {0, 5, 4, 3, 2, 1}}, 8}; }
};

TEST_F(ComprehensiveSide, TheOpenerDecidesWhichPaperIsExplained) {
  const ch1::Paper& p = ch1test::drawPaper(7);  // the paper on Form0 (same seed)
  const int c8 = inversions({p.t8Perm[1], p.t8Perm[2], p.t8Perm[3]});
  std::vector<std::vector<long long>> m4(3, std::vector<long long>(3));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m4[i][j] = p.t4Coef[i + 1][j + 1];
  // Its determinant is 1·(50 - 48) - 2·(40 - 42) + 3·(32 - 35) = 2 + 4 - 9 = -3, the value
  // expected for Form4 below.
  ch1::T4Input bank4;
  const int coef[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) bank4.coef[i + 1][j + 1] = coef[i][j];
  // One label per window is enough to tell the papers apart: zhText is what it shows for the bank
  // input, chapterText what it shows for the chapter's paper.
  struct Case {
    QString window, label, designCaption, zhCaption;
    shell::SolutionInput bank;
    QString zhText, chapterText;
  };
  // Bank problem 19: 5 on the diagonal, 2 elsewhere, (5 + 2·2)(5 - 2)² = 81.
  const Case cases[] = {
      {"Form3", "Label1(2)", "第3题解答", "综合测试题第3题解答", {ch1::T3Input{2, 3}, 3}, "i=2,j=3,i<>j,所以结果不正确。",
       QStringLiteral("i=%1,j=%2,").arg(p.t3R).arg(p.t3S) + (p.t3R == p.t3S ? "i=j,所以结果正确。" : "i<>j,所以结果不正确。")},
      {"Form4", "Label1(4)", "第4题解答", "综合测试题第4题解答", {bank4, 4}, "= -3,", "= " + num(det(m4)) + ","},
      {"Form6", "Label9", "第6题解答", "综合测试题第8题解答", descending(), " 5 4 3 2 1",
       QString::fromStdString(p.caption("Label9"))},
      {"Form8", "Label1(7)", "第8题解答", "综合测试题第9题解答", {ch1::PermutationInput{3, {0, 3, 2, 1}}, 9}, "3", num(c8)},
      {"Frm1T10", "Label1(13)", "第10题解答", "综合测试题第12题解答", {ch1::T10Input{5, 2}, 12}, "81",
       QString::fromStdString(p.caption("Lab10Jd"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.toStdString());
    // Comprehensive, again (unchanged), chapter (rebuilt), comprehensive (rebuilt).
    vb::Form* f = open(c.window, c.bank, Source::Comprehensive);
    EXPECT_EQ(f->caption(), c.zhCaption);
    EXPECT_EQ(cap(f, c.label), c.zhText);
    // Source and input are unchanged, so the loaded window must be returned.
    EXPECT_EQ(open(c.window, c.bank, Source::Comprehensive), f);
    // The other source forces a rebuild without any unload, and the caption, number and source
    // must all follow.
    f = open(c.window);
    EXPECT_EQ(f->caption(), c.designCaption);
    EXPECT_EQ(cap(f, c.label), c.chapterText);
    EXPECT_EQ(static_cast<shell::SolutionFrame*>(f)->source(), Source::Chapter);
    f = open(c.window, c.bank, Source::Comprehensive);
    EXPECT_EQ(f->caption(), c.zhCaption);
    EXPECT_EQ(cap(f, c.label), c.zhText);
    // Clears the windows for the next case and then puts the chapter paper in use again, since
    // open() by name alone depends on it.
    ch1test::unloadAll();
    SetUp();
  }
  // Form6 for the bank problem: five rows and the total 10.
  vb::Form* f6 = open("Form6", descending(), Source::Comprehensive);
  // With five elements the rows use Label3(0) to Label3(29), the sentence 30 and the sum 31. The
  // summands are the larger elements before each number.
  EXPECT_EQ(cap(f6, "Label3(31)"), " 0 + 1 + 2 + 3 + 4 = 10");
  // A window without a bank problem is the chapter's whoever opens it: its
  // own caption and source, its input's numbers.
  vb::Form* f1 = open("Form1", {ch1::solutionInput(p, "Form1")}, Source::Comprehensive);
  EXPECT_EQ(f1->caption(), "第1题解答");
  EXPECT_EQ(static_cast<shell::SolutionFrame*>(f1)->source(), Source::Chapter);
  EXPECT_EQ(cap(f1, "Label1(3)"), QString::fromStdString(p.caption("Label16")).trimmed());
}

}  // namespace
