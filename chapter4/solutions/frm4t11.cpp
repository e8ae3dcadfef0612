// Worked solution of problem 11 (and bank problem 38): A reduced to its
// reduced row echelon form B; the rank, the pivot columns as a maximal
// independent set, and every other column written by that set with the
// coefficients B holds above the staircase.
#include <QFontMetrics>
#include <algorithm>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "chapter4/solutions/ch4solution.h"
#include "platform/formula/formula_view.h"
#include "algebra/matrix.h"
#include "platform/formula/matrix_box.h"
#include "chapter4/solutions/solutions8to11.h"
#include "chapters/names.h"
#include "shell/sheetwidgets.h"
#include "platform/twips.h"

namespace ch4 {
namespace frm4t11 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

constexpr double kLeft = 480;
constexpr double kRow = 420;
constexpr double kGap = 40;
constexpr alg::TermStyle kSpaced{.spaced = true};

// The controls of one expression row: the lead alpha with its subscript and
// "＝", then four terms, each a coefficient, an alpha and a subscript.
struct RowNames {
  int lead;            // OLE19
  int leadSub;         // Label1
  const char* equals;  // the "＝" label
  int equalsIndex;
  int coef[4];         // Label1
  int alpha[4];        // OLE19
  int sub[4];          // Label1
};
// A rank of 1 leaves four columns to express: the fourth row exists for it.
constexpr RowNames kRows[4] = {
    {4, 33, "LabT21202", 27, {48, 49, 50, 51}, {8, 7, 6, 5}, {34, 35, 36, 37}},
    {13, 38, "LabT21202", 28, {52, 53, 54, 55}, {9, 10, 11, 12}, {39, 40, 41, 42}},
    {18, 43, "LabT21202", 20, {56, 57, 58, 59}, {14, 15, 16, 17}, {44, 45, 46, 47}},
    {19, 64, "LabT21202", 29, {65, 66, 67, 68}, {20, 21, 22, 23}, {69, 70, 71, 72}},
};


// A subscript under the right edge of its alpha, its middle on the alpha's
// baseline.
void tuck(QWidget* sub, const fx::FormulaView* alpha) {
  twips::move(sub, twips::left(alpha) + twips::width(alpha) - kGap,
              twips::top(alpha) + twips::fromPx(qRound(alpha->baseline())) - twips::height(sub) / 2);
}

// An alpha on the baseline of the text labels of a row whose top is `top`.
void onBaseline(fx::FormulaView* alpha, const QLabel* text, double top) {
  const int ascent = QFontMetrics(text->font()).ascent() + text->contentsMargins().top();
  twips::setTop(alpha, top + twips::fromPx(ascent - qRound(alpha->baseline())));
}

class Frm4T11 : public Ch4Solution {
 public:
  Frm4T11() : Ch4Solution(QStringLiteral("Frm4T11"), QStringLiteral("第11题解答"), 11760, 9000, 38) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T11Input& in = input<T11Input>();
    const T11Key key = t11Key(in.a);
    method();
    const double setTop = matrices(in.a, key) + 300;
    const int r = std::max(key.rank, 0);
    rankAndSet(setTop, r, key.pivots);
    expressions(setTop, r, key);
  }

 private:
  // How the rank, a set and the expressions are found, ending in "本题中".
  void method() {
    const QString method[] = {
        QStringLiteral("求向量组的秩和一个最大无关组，并把其余向量用这个最大无关组线性表示，"),
        QStringLiteral("可按以下三步进行："),
        QStringLiteral("(1) 以向量组的各向量为列向量构成矩阵 A；"),
        QStringLiteral("(2) 对 A 施行初等行变换，把它化为行最简形矩阵 B；"),
        QStringLiteral("(3) B 的非零行的行数就是向量组的秩，B 的各非零行首非零元所在的列对应的"),
        QStringLiteral("向量构成一个最大无关组；初等行变换不改变列向量之间的线性关系，所以 B 的"),
        QStringLiteral("其余各列的元素就是对应向量由这个最大无关组线性表示的系数。"),
        QStringLiteral("本题中")};
    // The steps are indented, the run-on lines of step 3 under its text.
    constexpr double kIndent[] = {0, 0, 240, 240, 240, 600, 600, 0};
    for (int i = 0; i < 8; ++i) text(label1(i), method[i], kLeft + kIndent[i], 240 + i * kRow);
  }

  // A and its reduced form B side by side; returns the bottom of the taller.
  double matrices(const std::array<int, 20>& a, const T11Key& key) {
    QStringList entries;
    for (int x : a) entries << plainNumber(x);
    const double matrixTop = 240 + 8 * kRow + 120;
    auto l = line(kLeft + 240, matrixTop);
    l.text(element("LabT21201", 0), QStringLiteral("A＝"));
    fx::MatrixBox* ma = l.matrix(vb::arrayNames(QStringLiteral("LabT21202"), 0, 20), 4, 5, fx::BracketKind::Round,
                                 entries);
    twips::setTop(ma, matrixTop);
    const double middle = twips::top(ma) + twips::height(ma) / 2;
    const double arrowEnd = reductionArrow(element("LabT21201", 1), QStringLiteral(">"), label1(8),
                                           twips::left(ma) + twips::width(ma) + 180, middle);
    QStringList bNames = labels1(9, 15);
    bNames << label1(24) << label1(60) << label1(61) << label1(62) << label1(63);
    QStringList bTexts;
    for (const std::string& e : key.rref) bTexts << qText(e);
    fx::MatrixBox* mb = matrix(bNames, 4, 5, fx::BracketKind::Round, bTexts, arrowEnd + 180, 0);
    twips::setTop(mb, middle - twips::height(mb) / 2);
    return std::max(twips::top(ma) + twips::height(ma), twips::top(mb) + twips::height(mb));
  }

