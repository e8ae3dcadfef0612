// Worked solution of problem 8 (and bank problem 18): the sign of a term.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace form8 {

// Sign of the term a_1i a_2j a_3k. Also bank problem 18.
class Form8 : public Ch1Solution {
 public:
  Form8() : Ch1Solution(QStringLiteral("Form8"), QStringLiteral("第8题解答"), 10290, 1890, 18) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    // The first two rows state the general rule; the third applies it to the permutation from the
    // input.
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
    // Bounds only the positions that are counted; the column text below is made from the unclamped
    // input.
    const int n = std::clamp(in.n, 0, 9);
    const int count = inversions(in.perm, 1, n);
    const QString columns = permutationText(in);
    auto third = line(kLeft, kFirstTop + 1080);
    third.text(QStringLiteral("在本题中，列标排列为"));
    third.text(columns);
    third.text(QStringLiteral("，其逆序数为"));
    third.text(plainNumber(count));
    third.text(QStringLiteral("所以该项前面的符号为"));
    // An odd count means minus: columns 3 2 1 have three inversions and give "-", while 3 1 2 have
    // two and give "+". Testing for remainder 1 works because a count is not negative.
    third.text(count % 2 == 1 ? QStringLiteral(" - 。") : QStringLiteral(" + 。"));
  }
};

}  // namespace form8

void registerForm8() { vb::registerFormClass<form8::Form8>(QStringLiteral("Form8")); }

}  // namespace ch1::sol
