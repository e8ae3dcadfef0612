// The window of chapter 4's problem 15. The conditions come from the
// paper's key function, so the window shows what the scorer keys.
#include "chapter4/solutions/frm4t15.h"

#include "chapter4/paper/ch4paper.h"
#include "chapter4/chapter4.h"
#include "chapters/names.h"
#include "platform/controls.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch4 {
// The member functions below take these names with `using namespace`.
namespace frm4t15 {

using chapters::element;
using chapters::label1;
using chapters::qText;

// Draws one explanation in three stages: the general theory, the elimination of this paper's
// augmented matrix, and the three conclusions. explain() reads the entries once and hands the
// running height from stage to stage, so a stage that grows pushes the later ones down. The
// conditions in the last stage come from t15::key, which may yield no key; the sentences are then
// still drawn, with their conditions blank. A derived window can reuse the whole drawing through
// the protected constructor and explain().
constexpr double kWidth = 11400;
constexpr double kHeight = 8700;
constexpr double kLeft = 360;
constexpr double kStep = 480;  // from one text line to the next

}  // namespace frm4t15

Frm4T15::Frm4T15() : Frm4T15(shell::TestId::Ch4, QStringLiteral("Frm4T15"), QStringLiteral("第15题解答"), 0) {}

// The caller chooses the test, name, caption and bank problem, while the size stays fixed because
// the layout is the same for each such window.
Frm4T15::Frm4T15(shell::TestId home, const QString& name, const QString& caption, int bankProblem)
    : SolutionFrame(home, name, caption, frm4t15::kWidth, frm4t15::kHeight, bankProblem) {}

void Frm4T15::Form_Load() {
  SolutionFrame::Form_Load();
  explain();
}

void Frm4T15::explain() {
  const t15::Entries& e = input<T15Input>().e;
  // The entries as the sheet writes them, column by column.
  std::array<std::string, 12> captions;
  // Column by column means 3 * j + i: the entry in row 2, column 3 (counted from 0), the last
  // component of beta, lands in captions[11].
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 3; ++i) captions[3 * j + i] = e[i][j];
  // Each stage needs the height returned by the one before, so these calls cannot be reordered.
  double top = explainMethod();
  top = explainThisProblem(captions, e, top);
  conclude(t15::key(e), top);
}

// Why the question is one about the solutions of Ak = beta.
double Frm4T15::explainMethod() {
  using namespace frm4t15;
  double top = 300;
  // Captures top by reference, so each call moves the shared height down one step. The first line
  // uses top itself; five calls then take it from 300 to 2700.
  auto next = [&top] { return top += kStep; };
  line(kLeft, top).formula(QStringLiteral("向量 \\beta\\ 能由向量组 \\alpha_1，\\alpha_2，\\cdots，\\alpha_m\\ 线性表示，"
                                          "是指存在数 k_1，k_2，\\cdots，k_m，使"));
  line(kLeft + 2400, next()).formula(QStringLiteral("\\beta = k_1\\alpha_1 + k_2\\alpha_2 + \\cdots + k_m\\alpha_m。"));
  line(kLeft, next()).formula(QStringLiteral("记 A = (\\alpha_1，\\alpha_2，\\cdots，\\alpha_m)，k = (k_1，k_2，\\cdots，k_m)^T，"
                                             "上式就是线性方程组 Ak = \\beta。因此"));
  line(kLeft + 480, next()).formula(QStringLiteral("(1) 当 Ak = \\beta\\ 无解时，\\beta\\ 不能由 \\alpha_1，\\cdots，\\alpha_m\\ 线性表示；"));
  line(kLeft + 480, next()).formula(QStringLiteral("(2) 当 Ak = \\beta\\ 有惟一解时，\\beta\\ 能由 \\alpha_1，\\cdots，\\alpha_m\\ 线性表示，且表示式惟一；"));
  line(kLeft + 480, next()).formula(QStringLiteral("(3) 当 Ak = \\beta\\ 有无穷多解时，\\beta\\ 能由 \\alpha_1，\\cdots，\\alpha_m\\ 线性表示，且表示式不惟一。"));
  // One step plus 480 twips of room for the columns centred on the next line; with the heights
  // above this returns 3660.
  return top + kStep + 480;
}