  // The rank r and the set of the pivot columns.
  void rankAndSet(double setTop, int r, const std::vector<int>& pivots) {
    auto set = line(kLeft, setTop);
    set.text(label1(25), QStringLiteral("由此可得，向量组的秩是"));
    set.text(label1(26), QString::number(r));
    set.text(label1(27), r > 0 ? QStringLiteral("，一个最大无关组是")
                               : QStringLiteral("，向量组全由零向量组成，没有最大无关组。"));
    for (int t = 0; t < 4; ++t) {
      fx::FormulaView* alpha = set.formula(QStringLiteral("\\alpha"));
      alpha->setObjectName(element("OLE19", t));
      vb::Label* sub = set.script(label1(28 + t), t < r ? QString::number(pivots[t]) : QString(), 0);
      tuck(sub, alpha);
      vb::Label* comma = t < 3 ? set.text(element("LabT21202", 22 + t), QStringLiteral("，")) : nullptr;
      const bool visible = t < r;
      alpha->setVisible(visible);
      sub->setVisible(visible);
      if (comma) comma->setVisible(t + 1 < r);
    }
    if (r > 0) text(label1(32), QStringLiteral("其余向量由最大无关组表示的表示式是"), kLeft, setTop + kRow + 60);
  }

  // The expressions: column q of A is B(1, q) a_p1 + ... + B(r, q) a_pr. At
  // least three rows are made; those not needed stay hidden.
  void expressions(double setTop, int r, const T11Key& key) {
    std::vector<int> others;
    for (int j = 1; j <= 5; ++j)
      if (std::ranges::find(key.pivots, j) == key.pivots.end()) others.push_back(j);
    const int rows = r > 0 ? std::min<int>(static_cast<int>(others.size()), 4) : 0;
    const int shownRows = std::max(rows, 3);
    for (int k = 0; k < shownRows; ++k)
      expression(k, setTop + 2 * kRow + 180 + k * 600, k < rows ? others[k] : 0, r, key);
  }

  // Row k of the expressions at `top`: column `column` of A (0 for a hidden
  // row) by the r columns of the set.
  void expression(int k, double top, int column, int r, const T11Key& key) {
    const RowNames& n = kRows[k];
    const bool rowShown = column > 0;
    vb::Label* eq = text(element(n.equals, n.equalsIndex), QStringLiteral("＝"), 2040, top);
    fx::FormulaView* lead = formula(QStringLiteral("\\alpha"), 1440, top);
    lead->setObjectName(element("OLE19", n.lead));
    onBaseline(lead, eq, top);
    vb::Label* leadSub = text(label1(n.leadSub), rowShown ? QString::number(column) : QString(), 0, top, 10.5);
    tuck(leadSub, lead);
    twips::setLeft(eq, std::max(2040.0, twips::left(leadSub) + twips::width(leadSub) + kGap));
    lead->setVisible(rowShown);
    leadSub->setVisible(rowShown);
    eq->setVisible(rowShown);
    double cursor = std::max(2400.0, twips::left(eq) + twips::width(eq) + kGap);
    // The terms as a textbook writes them: a zero term is not shown (the
    // next one takes its place), a coefficient 1 is its sign alone; a zero
    // column of A is the zero vector, 0.
    bool written = false;
    const vb::Label* previousSub = nullptr;
    for (int t = 0; t < 4; ++t) {
      const bool inRow = rowShown && t < r;
      const std::string c = inRow ? ans::trim(key.rref[5 * t + column - 1]) : std::string();
      const bool termShown = inRow && !alg::zeroCoefficient(c);
      const bool zeroVector = inRow && !termShown && !written && t == r - 1;
      const QString caption = termShown ? qText(alg::coefficient(c, !written, true, kSpaced))
                              : zeroVector ? QStringLiteral("0")
                                           : QString();
      vb::Label* coef = text(label1(n.coef[t]), caption, cursor, top);
      fx::FormulaView* alpha = formula(QStringLiteral("\\alpha"), 0, top);
      alpha->setObjectName(element("OLE19", n.alpha[t]));
      onBaseline(alpha, coef, top);
      vb::Label* sub =
          text(label1(n.sub[t]), termShown ? QString::number(key.pivots[t]) : QString(), 0, top, 10.5);
      // Each alpha runs on from its coefficient, each subscript tucks under
      // the alpha's right edge, the next coefficient follows it as a sum's
      // sign does.
      if (t > 0 && termShown && previousSub) twips::setLeft(coef, shell::joinedLeft(previousSub, true, coef, kGap));
      twips::setLeft(alpha, shell::joinedLeft(coef, false, alpha, kGap));
      tuck(sub, alpha);
      if (termShown) {
        cursor = twips::left(sub) + twips::width(sub) + kGap;
        previousSub = sub;
      }
      written = written || termShown;
      coef->setVisible(termShown || zeroVector);
      alpha->setVisible(termShown);
      sub->setVisible(termShown);
    }
  }
};

}  // namespace
}  // namespace frm4t11

void registerFrm4T11() { vb::registerFormClass<frm4t11::Frm4T11>(QStringLiteral("Frm4T11")); }

}  // namespace ch4
