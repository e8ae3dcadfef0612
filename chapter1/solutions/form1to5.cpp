// Worked solutions of the true/false problems 1 to 5.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol::form1to5 {

// Parity of a permutation of 1 to 4.
class Form1 : public Ch1Solution {
 public:
  Form1() : Ch1Solution(QStringLiteral("Form1"), QStringLiteral("第1题解答"), 10215, 1770) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("所谓排列的奇偶性是指，若一个排列的逆序数为奇数，则称之为奇排列，若逆序数为"), kLeft, kFirstTop);
    text(QStringLiteral("偶数，则称之为偶排列。"), kLeft, kFirstTop + kLineStep);
    const PermutationInput& in = input<PermutationInput>();
    // Limits the positions counted below to 9 at most, whatever n the input carries; the printed
    // permutation is made from the input itself.
    const int n = std::clamp(in.n, 0, 9);
    // Trimmed because the text is set in the middle of a sentence, twice.
    const QString perm = permutationText(in).trimmed();
    // An inversion is a larger number standing before a smaller one: 3 1 2 has two, (3,1) and
    // (3,2), and is even.
    const int count = inversions(in.perm, 1, n);
    auto row = line(kLeft, kFirstTop + 2 * kLineStep);
    row.text(QStringLiteral("在本题中，排列"));
    row.text(perm);
    row.text(QStringLiteral("的逆序数为"));
    row.text(plainNumber(count));
    row.text(QStringLiteral("，所以排列"));
    row.text(perm);
    row.text(count % 2 == 0 ? QStringLiteral("为偶排列。") : QStringLiteral("为奇排列。"));
  }
};

// The diagonal rule holds for orders 2 and 3 only.
class Form2 : public Ch1Solution {
 public:
  Form2() : Ch1Solution(QStringLiteral("Form2"), QStringLiteral("第2题解答"), 9045, 2055) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const double step = 450;
    text(QStringLiteral("只有二阶和三阶行列式才有对角线法则，四阶和四阶以上的行列式没有对"), kLeft, 240);
    text(QStringLiteral("角线法则。因为按行列式的定义，n 阶行列式的定义中有 n! 项，而按对角线"), kLeft, 240 + step);
    // For n = 3 both counts are 6; for n = 4 there are 24 terms against only 8 from the diagonals.
    text(QStringLiteral("法则只能写出 2n 项。当 n > 3 时，n! > 2n,即这时不可能写出所有的项。"), kLeft, 240 + 2 * step);
    const int n = input<OrderInput>().n;
    const QString order = plainNumber(n);
    // One flag picks both the relation sign and the conclusion, so the two cannot disagree. With
    // key 1, order 3 prints as "3<=3".
    const bool small = t2Key(n) == 1;
    auto row = line(kLeft, 240 + 3 * step);
    row.text(QStringLiteral("在本题中，行列式的阶数为"));
    row.text(order + (small ? QStringLiteral("<=") : QStringLiteral(">")) + QStringLiteral("3"));
    row.text(small ? QStringLiteral("所以，能用对角线法则计算。") : QStringLiteral("所以，不能用对角线法则计算。"));
  }
};

// A row times the cofactors of a row: D for the same row, 0 for another.
// Also bank problem 1 of the comprehensive test.
class Form3 : public Ch1Solution {
 public:
  Form3() : Ch1Solution(QStringLiteral("Form3"), QStringLiteral("第3题解答"), 10110, 3195, 1) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("代数余子式有如下重要性质："), kLeft, kFirstTop);
    formula(QStringLiteral("\\sum_{k=1}^{n}a_{ik}A_{jk} = \\cases{D, & 当 i=j\\\\0, & 当 i\\ne j}"), 1800,
            kFirstTop + kLineStep);
    const T3Input& in = input<T3Input>();
    // The 3.5 line steps leave room for the two-row case formula placed at one step.
    auto row = line(kLeft, kFirstTop + 3.5 * kLineStep);
    row.text(QStringLiteral("在本题中，"));
    // The verdict follows t3Key(), not a comparison made here, so it agrees with the problem's
    // key.
    row.text(QStringLiteral("i=") + plainNumber(in.r) + QStringLiteral(",") + QStringLiteral("j=") + plainNumber(in.s) +
             QStringLiteral(",") +
             (t3Key(in.r, in.s) == 1 ? QStringLiteral("i=j,所以结果正确。") : QStringLiteral("i<>j,所以结果不正确。")));
  }
};