// The vectors of this paper and the elimination of (A, beta).
double Frm4T15::explainThisProblem(const std::array<std::string, 12>& captions, const t15::Entries& e, double top) {
  using namespace frm4t15;
  auto l = line(kLeft, top);
  l.text(label1(0), QStringLiteral("在本题中，"));
  const char* const names[4] = {"\\alpha_1=", "\\alpha_2=", "\\alpha_3=", "\\beta="};
  for (int j = 0; j < 4; ++j) {
    l.formula(QString::fromLatin1(names[j]));
    QStringList cells, values;
    for (int i = 0; i < 3; ++i) {
      // The labels run on from 109, three to a vector, so beta (j = 3) gets LabT3501(118) to
      // (120).
      cells << element("LabT3501", 109 + 3 * j + i);
      values << qText(captions[3 * j + i]);
    }
    l.matrix(cells, 3, 1, fx::BracketKind::Round, values);
    l.text(label1(1 + j), j < 3 ? QStringLiteral("，") : QStringLiteral("，增广矩阵"));
  }

  top += 1320;
  // The reduced matrix comes back in el.after and e is still read below, so both matrices can be
  // filled in one loop. Here the order is row by row, unlike captions.
  const t15::Elimination el = t15::eliminate(e);
  QStringList before, after;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      before << qText(e[i][j]);
      after << qText(el.after[i][j]);
    }
  auto m = line(kLeft, top);
  m.formula(QStringLiteral("B = (A，\\beta) ="));
  m.matrix(vb::arrayNames(QStringLiteral("LabT415"), 1, 12), 3, 4, fx::BracketKind::Round, before);
  m.reductionArrow(label1(5), label1(6));
  m.matrix(vb::arrayNames(QStringLiteral("LabT415"), 13, 12), 3, 4, fx::BracketKind::Round, after);
  return top + 1200;
}

// The three conclusions and the key parts the scorer compares with.
void Frm4T15::conclude(const std::optional<t15::Key>& key, double top) {
  using namespace frm4t15;
  line(kLeft, top).text(label1(7), QStringLiteral("由此可得："));
  // Without a key the three conditions are empty strings, which keeps the loop below free of a
  // special case.
  const std::array<std::string, 3> conditions = key ? t15::conditionTexts(*key) : std::array<std::string, 3>{};
  // Numbers of the controls in each sentence. beta and group index OLE1, the other numbers index
  // Label1. They do not follow reading order, so they are tabulated instead of computed.
  struct Row {
    int lead, condition, when, beta, by, group, tail;
    const char* tailText;
  } rows[3] = {{30, 31, 34, 21, 33, 20, 32, "不能由向量组"},
               {35, 36, 39, 23, 38, 22, 37, "能由向量组"},
               {40, 41, 44, 25, 43, 24, 42, "能由向量组"}};
  const char* const ends[3] = {"线性表示；", "线性表示，且表示式惟一；", "线性表示，且表示式不惟一。"};
  for (int k = 0; k < 3; ++k) {
    const Row& r = rows[k];
    auto l = line(kLeft + 480, top += kStep);
    l.text(label1(r.lead), QStringLiteral("(%1) 当").arg(k + 1));
    l.gap(80);
    l.text(label1(r.condition), qText(conditions[k]));
    l.gap(160);
    l.text(label1(r.when), QStringLiteral("时，向量"));
    l.gap(40);
    // formula() is given no control name, so the name is set on the widget it returns.
    l.formula(QStringLiteral("\\beta"))->setObjectName(element("OLE1", r.beta));
    l.gap(40);
    l.text(label1(r.by), QString::fromUtf8(r.tailText));
    l.gap(40);
    l.formula(QStringLiteral("\\alpha_1，\\alpha_2，\\alpha_3"))->setObjectName(element("OLE1", r.group));
    l.gap(40);
    l.text(label1(r.tail), QString::fromUtf8(ends[k]));
  }
  // Parts 0 and 1 belong to conclusion (1), part 2 to (2), parts 3 and 4 to (3). With u = 2 and v
  // = 3 they read a=2, b<>3, a<>2, a=2, b=3. Without a key they are five empty strings.
  const std::array<std::string, 5> parts =
      key ? std::array<std::string, 5>{"a=" + key->u, "b<>" + key->v, "a<>" + key->u, "a=" + key->u, "b=" + key->v}
          : std::array<std::string, 5>{};
  // The labels are created even when empty, so LabT15Jd(0) to (4) exist in either case. They carry
  // data and are not for the reader, hence hidden at the origin.
  for (int k = 0; k < 5; ++k) text(element("LabT15Jd", k), qText(parts[k]), 0, 0)->hide();
}

void registerFrm4T15() { vb::registerFormClass<Frm4T15>(QStringLiteral("Frm4T15")); }

}  // namespace ch4
