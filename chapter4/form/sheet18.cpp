// 五、证明题: problem 18 of Form40 in seven variants, each in a frame of its
// own. The paper draws one; only its frame is shown, right under the heading.
// The step list may be picked in the proof window or typed; typing is
// watched (a stray character, a step number out of range) but never changed.
#include "chapter4/form/form40.h"
#include "chapters/names.h"
#include "platform/form.h"
#include "platform/formula/formula_view.h"
#include "proof/model/terms.h"
#include "proof/window/proofhost.h"

namespace ch4 {
namespace sheet18 {
namespace {

using chapters::element;
using chapters::qText;

constexpr double kListBox = 6330;
constexpr double kProofButton = 1815;
// A number and the letter or bracket it stands against, in pixels.
constexpr int kTight = -3;

QString frameName(int variant) { return qText(t18::frame(variant)); }

// The statements of the variants without numbers, line by line.
const char* const kPlainStatements[8][2] = {
    {},
    {},
    {"18. 设向量组 \\alpha_1, \\alpha_2, \\alpha_3 线性相关，向量组 \\alpha_2, \\alpha_3, \\alpha_4 线性无关。试证：",
     "(1) \\alpha_1 能由 \\alpha_2, \\alpha_3 线性表示；(2) \\alpha_4 不能由 \\alpha_1, \\alpha_2, \\alpha_3 线性表示。"},
    {"18. 设 A 为 m \\times n 矩阵，B 为 n \\times s 矩阵，C = AB。若 A 为列满秩矩阵，",
     "试证：齐次线性方程组 Bx = 0 与 Cx = 0 同解。"},
    {},
    {},
    {"18. 设 A 为 m \\times n 矩阵，B 为 n \\times s 矩阵，且 AB = O，", "试证：R(A) + R(B) \\le n。"},
    {"18. 设 A 为 m \\times n 矩阵，B 为 n \\times s 矩阵，", "试证：R(AB) \\le \\min\\{R(A), R(B)\\}。"},
};

// How a list is given, and the list box with its proof button, which opens
// the proof window for the sheet's test window.
void answerLines(shell::Sheet& s, int variant) {
  s.line();
  s.formula(QStringLiteral("请单击“证明题操作区”按钮，在操作区中选出证明所需的语句并排好顺序后提交；"
                           "也可以直接在答题框中输入语句的序号，"));
  s.line();
  s.formula(QStringLiteral("序号之间用逗号分隔，例如 5,1,3,12,4（只能输入半角字符）。证明语句的序号依次为："));
  s.line();
  vb::TextBox* list = s.answer(QString::fromLatin1(t18::listBox(variant)), kListBox);
  auto* button = vb::makeButton(s.parent(), QStringLiteral("CmdCh4ZMT%1").arg(variant), QStringLiteral("证明题操作区"),
                                0, 0, kProofButton, s.style().boxHeight);
  s.put(button, shell::Sheet::Align::Centre);
  const QString proofWindow = QString::fromLatin1(t18::window(variant));
  shell::TestFrame* window = &s.testWindow();
  QObject::connect(button, &QPushButton::clicked, window,
                   [window, proofWindow] { proof::openProof(*window, proofWindow); });
  // These boxes pass nothing on with Enter, so Enter is no legal key.
  s.watchStepList(list, t18::steps(variant), shell::Sheet::EnterKey::Warns);
}

// The hidden key labels of a variant.
void keys(shell::Sheet& s, int variant) {
  for (const std::string& label : t18::keyLabels())
    if (label.rfind("ch4T18_" + std::to_string(variant), 0) == 0) s.hidden(qText(label));
}

QString written(const std::vector<proof::Term>& terms) { return qText(proof::combination(terms)); }

// The relations of variant 1 and the first line of variant 5, their numbers
// written by the term writer ("\\beta_1 = 3\\alpha_1 - \\alpha_3"): the
// paper's labels keep the numbers (the proof windows read them) and are not
// shown. Before a paper of the variant, the design's: the identity
// relations, a = 1 and b = 2.
QString relation(const Paper* p, int r) {
  const bool drawn = p && p->T18Variant == 1;
  std::vector<proof::Term> terms;
  for (int c = 0; c < 3; ++c)
    terms.push_back({drawn ? p->T18Matrix[3 * r + c] : r == c, "\\alpha_" + std::to_string(c + 1)});
  return QStringLiteral("\\beta_%1 = ").arg(r + 1) + written(terms);
}
QString rankStatement(const Paper* p) {
  const bool drawn = p && p->T18Variant == 5;
  const long long a = drawn ? p->T18A : 1, b = drawn ? p->T18B : 2;
  // (aE - A)(bE + A) = O written out: A^2 + (b - a)A - abE = O.
  return QStringLiteral("18. 设 n 阶矩阵 A 满足 ") +
         written({{1, "A^2"}, {b - a, "A"}, {-a * b, "E"}}) + QStringLiteral(" = O，试证：R(") +
         written({{a, "E"}, {-1, "A"}}) + QStringLiteral(") + R(") + written({{b, "E"}, {1, "A"}}) +
         QStringLiteral(") = n。");
}

// A statement a paper writes: typed as drawn.
void drawnFormula(shell::Sheet& s, const QString& name, const QString& markup) {
  auto* f = new fx::FormulaView(markup, s.parent());
  f->setObjectName(name);
  f->setFont(s.textFont());
  s.put(f);
}

// Variant 1: the relation matrix in the statement, one relation a line.
void variant1(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 设向量组 \\beta_1, \\beta_2, \\beta_3 由向量组 \\alpha_1, \\alpha_2, \\alpha_3 "
                           "线性表示为"),
            QStringLiteral("OLECh4T18_1"));
  for (int r = 0; r < 3; ++r) {
    s.line();
    drawnFormula(s, element("OLECh4T18_1", r + 1), relation(nullptr, r));
  }
  for (int i = 0; i < 9; ++i) s.hidden(element("Lab4T18_1", i));
  s.line();
  s.formula(QStringLiteral("试证：向量组 \\alpha_1, \\alpha_2, \\alpha_3 与向量组 \\beta_1, \\beta_2, \\beta_3 "
                           "有相同的线性相关性。"));
  answerLines(s, 1);
  keys(s, 1);
}

// Variants 2, 3, 6 and 7: a statement of two lines without numbers.
void plainVariant(shell::Sheet& s, int v) {
  s.formula(QString::fromUtf8(kPlainStatements[v][0]), QStringLiteral("OLECh4T18_%1").arg(v));
  s.line();
  s.formula(QString::fromUtf8(kPlainStatements[v][1]));
  answerLines(s, v);
  keys(s, v);
}

// Variant 4: the indexes a, v, b, v, w of the general solution.
void variant4(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 设 \\eta_1, \\eta_2, \\eta_3 是四元非齐次线性方程组 Ax = b 的三个线性无关的解，"
                           "且 R(A) = 2。试证："),
            QStringLiteral("OLECh4T18_4"));
  s.line();
  const auto eta = [&s](int label, const QString& before, int gap) {
    s.formula(before + QStringLiteral("\\eta"), QString(), gap);
    s.param(element("Labch4T18_3", label), shell::Sheet::Align::Sub);
  };
  // "{}" keeps a minus after a subscript a binary sign.
  eta(0, QStringLiteral("x = c_1("), shell::Sheet::kAuto);
  eta(1, QStringLiteral("{} - "), kTight);
  eta(2, QStringLiteral(") + c_2("), kTight);
  eta(3, QStringLiteral("{} - "), kTight);
  eta(4, QStringLiteral(") + "), kTight);
  s.formula(QStringLiteral("（c_1, c_2 为任意实数）是方程组 Ax = b 的通解。"), QString(), kTight);
  answerLines(s, 4);
  keys(s, 4);
}

