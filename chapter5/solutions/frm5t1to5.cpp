// Worked solutions of the true/false problems 1 to 5 (also bank problems 12
// to 16): the textbook facts of the topic, the one that decides the drawn
// statement marked, and the verdict on that statement.
#include <QFontMetrics>
#include <vector>

#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions1to5.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t1to5 {
namespace {

using chapters::element;
using chapters::label1;

// Layout of the lines (twips).
constexpr double kLeft = 360;
constexpr double kFirstTop = 300;
constexpr double kLineStep = 480;
constexpr double kBeforeVerdict = 180;

const QColor kMarked = vb::rgb(0, 255, 100);
const QColor kPlain = vb::rgb(255, 255, 255);

// A piece of a line: words (the next Label1), a raised exponent (the next
// Label1, small) or a formula (the next OLE1).
struct Piece {
  enum Kind { Words, Raised, Formula } kind;
  const char* content;
};
using Pieces = std::vector<Piece>;

struct Property {
  std::vector<Pieces> lines;   // a continuation line stands under the words after "(k) "
  std::vector<int> statements;  // the bank's statements this fact decides
};

struct Design {
  const char* name;
  int problem;
  std::vector<Pieces> intro;
  std::vector<Property> properties;
  const char* shownNumber;  // the property number before any statement is read
  int fallback;             // the fact marked for a statement in no list (0: none)
};

Piece words(const char* t) { return {Piece::Words, t}; }

const Design& design(int problem) {
  static const std::vector<Design> designs = {
      {"Frm5T1",
       1,
       {{words("关于正交及正交向量组有以下结论：")}},
       {{{{words("(1) 若向量 a 与 b 的内积等于零，则称 a 与 b 正交。")}}, {1, 3, 4}},
        {{{words("(2) 零向量与任何向量都正交，若一个向量与任何向量都正交，则它必是零向量。")}}, {2, 5}},
        {{{words("(3) 正交向量组是线性无关的。注意，正交向量组中不含零向量。")}}, {6, 7}},
        {{{words("(4) 在 n 维向量空间中，正交向量组中最多只能有 n 个向量。因为任意 n + 1 个向量是线")},
          {words("是线性相关的。")}},
         {8, 9}}},
       "(4)",
       0},
      {"Frm5T2",
       2,
       {{words("关于正交矩阵有以下结论：")}},
       {{{{words("(1) 若 n 阶矩阵 A 满足"), {Piece::Formula, "A^{T}A=E"},
           words("，则称 A 为正交矩阵。注意，正交矩阵一定是方阵。")}},
         {1, 2}},
        {{{words("(2) 若 A 是正交矩阵，则"), {Piece::Formula, "A^{-1}=A^{T}"}}}, {5, 8, 9}},
        {{{words("(3) 若 A 是正交矩阵，则　｜A｜＝1 或 －1。")}}, {6, 7, 10}},
        {{{words("(4) 若 A、B 都是正交矩阵，则 AB 也是正交矩阵。")}}, {11}},
        {{{words("(5) n 阶矩阵 A 是正交矩阵的充分必要条件是它的行（列）向量组是两两正交的单位向量组。")}}, {3, 4}},
        {{{words("(6) 若 A 是正交矩阵，则称 y=Ax 是正交变换，且 ||y||=||x||，即正交变换保持向量的长")},
          {words("度不变，这是正交变换的优良特性。")}},
         {12}}},
       "(6)",
       0},
      {"Frm5T3",
       3,
       {{words("关于矩阵的特征值有以下结论：")}},
       {{{{words("(1) 设 A 为 n 阶矩阵，若有数 r 和非零向量 x，有 Ax=rx，则称 r 为 A 的特征值，x 为")},
          {words("A 的对应于 r 的特征向量。若 a 是特征向量，则 ka 也是特征向量。特征向量一定是非零向量。")}},
         {9, 10, 11, 12}},
        {{{words("(2) n 阶实矩阵有 n 个特征值，但不一定都是实数，实对称矩阵的特征值都是实数。")}}, {3, 4}},
        {{{words("(3) 一个特征值对应的线性无关的特征向量可能不止一个。")}}, {1, 2}},
        {{{words("(4) 任意矩阵的对应于不同特征值的特征向量线性无关。")}}, {5, 7}},
        {{{words("(5) 实对称矩阵的对应于不同特征值的特征向量正交。")}}, {6, 8}}},
       "(5)",
       0},
      {"Frm5T4",
       4,
       {{words("设 A、B 均为 n 阶矩阵，若存在可逆矩阵 P，有　P"), {Piece::Raised, "-1"},
         words("AP = B，则称 A 与 B 相似。关于相")},
        {words("似矩阵有以下结论：")}},
       {{{{words("(1) 若 A 与 B 相似，则它们有相同的特征值，有相同的特征多项式。")}}, {3, 4}},
        {{{words("(2) 若 A 与 B 相似，则　｜A｜＝｜B｜。(因为｜A｜＝ A 的所有特征值的乘积)")}}, {11}},
        {{{words("(3) 若 A 与 B 相似，则　R(A) = R(B)。")}}, {12}},
        {{{words("(4) 若 A 与 B 相似，则 A 与 B 等价，反之不成立。")}}, {5, 6}},
        {{{words("(5) 矩阵可对角化的充分必要条件是它有 n 个线性无关的特征向量。")}}, {1, 8}},
        {{{words("(6) 若矩阵的 n 个特征值互不相等，则它一定可对角化。")}}, {2}},
        {{{words("(7) 实对称矩阵一定可对角化，且存在正交矩阵使之对角化。")}}, {7, 9, 10}}},
       "(6)",
       0},
      {"Frm5T5",
       5,
       {{words("关于二次型与正定矩阵有以下结论：")}},
       {{{{words("(1) 实二次型与一个实对称矩阵一一对应。")}}, {4}},
        {{{words("(2) 二次型所对应的矩阵的秩叫做该二次型的秩，其意义是它的标准形中的项数。")}}, {1, 2, 3}},
        {{{words("(3) 只含平方项的二次型称之为标准形，二次型的标准形不是惟一的，而规范形是惟一的。")}}, {6}},
        {{{words("(4) 任意一个二次型可通过正交变换化为标准形。")}}, {5}},
        {{{words("(5) A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数等于 n ,负惯性指数等于零。")}}, {8, 9, 10, 11}},
        {{{words("(6) A 是 n 阶正定矩阵的充分必要条件是它的特征值全为正。")}}, {12}},
        // The determinant criterion (statement 7) is the last of these minors alone.
        {{{words("(7) A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正。")}}, {13}}},
       "(1)",
       7},
  };
  return designs[static_cast<std::size_t>(problem - 1)];
}

// The fact that decides statement n: 1-based, 0 for none.
int decidingProperty(const Design& d, int n) {
  for (std::size_t i = 0; i < d.properties.size(); ++i)
    for (int s : d.properties[i].statements)
      if (s == n) return static_cast<int>(i) + 1;
  return d.fallback;
}

class TrueFalseSolution : public Ch5Solution {
 public:
  explicit TrueFalseSolution(int problem)
      : Ch5Solution(QString::fromLatin1(design(problem).name), QStringLiteral("第%1题解答").arg(problem), 9000,
                    3600, problem + 11),
        d_(design(problem)) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const int statement = input<StatementInput>().statement;
    const int marked = decidingProperty(d_, statement);

