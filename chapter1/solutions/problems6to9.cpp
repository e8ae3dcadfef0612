// Worked solutions of the fill-in problems 6 to 9.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol::problems6to9 {

// Inversion number of a permutation of 1..n, one row per element. Also bank
// problem 17.
class Form6 : public Ch1Solution {
 public:
  // The size given here does not last: Form_Load enlarges the window and then trims its height to
  // the text.
  Form6() : Ch1Solution(QStringLiteral("Form6"), QStringLiteral("第6题解答"), 4680, 3195, 17) {}
  void Form_Load() override {
    // Done before the base Form_Load, so that it already runs with the final width; only the
    // height changes again, at the end of this method.
    twips::resize(this, 10760, 7620);
    move(twips::toPx(3000), twips::toPx(2400));
    SolutionFrame::Form_Load();

    const PermutationInput& in = input<PermutationInput>();
    // Positions count from 1, so the bound of 9 keeps every index into inv[10] in range, and a
    // negative n becomes an empty permutation.
    const int n = std::clamp(in.n, 0, 9);
    const QString perm = permutationText(in);
    auto head = line(600, 300);
    head.text(QStringLiteral("Label1"), QStringLiteral("在排列"));
    head.text(QStringLiteral("Label9"), perm, 15);
    head.gap(80);
    head.text(QStringLiteral("Label2"), QStringLiteral("中"));

    // inv(i): how many elements before position i are larger.
    int inv[10] = {};
    // Compares each element with all those before it. For 3 1 2 this gives inv = 0, 1, 1: nothing
    // precedes 3, and 3 is larger than both 1 and 2. The comparison is strict, so equal elements
    // would not count.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j)
        if (in.perm[i] < in.perm[j]) ++inv[i];

    struct Column {
      double left, width;
    };
    // Left edge and width of the six cells of a row, in the same order as captions[] below; a
    // change to one needs the same change in the other.
    static constexpr Column kRow[6] = {{600, 855}, {1320, 615}, {1800, 1335}, {3000, 615}, {3600, 4095}, {7680, 615}};
    const QString fixed[3] = {QStringLiteral("元素"), QStringLiteral("的前面有"),
                              QStringLiteral("个元素比它大，所以它的逆序数为")};
    const double height = 375;
    // Runs on through all rows and the two closing labels, so that no element number is used
    // twice. With n = 4 the rows take 0 to 23, the conclusion 24 and the sum 25.
    int index = 0;
    double top = 960;
    // An empty permutation still gets one row, built from element 1 of both arrays, so the window
    // is never without a table.
    for (int i = 1; i <= std::max(n, 1); ++i) {
      const QString captions[6] = {fixed[0], blankLedNumber(in.perm[i]), fixed[1], blankLedNumber(inv[i]),
                                   fixed[2], blankLedNumber(inv[i])};
      for (int k = 0; k < 6; ++k)
        cell(element("Label3", index++), captions[k], kRow[k].left, top, kRow[k].width, height);
      top += height + 200;
    }
    vb::Label* so = text(element("Label3", index++), QStringLiteral("故该排列的逆序数为"), 1000, top);
    int total = 0;
    // The first term stands outside the loop so that a plus sign comes only between terms. The
    // inversions 0, 1, 1 give a sum of the form 0 +1 +1 =2.
    QString sum = blankLedNumber(inv[1]);
    total += inv[1];
    for (int i = 2; i <= n; ++i) {
      sum += QStringLiteral(" +") + blankLedNumber(inv[i]);
      total += inv[i];
    }
    sum += QStringLiteral(" =") + blankLedNumber(total);
    vb::Label* last = text(element("Label3", index), sum, 600 + 3600, top + twips::height(so) + 200);
    // Sized for eight elements; a shorter permutation leaves no empty band.
    twips::setHeight(this, twips::top(last) + twips::height(last) + 480);
  }
};