// A homogeneous 3x3 system has nonzero solutions exactly when D = 0.
// Also bank problem 2.
class Form4 : public Ch1Solution {
 public:
  Form4() : Ch1Solution(QStringLiteral("Form4"), QStringLiteral("第4题解答"), 7275, 6315, 2) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("由克拉默法则知，齐次线性方程组"), kLeft, kFirstTop);
    formula(QStringLiteral("\\cases{a_{11}x_1+a_{12}x_2+\\cdots+a_{1n}x_n=0\\\\a_{21}x_1+a_{22}x_2+\\cdots+a_{2n}x_n=0"
                           "\\\\\\qquad\\cdots\\cdots\\\\a_{n1}x_1+a_{n2}x_2+\\cdots+a_{nn}x_n=0}"),
            1440, kFirstTop + kLineStep);
    text(QStringLiteral("当系数行列式 D = 0 时，有非零解，否则只有零解。"), kLeft, 2520);
    text(QStringLiteral("在本题中，系数行列式"), kLeft, 3000);

    // The coefficients are read from index 1, hence the start value 1 passed to cellTexts().
    const auto& a = input<T4Input>().coef;
    const QStringList cellsText = cellTexts(a, 1, 3);
    const long long d = t4Determinant(a);
    // The determinant follows its sentence at the usual line step.
    const double dy = 3000 + kLineStep + 120 - 4185;
    // The heights from here on are written for bars that start at 4185. Adding dy moves that start
    // to one line step plus 120 below the sentence at 3000, so any new item in this block needs dy
    // too.
    text(QStringLiteral("D ="), 2400, 4680 + dy);
    // Nine labels, row by row, from three column positions and three row positions.
    cells(QStringLiteral("Label2"), 0, 3, 3, cellsText, {3000, 3600, 4200}, {4220 + dy, 4700 + dy, 5180 + dy}, 495, 375,
          14.25);
    vline(2880, 4185 + dy, 5525 + dy);
    vline(4800, 4185 + dy, 5525 + dy);
    text(QStringLiteral("= ") + plainNumber(d) + QStringLiteral(","), 4920, 4680 + dy);
    // The determinant is an integer, so the test against 0 is exact.
    text(d == 0 ? QStringLiteral("所以方程组有非零解。") : QStringLiteral("所以方程组没有非零解，只有零解。"), kLeft,
         5760 + dy);
    // The window height moves by the same dy, which keeps 555 twips between the top of the last
    // sentence and the window's height.
    twips::setHeight(this, 6315 + dy);
  }
};

// Adding a multiple of a row keeps D; exchanging two columns negates it.
class Form5 : public Ch1Solution {
 public:
  Form5() : Ch1Solution(QStringLiteral("Form5"), QStringLiteral("第5题解答"), 10155, 3195) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("由行列式的性质可知，交换行列式的任意两行（列）行列式反号，把一行（列）的"), kLeft, kFirstTop);
    text(QStringLiteral("倍数加到另一行（列）上去，行列式不变。"), kLeft, kFirstTop + kLineStep);
    const int d = input<T5Input>().d;
    const QString v = plainNumber(d);
    // Widened before negating, since the negative of the smallest int does not fit in an int.
    const QString negated = plainNumber(-static_cast<long long>(d));
    auto row = line(kLeft, kFirstTop + 2 * kLineStep);
    row.text(QStringLiteral("在本题中，"));
    row.text(QStringLiteral("D =") + QStringLiteral(" ") + v);
    text(QStringLiteral("由此可知"), kLeft, kFirstTop + 3 * kLineStep);
    // D1 comes from adding a multiple of a row and repeats D; D2 comes from an exchange and takes
    // the opposite sign. D = 7 gives D1 = 7 and D2 = -7.
    text(QStringLiteral("D1 =") + QStringLiteral(" ") + v, kLeft + 960, kFirstTop + 4 * kLineStep);
    text(QStringLiteral("D2 =") + QStringLiteral(" ") + negated, kLeft + 960, kFirstTop + 5 * kLineStep);
  }
};

}  // namespace ch1::sol::form1to5

namespace ch1::sol {

// Each name repeats the one its class passes to Ch1Solution, so renaming a form means changing
// both places.
void registerTrueFalse() {
  using namespace form1to5;
  vb::registerFormClass<Form1>(QStringLiteral("Form1"));
  vb::registerFormClass<Form2>(QStringLiteral("Form2"));
  vb::registerFormClass<Form3>(QStringLiteral("Form3"));
  vb::registerFormClass<Form4>(QStringLiteral("Form4"));
  vb::registerFormClass<Form5>(QStringLiteral("Form5"));
}

}  // namespace ch1::sol