// Variant 5: A^2 + (b - a)A - abE = O and the ranks of aE - A and bE + A.
void variant5(shell::Sheet& s) {
  drawnFormula(s, QStringLiteral("OLECh4T18_5"), rankStatement(nullptr));
  for (int i = 0; i < 4; ++i) s.hidden(element("Labch4T18_5", i));
  answerLines(s, 5);
  keys(s, 5);
}

}  // namespace
}  // namespace sheet18

void Form40::buildProblem18() {
  using namespace sheet18;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label4"), QStringLiteral("五、证明题（5分）"), kSectionGap);
  // A paper shows one of them: the others are built only if one shows.
  // Variants 1 and 5 write the numbers of the paper that draws them; hidden,
  // a variant keeps what it last showed.
  s.later(frameName(1), kAfterHeading, variant1, [this] {
    if (paper_->T18Variant != 1) return;
    for (int r = 0; r < 3; ++r)
      sheet().find<fx::FormulaView>(element("OLECh4T18_1", r + 1))->setMarkup(relation(paper_.get(), r));
  });
  s.later(frameName(2), kAfterHeading, [](shell::Sheet& s) { plainVariant(s, 2); });
  s.later(frameName(3), kAfterHeading, [](shell::Sheet& s) { plainVariant(s, 3); });
  s.later(frameName(4), kAfterHeading, variant4);
  s.later(frameName(5), kAfterHeading, variant5, [this] {
    if (paper_->T18Variant == 5)
      sheet().find<fx::FormulaView>(QStringLiteral("OLECh4T18_5"))->setMarkup(rankStatement(paper_.get()));
  });
  s.later(frameName(6), kAfterHeading, [](shell::Sheet& s) { plainVariant(s, 6); });
  s.later(frameName(7), kAfterHeading, [](shell::Sheet& s) { plainVariant(s, 7); });
}

void Form40::loadProblem18() {
  // The design shows the first variant under the heading.
  for (int v = 1; v <= 7; ++v) sheet().frame(sheet18::frameName(v))->setVisible(v == 1);
}

void Form40::drawProblem18() {
  using sheet18::frameName;
  const int variant = paper()->T18Variant;
  QStringList order = {frameName(variant)};
  for (int v = 1; v <= 7; ++v) {
    sheet().frame(frameName(v))->setVisible(v == variant);
    if (v != variant) order << frameName(v);
  }
  sheet().reorder(order);
}

}  // namespace ch4