// An n-th order determinant has n! terms.
class Form7 : public Ch1Solution {
 public:
  Form7() : Ch1Solution(QStringLiteral("Form7"), QStringLiteral("第7题解答"), 10065, 2100) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const double step = 450;
    text(QStringLiteral("由行列式的定义可知，n 阶行列式定义中的项数等于 1,2 ,...,n 这 n 个自然数"), kLeft, 240);
    text(QStringLiteral("的所有全排列的个数，因为这样的排列共有 n! 个，因而共有 n! 项。"), kLeft, 240 + step);
    // This order is shown to the reader as it is, while the factorial below uses the bounded
    // value; the two agree for every order up to 20. An order of 5 gives 5! = 120 terms.
    const int n = input<OrderInput>().n;
    // Orders are 2 to 9; the bound only keeps n! within 64 bits.
    const long long p = t7Key(std::min(n, 20));
    auto row = line(kLeft, 240 + 2 * step);
    row.text(QStringLiteral("在本题中，"));
    row.text(QStringLiteral("n = ") + plainNumber(n));
    text(QStringLiteral("所以共有") + blankLedNumber(p) + QStringLiteral(" 项。"), kLeft, 240 + 3 * step);
  }
};

// Sign of the term a_1i a_2j a_3k. Also bank problem 18.
class Form8 : public Ch1Solution {
 public:
  Form8() : Ch1Solution(QStringLiteral("Form8"), QStringLiteral("第8题解答"), 10290, 1890, 18) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto first = line(kLeft, kFirstTop);
    first.text(QStringLiteral("在 3 阶行列式中，位于不同行和列的三个元素的乘积"));
    first.formula(QStringLiteral("a_{1p_1}a_{2p_2}a_{3p_3}"));
    first.text(QStringLiteral("前面的符号为"));
    auto second = line(kLeft, kFirstTop + 540);
    second.formula(QStringLiteral("(-1)^t"));
    second.text(QStringLiteral("，其中，t 为这三个元素的列标排"));
    second.formula(QStringLiteral("p_1p_2p_3"));
    second.text(QStringLiteral("的逆序数。"));

    const PermutationInput& in = input<PermutationInput>();
    // The same bound as in Form6, applied before n serves as the last position to be counted.
    const int n = std::clamp(in.n, 0, 9);
    const int count = inversions(in.perm, 1, n);
    const QString columns = permutationText(in);
    auto third = line(kLeft, kFirstTop + 1080);
    third.text(QStringLiteral("在本题中，列标排列为"));
    third.text(columns);
    third.text(QStringLiteral("，其逆序数为"));
    third.text(plainNumber(count));
    third.text(QStringLiteral("所以该项前面的符号为"));
    // An even count gives plus, an odd one minus. The column order 2 3 1 has two inversions, 2
    // before 1 and 3 before 1, so its term carries a plus.
    third.text(count % 2 == 1 ? QStringLiteral(" - 。") : QStringLiteral(" + 。"));
  }
};

// Room either side of an equals sign between formula pieces (twips).
constexpr double kEqualsGap = 90;

// Cofactor of an element of a 3x3 determinant.
class Form9 : public Ch1Solution {
 public:
  Form9() : Ch1Solution(QStringLiteral("Form9"), QStringLiteral("第9题解答"), 10320, 5490) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const QString aij = QStringLiteral("a_{ij}");
    auto l1 = line(kLeft, kFirstTop);
    l1.text(QStringLiteral("在 n 阶行列式中，把元素"));
    l1.formula(aij);
    l1.text(QStringLiteral("所在的第 i 行和第 j 列划去后，留下来的 n - 1 阶"));
    auto l2 = line(kLeft, kFirstTop + kLineStep);
    l2.text(QStringLiteral("行列式叫做元素"));
    l2.formula(aij);
    l2.text(QStringLiteral("的余子式，记作"));
    l2.formula(QStringLiteral("M_{ij}"));
    l2.text(QStringLiteral("；记"));
    line(3600, kFirstTop + 2 * kLineStep + 60).formula(QStringLiteral("A_{ij} = (-1)^{i+j}M_{ij}"));
    auto l4 = line(kLeft, kFirstTop + 3 * kLineStep + 120);
    l4.formula(QStringLiteral("A_{ij}"));
    l4.text(QStringLiteral("叫做元素"));
    l4.formula(aij);
    l4.text(QStringLiteral("的代数余子式。"));

