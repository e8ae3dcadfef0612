// Worked solutions of the true/false problems 1 to 5: fixed explanations
// ending in the verdict of the paper's statement.
#include "chapter3/solutions/solutions1to8.h"
#include "chapters/names.h"

namespace ch3 {
namespace frm3t1to5 {
namespace {

using chapters::qText;
using namespace t1to8;
using shell::plainNumber;

// What the elementary transformations are.
class Frm3T1 : public Ch3Solution {
 public:
  Frm3T1() : Ch3Solution(QStringLiteral("Frm3T1"), QStringLiteral("第1题解答"), 9000, 3600) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Texts added to the same line object follow one another, so the term being defined gets a
    // label of its own right after the sentence.
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("下面三种变换称为矩阵的"));
    l0.text(QStringLiteral("初等行变换："));
    text(QStringLiteral("(i) 对调两行；"), kLeft + 480, row(1));
    text(QStringLiteral("(ii) 以数 k ≠ 0 乘某行中的所有元素；"), kLeft + 480, row(2));
    text(QStringLiteral("(iii) 把某一行所有元素的 k 倍加到另一行对应的元素上去。"), kLeft + 480, row(3));
    auto l4 = line(kLeft, row(4));
    l4.text(QStringLiteral("把上述定义中的“行”换成“列”，即得矩阵的"));
    l4.text(QStringLiteral("初等列变换。"));
    auto l5 = line(kLeft, row(5));
    l5.text(QStringLiteral("矩阵的初等行变换与初等列变换，统称为"));
    l5.text(QStringLiteral("初等变换。"));
    auto l6 = line(kLeft, row(6));
    l6.text(QStringLiteral("故本题的说法是"));
    // The explanation is the same for every paper; only the verdict depends on the claim. The key
    // is a string, with "1" standing for a true statement.
    const bool both = t1Key(input<T1Input>().claim) == "1";
    l6.text(both ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
    // Comes last, so that the form is fitted to labels that are already in place.
    fitToContent();
  }
};

// Echelon, reduced and standard forms. Also bank problem 5.
class Frm3T2 : public Ch3Solution {
 public:
  Frm3T2() : Ch3Solution(QStringLiteral("Frm3T2"), QStringLiteral("第2题解答"), 9000, 1800, 5) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("任意矩阵可经过初等变换化为标准形；満秩矩阵即可逆矩阵可经过单纯的初等行变换化为"), kLeft,
         row(0));
    text(QStringLiteral("行阶梯形、行最简形和标准形。"), kLeft, row(1));
    auto l2 = line(kLeft, row(2));
    l2.text(QStringLiteral("故本题的说法是"));
    const T2Input& in = input<T2Input>();
    // The verdict depends on three choices of the paper together: the kind of matrix, the
    // operations allowed and the form to be reached.
    const bool right = t2Key(in.kind, in.ops, in.form) == "1";
    l2.text(right ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
    fitToContent();
  }
};

// An invertible matrix is a product of elementary matrices.
class Frm3T3 : public Ch3Solution {
 public:
  Frm3T3() : Ch3Solution(QStringLiteral("Frm3T3"), QStringLiteral("第3题解答"), 9000, 4200) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("可逆矩阵一定要可以分解成有限个初等矩阵的乘积。因为若 A 为可逆矩阵，则 A 的标准"), kLeft,
         row(0));
    text(QStringLiteral("形为单位矩阵，即 A 可经过有限次初等变换化为单位矩阵，也即 A ∽ E。又因为用初等矩阵"), kLeft,
         row(1));
    text(QStringLiteral("左乘 A 相当于对 A 进行一次相应的初等行变换；用初等矩阵右乘 A 相当于对 A 进行一次相"),
         kLeft, row(2));
    auto l3 = line(kLeft, row(3));
    // The sentence is broken around the formula, and the three pieces share one line so that the
    // comma follows the drawn P's directly.
    l3.text(QStringLiteral("应的初等列变换。于是存在有限个初等矩阵"));
    l3.formula(QStringLiteral("P_1, P_2, \\cdots, P_s"));
    l3.text(QStringLiteral("，有"));
    // Each formula line gets 60 more space before it and 60 after it, and the offsets add up: 60,
    // 120, 180, then 240 for the remaining rows. A further formula would have to raise the offsets
    // of the rows below it.
    auto l4 = line(kLeft + 1920, row(4) + 60);
    // The first r factors act on the rows of A and the others, r + 1 to s, on its columns, so A
    // stands between the two groups.
    l4.formula(QStringLiteral("P_1P_2\\cdots P_rAP_{r+1}P_{r+2}\\cdots P_s=E"));
    text(QStringLiteral("又因为初等矩阵是可逆的，且其逆矩阵仍是初等矩阵，所以"), kLeft, row(5) + 120);
    auto l6 = line(kLeft + 1920, row(6) + 180);
    // Moving a group to the other side inverts it and reverses its order, but the left group stays
    // left and the right group right. For r = 1 and s = 2, P1 A P2 = E gives A = P1^-1 P2^-1.
    l6.formula(QStringLiteral("A=P_r^{-1}\\cdots P_1^{-1}P_s^{-1}\\cdots P_{r+1}^{-1}"));
    text(QStringLiteral("即 A 分解为有限个初等矩阵的乘积。"), kLeft, row(7) + 240);
    auto l8 = line(kLeft, row(8) + 240);
    l8.text(QStringLiteral("由此可知，本题的说法是"));
    // Unnamed texts are numbered by a running index. Setting it here makes the verdict label
    // number 41 whatever the count of labels before it.
    setNextIndex(41);
    l8.text(t3Key(input<T3Input>().kind) == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
    fitToContent();
  }
};

