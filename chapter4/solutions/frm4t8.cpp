// Worked solution of problem 8 (and bank problem 26): differences of
// solutions solve the homogeneous system, so the three given solutions give
// a basis of its solutions and a particular solution.
#include <vector>

#include "chapter4/solutions/ch4solution.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter4/solutions/solutions8to11.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch4 {
namespace frm4t8 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qTexts;

constexpr double kLeft = 480;
constexpr double kRow = 480;

class Frm4T8 : public Ch4Solution {
 public:
  Frm4T8() : Ch4Solution(QStringLiteral("Frm4T8"), QStringLiteral("第8题解答"), 10680, 6900, 26) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T8Input& in = input<T8Input>();
    std::array<std::string, 12> eta;
    for (int k = 0; k < 12; ++k) eta[k] = ans::plain(in.eta[k]);
    const std::array<std::string, 12> key = t8Key(in.eta);

    text(label1(0), QStringLiteral("非齐次线性方程组的通解等于它的导出组（对应的齐次线性方程组）的通解"), kLeft, 300);
    text(label1(1), QStringLiteral("加上它自身的一个特解；非齐次线性方程组的两个解之差是导出组的解。"), kLeft,
         300 + kRow);
    text(label1(2), QStringLiteral("本题方程组有 4 个未知量，系数矩阵的秩是 2，所以导出组的基础解系含"), kLeft,
         300 + 2 * kRow);
    text(label1(3), QStringLiteral("4 - 2 = 2 个解向量。已知的三个解是"), kLeft, 300 + 3 * kRow);

    // The given solutions, in the window's own copy of the sheet's labels;
    // a line's matrices are centred on its text, so the line moves down
    // until they clear the text above.
    const double givenTop = 300 + 4 * kRow + 60;
    std::vector<QWidget*> given;
    auto g = line(kLeft + 240, givenTop);
    for (int j = 0; j < 3; ++j) {
      given.push_back(g.formula(QStringLiteral("\\eta_%1=").arg(j + 1)));
      given.push_back(g.matrix(vb::arrayNames(QStringLiteral("LabT3501"), 46 + 4 * j, 4), 4, 1,
                               fx::BracketKind::Round, qTexts(eta.data() + 4 * j, 4)));
      g.gap(360);
    }
    const double lift = givenTop - twips::top(given[1]);
    for (QWidget* w : given) twips::setTop(w, twips::top(w) + lift);
    const double below = twips::top(given[1]) + twips::height(given[1]) + 240;

    auto why = line(kLeft, below);
    why.text(label1(4), QStringLiteral("它们线性无关，所以"));
    why.formula(QStringLiteral("\\eta_1-\\eta_2,\\ \\eta_2-\\eta_3"));
    why.text(label1(5), QStringLiteral("是导出组的两个线性无关的解，可作为基础解系，"));
    text(label1(6), QStringLiteral("于是方程组的通解是"), kLeft, below + kRow);

    std::vector<QWidget*> parts;
    const double sumTop = below + 2 * kRow + 60;
    auto sum = line(kLeft + 240, sumTop);
    parts.push_back(sum.formula(QStringLiteral("x=k_1(\\eta_1-\\eta_2)+k_2(\\eta_2-\\eta_3)+\\eta_3=k_1")));
    parts.push_back(sum.matrix(labels1(7, 4), 4, 1, fx::BracketKind::Round,
               qTexts(key.data(), 4)));
    parts.push_back(sum.formula(QStringLiteral("\\;+\\;k_2")));
    parts.push_back(sum.matrix(labels1(11, 4), 4, 1, fx::BracketKind::Round,
               qTexts(key.data() + 4, 4)));
    parts.push_back(sum.formula(QStringLiteral("\\;+\\;")));
    parts.push_back(sum.matrix(labels1(15, 4), 4, 1, fx::BracketKind::Round,
               qTexts(key.data() + 8, 4)));
    parts.push_back(sum.formula(QStringLiteral(",\\ k_1,k_2\\text{ 为任意常数。}")));
    const double drop = sumTop - twips::top(parts[1]);
    for (QWidget* w : parts) twips::setTop(w, twips::top(w) + drop);
  }
};

}  // namespace
}  // namespace frm4t8

void registerFrm4T8() { vb::registerFormClass<frm4t8::Frm4T8>(QStringLiteral("Frm4T8")); }

}  // namespace ch4