    // The matrix and the element asked about.
    const T9Input& in = input<T9Input>();
    const auto& m0 = in.m;
    // This matrix is indexed from 0, while in.r and in.s count from 1; the minor below has to
    // convert between the two.
    const QStringList entries = cellTexts(m0, 0, 3);
    const QString r = plainNumber(in.r), c = plainNumber(in.s);
    // Joins two strings and adds nothing: row 2 and column 3 give the subscript 23.
    const QString t = r + c;

    auto ex1 = line(840, 3240);
    ex1.text(QStringLiteral("在本题中，行列式"));
    cells(QStringLiteral("Label2"), 0, 3, 3, entries, {3120, 3720, 4320}, {2760, 3240, 3720}, 495, 255, 14.25);
    vline(3000, 2680, 4060);
    vline(4920, 2680, 4060);
    // Moves the line on to 5040, just past the right bar at 4920, because the determinant was
    // placed at fixed positions and did not advance this line.
    ex1.gap(5040 - ex1.cursor());
    ex1.text(QStringLiteral("的元素 a"));
    ex1.script(QStringLiteral("Label3(0)"), t, 100);
    ex1.text(QStringLiteral("的代数余子式为"));

    // The minor: M without row r and column c (both counted from 1).
    long long minor[2][2] = {};
    const int ri = in.r - 1, ci = in.s - 1;
    // Copies the four elements left after striking out a row and a column; mi and mj advance only
    // on kept ones. With r = 2 and s = 3, rows 0 and 2 and columns 0 and 1 remain. The limits on
    // mi and mj keep the writes inside the 2x2 array even if r or s names no row or column and
    // nothing is skipped.
    for (int i = 0, mi = 0; i < 3 && mi < 2; ++i) {
      if (i == ri) continue;
      for (int j = 0, mj = 0; j < 3 && mj < 2; ++j) {
        if (j == ci) continue;
        minor[mi][mj++] = m0[i][j];
      }
      ++mi;
    }
    auto ex2 = line(2280, 4680);
    vb::Label* a = ex2.text(QStringLiteral("Label4"), QStringLiteral("A"), 15);
    // Measured before the font changes, since the line placed the letter at its upright width; the
    // gap below makes up the difference.
    const double upright = twips::width(a);
    QFont italic = a->font();
    italic.setItalic(true);
    a->setFont(italic);
    vb::autoSize(a);
    // The subscript tucks under the slant of the italic letter.
    ex2.gap(twips::width(a) - upright - 90);
    ex2.script(QStringLiteral("Label3(1)"), t, 100);
    ex2.gap(kEqualsGap);
    ex2.text(QStringLiteral("Label5"), QStringLiteral("="));
    ex2.gap(kEqualsGap);
    setNextIndex(10);
    ex2.text(QStringLiteral("(-1)"));
    ex2.script(QStringLiteral("Label3(2)"), r + QStringLiteral("+") + c, -150);
    // Numbering starts at 9 because the nine cells of the given determinant took 0 to 8 of the
    // same label array.
    cells(QStringLiteral("Label2"), 9, 2, 2,
          {plainNumber(minor[0][0]), plainNumber(minor[0][1]), plainNumber(minor[1][0]), plainNumber(minor[1][1])},
          {4080, 4680}, {4440, 4920}, 495, 255, 14.25);
    vline(3960, 4340, 5280);
    vline(5280, 4340, 5280);
    // The value comes from the full matrix and the positions counted from 1, not from minor[][],
    // which serves the display only. It includes the sign (-1)^(r+s).
    text(QStringLiteral("= ") + plainNumber(t9Key(m0, in.r, in.s)), 5400, 4680);
  }
};

}  // namespace ch1::sol::problems6to9

namespace ch1::sol {

void registerProblems6to9() {
  using namespace problems6to9;
  // These strings are the keys by which a window is opened; Form0::solutions() lists the same
  // names, so a renamed window must change in both places.
  vb::registerFormClass<Form6>(QStringLiteral("Form6"));
  vb::registerFormClass<Form7>(QStringLiteral("Form7"));
  vb::registerFormClass<Form8>(QStringLiteral("Form8"));
  vb::registerFormClass<Form9>(QStringLiteral("Form9"));
}

}  // namespace ch1::sol