// The rank by its minors. Also bank problem 6.
class Frm3T4 : public Ch3Solution {
 public:
  Frm3T4() : Ch3Solution(QStringLiteral("Frm3T4"), QStringLiteral("第4题解答"), 9000, 4200, 6) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("设在矩阵 A 中有一个不等于0的 r 阶子式 D，且所有 r+1 阶子式（如果存在的话）全等于"), kLeft,
         row(0));
    auto l1 = line(kLeft, row(1));
    l1.text(QStringLiteral("0，那么 D 称为矩阵 A 的"));
    l1.text(QStringLiteral("最高阶非零子式，"));
    l1.text(QStringLiteral("数 r 称为"));
    l1.text(QStringLiteral("矩阵 A 的秩。"));
    text(QStringLiteral("故由该定义可知，若 R(A) = r，则 A 的所有阶数高于 r 的子式（如果存在的话）均为0，"), kLeft,
         row(2));
    text(QStringLiteral("所有阶数等于 r 的子式中至少有一个不等于0，所有阶数低于 r 的各阶子式中至少有一个不等于"), kLeft,
         row(3));
    text(QStringLiteral("0."), kLeft, row(4));
    const T4Input& in = input<T4Input>();
    auto l5 = line(kLeft, row(5));
    l5.text(QStringLiteral("在本题中，A 是"));
    // From here the labels are named outright, because the rank has index 13 but stands between 10
    // and 11. The running index could not give that order.
    l5.text(QStringLiteral("Label1(9)"), qText(shapeText(in.m, in.n)));
    l5.text(QStringLiteral("Label1(10)"), QStringLiteral("矩阵，R(A) = "));
    l5.text(QStringLiteral("Label1(13)"), plainNumber(in.rank));
    l5.text(QStringLiteral("Label1(11)"), QStringLiteral("，故结论"));
    // The statement is judged from the rank and the order of the minors it speaks of; the shape m
    // by n is shown but does not enter the key.
    l5.text(QStringLiteral("Label1(12)"),
            t4Key(in.rank, in.order) == "1" ? QStringLiteral("正确。") : QStringLiteral("不正确。"));
    fitToContent();
  }
};

// Non-zero solutions of Ax = 0. Also bank problem 7.
class Frm3T5 : public Ch3Solution {
 public:
  Frm3T5() : Ch3Solution(QStringLiteral("Frm3T5"), QStringLiteral("第5题解答"), 9000, 1800, 7) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("齐次线性方程组 A"));
    // The size is a named label set as a subscript, lowered by kSubShift.
    l0.script(QStringLiteral("Label1(1)"), QStringLiteral("m*n"), kSubShift);
    // The named subscript above has taken index 1, so the running index is set to 2 for the
    // unnamed text that goes on with the sentence.
    setNextIndex(2);
    l0.text(QStringLiteral("x = 0 有非零解的充分必要条件是　R(A) < n。这里 m 是方程的"));
    auto l1 = line(kLeft, row(1));
    l1.text(QStringLiteral("个数，n 是未知量的个数。故本题的结论"));
    // The condition R(A) < n is fixed text, and the paper's relation is judged against it by the
    // key.
    l1.text(t5Key(input<T5Input>().relation) == "1" ? QStringLiteral("正确。") : QStringLiteral("不正确。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm3t1to5

// Registers each of the five forms under the same name that its constructor passes to Ch3Solution.
// A new true/false form has to be added here as well.
void registerTrueFalseSolutions() {
  vb::registerFormClass<frm3t1to5::Frm3T1>(QStringLiteral("Frm3T1"));
  vb::registerFormClass<frm3t1to5::Frm3T2>(QStringLiteral("Frm3T2"));
  vb::registerFormClass<frm3t1to5::Frm3T3>(QStringLiteral("Frm3T3"));
  vb::registerFormClass<frm3t1to5::Frm3T4>(QStringLiteral("Frm3T4"));
  vb::registerFormClass<frm3t1to5::Frm3T5>(QStringLiteral("Frm3T5"));
}

}  // namespace ch3
