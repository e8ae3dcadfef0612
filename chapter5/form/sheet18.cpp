// 五、证明题: problem 18 of Form50 in five variants, each in a frame of its
// own. The paper draws one; only its frame is shown, right under the heading.
// The step list is picked in the proof window or typed into the plain box.
#include "chapter5/form/form50.h"
#include "platform/form.h"
#include "chapters/names.h"
#include "proof/model/terms.h"
#include "proof/window/proofhost.h"
#include "platform/formula/formula_view.h"

namespace ch5 {
namespace sheet18 {
namespace {

using chapters::element;
using chapters::qText;

constexpr double kListBox = 6330;
constexpr double kProofButton = 1815;

QString frameName(int variant) { return qText(t18::frame(variant)); }

// The statements without numbers of variants 3 and 5 (the first of variant 5
// is written with its numbers when drawn).
const char* const kSimilar[3] = {
    "18．设 A，B 都是 n 阶矩阵，且A可逆，证明AB与BA相似。",
    "18．设 A，B 都是 n 阶矩阵，证明AB与BA有相同的特征值。",
    "18．设 A，B 都是 n 阶矩阵，且AB有n 个不相同的特征值，证明AB与BA相似于同一个对角矩阵。",
};
const char* const kAdjugate = "18．设 A 为 n 阶正交矩阵，证明 A 的伴随矩阵 A^* 也是正交矩阵。";

// The drawn numbers written by the term writer; the labels the proof
// windows read keep them, unshown.
QString written(const std::vector<proof::Term>& terms) { return qText(proof::combination(terms)); }

// A^T = A, A^2 + 2rA + (r^2 - 1)E = O: A + rE is orthogonal.
QString symmetricStatement(long long r) {
  return QStringLiteral("18．设 n 阶矩阵 A 满足 A^T = A，") +
         written({{1, "A^2"}, {2 * r, "A"}, {r * r - 1, "E"}}) + QStringLiteral(" = O，证明 ") +
         written({{1, "A"}, {r, "E"}}) + QStringLiteral(" 是正交矩阵。");
}

// A^2 + pA + qE = (A - aE)(A - bE) = O, a != b: A is diagonalisable. Before
// a paper of the variant, the design's a = 2, b = 3.
QString diagonalStatement(const Paper* p) {
  const bool drawn = p && p->T18Variant == 4;
  const long long a = drawn ? p->T18A : 2, b = drawn ? p->T18B : 3;
  return QStringLiteral("18．设 n 阶矩阵 A 满足 ") +
         written({{1, "A^2"}, {-(a + b), "A"}, {a * b, "E"}}) +
         QStringLiteral(" = O，证明A必能相似于对角矩阵。");
}

// How a list is given, then the box and the proof button; the key labels.
void answerLines(shell::Sheet& s, int variant) {
  s.line();
  s.formula(QStringLiteral("在“证明题操作区”的“答案选择区”中选出证明所需的语句，把它们的序号按证明的顺序"
                           "填入下面的框中，"));
  s.line();
  s.formula(QStringLiteral("序号之间用逗号分隔，例如：5,1,3,12,4"
                           "（注意：只能在英文输入状态下输入半角字符）"));
  s.line();
  s.formula(QStringLiteral("证明"));
  s.line();
  s.answer(qText(t18::listBox(variant)), kListBox);
  auto* button = vb::makeButton(s.parent(), QStringLiteral("CmdCh5ZMT%1").arg(variant),
                                QStringLiteral("证明题操作区"), 0, 0, kProofButton, s.style().boxHeight);
  s.put(button, shell::Sheet::Align::Centre);
  const QString window = QString::fromLatin1(t18::window(variant));
  shell::TestFrame* test = &s.testWindow();
  QObject::connect(button, &QPushButton::clicked, test, [test, window] { proof::openProof(*test, window); });
  for (const std::string& label : t18::keyLabels())
    if (label.rfind("ch5T18_" + std::to_string(variant), 0) == 0) s.hidden(qText(label));
}

// A matrix statement: A in a bracket of number labels, its eigenvalues
// hidden beside it.
void matrixStatement(shell::Sheet& s, int variant, const char* labels, const QString& claim) {
  s.formula(QStringLiteral("18．设矩阵 A ="), QStringLiteral("OLECh5T18_%1").arg(variant));
  QStringList cells;
  for (int i = 0; i < 9; ++i) cells << element(labels, i);
  s.grid(QString(), 3, 3, fx::BracketKind::Square, cells);
  s.formula(claim);
  for (int i = 9; i < 12; ++i) s.hidden(element(labels, i));
}

void variant1(shell::Sheet& s) {
  matrixStatement(s, 1, "Lab5T18_1", QStringLiteral("，证明矩阵A可对角化。"));
  answerLines(s, 1);
}

void variant2(shell::Sheet& s) {
  matrixStatement(s, 2, "Lab5T18_2", QStringLiteral("，证明矩阵A是正定矩阵。"));
  answerLines(s, 2);
}

// Variant 3: three statements in one place, the widest laid out; the design
// shows the last.
void variant3(shell::Sheet& s) {
  s.formula(QString::fromUtf8(kSimilar[2]), element("OLECh5T18_3", 2));
  for (int k : {0, 1}) {
    auto* f = new fx::FormulaView(s.parent());
    f->setObjectName(element("OLECh5T18_3", k));
    f->setFont(s.textFont());
    f->setMarkup(QString::fromUtf8(kSimilar[k]));
    f->setMinimumSize(f->sizeHint());  // never narrower than its text
    s.stack(f);
    f->hide();
  }
  answerLines(s, 3);
}

// Variant 4: A^2 + pA + qE = O, typed as drawn.
void variant4(shell::Sheet& s) {
  auto* f = new fx::FormulaView(diagonalStatement(nullptr), s.parent());
  f->setObjectName(QStringLiteral("OLECh5T18_4"));
  f->setFont(s.textFont());
  s.put(f);
  for (int i = 0; i < 4; ++i) s.hidden(element("Lab5T18_4", i));
  answerLines(s, 4);
}

// Variant 5: the first statement carries 2r, r^2 - 1 and r, written into it
// when drawn; the second, without numbers, takes its place. The design shows
// the first.
void variant5(shell::Sheet& s) {
  s.formula(symmetricStatement(9), element("OLECh5T18_5", 0));
  auto* adjugate = new fx::FormulaView(s.parent());
  adjugate->setObjectName(element("OLECh5T18_5", 1));
  adjugate->setFont(s.textFont());
  adjugate->setMarkup(QString::fromUtf8(kAdjugate));
  adjugate->setMinimumSize(adjugate->sizeHint());  // may be wider than the first
  s.stack(adjugate);
  adjugate->hide();
  for (int i = 0; i < 3; ++i) s.hidden(element("Lab5T18_5", i));
  answerLines(s, 5);
}

}  // namespace
}  // namespace sheet18

void Form50::buildProblem18() {
  using namespace sheet18;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label13"), QStringLiteral("五、证明题（5分）"), kSectionGap);
  // A paper shows one variant: the others are built only if one shows.
  // Variants 3 and 5 show the statement the last paper that drew them chose.
  s.later(frameName(1), kAfterHeading, variant1);
  s.later(frameName(2), kAfterHeading, variant2);
  s.later(frameName(3), kAfterHeading, variant3, [this] {
    for (int k = 0; k < 3; ++k) sheet().find(element("OLECh5T18_3", k))->setVisible(k == t18Statement3_);
  });
  s.later(frameName(4), kAfterHeading, variant4, [this] {
    if (paper_->T18Variant == 4)
      sheet().find<fx::FormulaView>(QStringLiteral("OLECh5T18_4"))->setMarkup(diagonalStatement(paper_.get()));
  });
  s.later(frameName(5), kAfterHeading, variant5, [this] {
    auto* symmetric = sheet().find<fx::FormulaView>(element("OLECh5T18_5", 0));
    if (!t18Markup5_.isEmpty()) symmetric->setMarkup(t18Markup5_);
    symmetric->setVisible(t18Statement5_ == 0);
    sheet().find(element("OLECh5T18_5", 1))->setVisible(t18Statement5_ == 1);
  });
}

void Form50::loadProblem18() {
  // The design shows the first variant under the heading.
  for (int v = 1; v <= 5; ++v) sheet().frame(sheet18::frameName(v))->setVisible(v == 1);
}

void Form50::drawProblem18() {
  using namespace sheet18;
  const int variant = paper()->T18Variant;
  QStringList order = {frameName(variant)};
  for (int v = 1; v <= 5; ++v) {
    sheet().frame(frameName(v))->setVisible(v == variant);
    if (v != variant) order << frameName(v);
  }
  sheet().reorder(order);
  if (variant == 3) t18Statement3_ = paper_->T18Statement;
  if (variant == 5) {
    t18Markup5_ = symmetricStatement(paper_->T18R);
    t18Statement5_ = paper_->T18Statement;
  }
}

}  // namespace ch5