    double top = kFirstTop;
    for (const Pieces& line : d_.intro) put(line, kLeft, top, nullptr);
    const double indent =
        kLeft + twips::fromPx(QFontMetrics(font()).horizontalAdvance(QStringLiteral("(1) ")));
    for (std::size_t i = 0; i < d_.properties.size(); ++i) {
      const QColor back = static_cast<int>(i) + 1 == marked ? kMarked : kPlain;
      const auto& lines = d_.properties[i].lines;
      for (std::size_t j = 0; j < lines.size(); ++j) put(lines[j], j == 0 ? kLeft : indent, top, &back);
    }

    auto verdict = line(kLeft, top + kBeforeVerdict);
    verdict.text(QStringLiteral("由"));
    verdict.text(marked > 0 ? QStringLiteral("(%1)").arg(marked) : QString::fromLatin1(d_.shownNumber));
    verdict.text(QStringLiteral("可知，本题的说法是"));
    verdict.text(tfKey(d_.problem, statement) == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
    fitToContent();
  }

 private:
  // One line of pieces at `top`, which then moves to the next line; the
  // pieces of a fact take its background.
  void put(const Pieces& pieces, double left, double& top, const QColor* back) {
    auto l = line(left, top);
    for (const Piece& p : pieces) {
      QWidget* made = nullptr;
      switch (p.kind) {
        case Piece::Words: made = l.text(QString::fromUtf8(p.content)); break;
        case Piece::Raised: {
          const QString name = label1(nextIndex());
          setNextIndex(nextIndex() + 1);
          made = l.script(name, QString::fromUtf8(p.content), -90);
          break;
        }
        case Piece::Formula: {
          fx::FormulaView* f = l.formula(QString::fromUtf8(p.content));
          f->setObjectName(element("OLE1", formulas_++));
          made = f;
          break;
        }
      }
      if (back) vb::setBackColor(made, *back);
    }
    top += kLineStep;
  }

  const Design& d_;
  int formulas_ = 0;
};

template <int problem>
class Frm5T : public TrueFalseSolution {
 public:
  Frm5T() : TrueFalseSolution(problem) {}
};

}  // namespace
}  // namespace frm5t1to5

void registerTrueFalseSolutions() {
  vb::registerFormClass<frm5t1to5::Frm5T<1>>(QStringLiteral("Frm5T1"));
  vb::registerFormClass<frm5t1to5::Frm5T<2>>(QStringLiteral("Frm5T2"));
  vb::registerFormClass<frm5t1to5::Frm5T<3>>(QStringLiteral("Frm5T3"));
  vb::registerFormClass<frm5t1to5::Frm5T<4>>(QStringLiteral("Frm5T4"));
  vb::registerFormClass<frm5t1to5::Frm5T<5>>(QStringLiteral("Frm5T5"));
}

}  // namespace ch5
