// Worked solution of problem 7: the number of terms of a determinant.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace form7 {

// An n-th order determinant has n! terms.
class Form7 : public Ch1Solution {
 public:
  Form7() : Ch1Solution(QStringLiteral("Form7"), QStringLiteral("第7题解答"), 10065, 2100) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const double step = 450;
    text(QStringLiteral("由行列式的定义可知，n 阶行列式定义中的项数等于 1,2 ,...,n 这 n 个自然数"), kLeft, 240);
    text(QStringLiteral("的所有全排列的个数，因为这样的排列共有 n! 个，因而共有 n! 项。"), kLeft, 240 + step);
    const int n = input<OrderInput>().n;
    // Orders are 2 to 9; the bound only keeps n! within 64 bits.
    const long long p = t7Key(std::min(n, 20));
    auto row = line(kLeft, 240 + 2 * step);
    row.text(QStringLiteral("在本题中，"));
    row.text(QStringLiteral("n = ") + plainNumber(n));
    text(QStringLiteral("所以共有") + blankLedNumber(p) + QStringLiteral(" 项。"), kLeft, 240 + 3 * step);
  }
};

}  // namespace form7

void registerForm7() { vb::registerFormClass<form7::Form7>(QStringLiteral("Form7")); }

}  // namespace ch1::sol
