// Worked solution of problem 6 (and bank problem 17): the inversion number
// of a permutation.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace form6 {

// Inversion number of a permutation of 1..n, one row per element. Also bank
// problem 17.
class Form6 : public Ch1Solution {
 public:
  Form6() : Ch1Solution(QStringLiteral("Form6"), QStringLiteral("第6题解答"), 4680, 3195, 17) {}
  void Form_Load() override {
    twips::resize(this, 10760, 7620);
    move(twips::toPx(3000), twips::toPx(2400));
    SolutionFrame::Form_Load();

    const PermutationInput& in = input<PermutationInput>();
    const int n = std::clamp(in.n, 0, 9);
    const QString perm = permutationText(in);
    auto head = line(600, 300);
    head.text(QStringLiteral("Label1"), QStringLiteral("在排列"));
    head.text(QStringLiteral("Label9"), perm, 15);
    head.gap(80);
    head.text(QStringLiteral("Label2"), QStringLiteral("中"));

    // inv(i): how many elements before position i are larger.
    int inv[10] = {};
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j)
        if (in.perm[i] < in.perm[j]) ++inv[i];

    struct Column {
      double left, width;
    };
    static constexpr Column kRow[6] = {{600, 855}, {1320, 615}, {1800, 1335}, {3000, 615}, {3600, 4095}, {7680, 615}};
    const QString fixed[3] = {QStringLiteral("元素"), QStringLiteral("的前面有"),
                              QStringLiteral("个元素比它大，所以它的逆序数为")};
    const double height = 375;
    int index = 0;
    double top = 960;
    for (int i = 1; i <= std::max(n, 1); ++i) {
      const QString captions[6] = {fixed[0], blankLedNumber(in.perm[i]), fixed[1], blankLedNumber(inv[i]),
                                   fixed[2], blankLedNumber(inv[i])};
      for (int k = 0; k < 6; ++k)
        cell(element("Label3", index++), captions[k], kRow[k].left, top, kRow[k].width, height);
      top += height + 200;
    }
    vb::Label* so = text(element("Label3", index++), QStringLiteral("故该排列的逆序数为"), 1000, top);
    int total = 0;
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

}  // namespace form6

void registerForm6() { vb::registerFormClass<form6::Form6>(QStringLiteral("Form6")); }

}  // namespace ch1::sol
