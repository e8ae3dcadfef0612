#pragma once
// What the test sheets and the worked-solution windows of every chapter name
// alike: the elements of their control arrays, the paper's texts as window
// texts, the markup of a vector and the height of a window that scrolls.
// Each chapter file takes the names it uses with `using chapters::...`.
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "answers/answer.h"
#include "platform/controls.h"
#include "platform/formula/formula_markup.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"
#include "shell/sheet.h"
#include "shell/testframe.h"

namespace chapters {

// Element i of the control array `base`: "base(i)".
inline QString element(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
// base(first) .. base(first + count - 1).
inline QStringList elements(const char* base, int first, int count) {
  return vb::arrayNames(QString::fromLatin1(base), first, count);
}

// The arrays every sheet has: the frame of problem k, FrameT(k), and the
// answer boxes TxtT2(i).
inline QString frameT(int k) { return element("FrameT", k); }
inline QString txtT2(int i) { return element("TxtT2", i); }

// The labels of a worked solution: Label1(i), `count` of them from `first`
// on, and Label2(i).
inline QString label1(int i) { return element("Label1", i); }
inline QStringList labels1(int first, int count) { return vb::arrayNames(QStringLiteral("Label1"), first, count); }
inline QString label2(int i) { return element("Label2", i); }

// A text of the paper as a label shows it, and the same with the blanks
// around a number gone (" 3" -> "3").
inline QString qText(const std::string& s) { return QString::fromStdString(s); }
inline QString trimmedText(const std::string& s) { return qText(ans::trim(s)); }
// `count` texts of the paper from `v` on.
inline QStringList qTexts(const std::string* v, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << qText(v[i]);
  return out;
}

// The headings of the three sections of every chapter paper.
inline QString trueFalseHeading() { return QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"); }
inline QString fillInHeading() { return QStringLiteral("二、填空题（每小题5分，共25分）"); }
inline QString computationHeading() { return QStringLiteral("三、计算题（每小题9分，共45分）"); }

// The vector alpha_i in formula markup.
inline QString alpha(int i) { return QStringLiteral("\\alpha_%1").arg(i); }

// Holds the next answer box `gapTw` right of the statement's end (a drawn
// statement of any length): the box itself keeps the distance the sheet
// gives a box after words, so the spacer takes the rest.
inline void roomBeforeBox(shell::Sheet& s, double gapTw) {
  const int boxGapPx = static_cast<int>(std::lround(0.35 * QFontInfo(s.textFont()).pixelSize()));
  auto* space = new QWidget(s.parent());
  space->resize(std::max(0, twips::toPx(gapTw) - boxGapPx), 1);
  s.put(space, shell::Sheet::Align::Baseline, 0);
}

// "α₁ = (…)，α₂ = (…)，α₃ = (…)" on a sheet's line: three 3-vectors as
// columns of parameter labels (`cells`, α₁'s three first) in the grids
// `grids`, with the fixed commas `commas` between them.
inline void threeVectors(shell::Sheet& s, const QStringList& grids, const QStringList& cells,
                         const QStringList& commas) {
  for (int j = 0; j < 3; ++j) {
    if (j > 0) s.text(QStringLiteral("，"), commas[j - 1]);
    s.formula(alpha(j + 1) + QStringLiteral("="));
    s.grid(grids[j], 3, 1, fx::BracketKind::Round, cells.mid(3 * j, 3));
  }
}

// Statements that a chapter sheet and the comprehensive sheet both set, each
// after its `lead` text (a chapter writes its problem number into it); the
// parameter labels go under the names given, the fixed texts under `names`
// where a sheet names them (none: unnamed).

// `lead` ("… det(a"), subscript "ij", ") 中", a with each of `subscripts`,
// "前面的符号是": the sign of a term of a 3rd-order determinant.
inline void termSignStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts) {
  s.text(lead);
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") 中"));
  for (const QString& sub : subscripts) {
    s.text(QStringLiteral("a"));
    s.param(sub, shell::Sheet::Align::Sub);
  }
  s.text(QStringLiteral("前面的符号是"));
}

// `lead`, n, "阶方阵，且　｜A｜＝", |A|, "，则｜", k, "A", the superscript raised,
// "｜＝": |kA⁻¹| or |kA*|. `params` are n, |A|, k and the superscript;
// `names` the lead and the four texts after it.
inline void scaledInverseStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                   const QStringList& names = {}) {
  using Align = shell::Sheet::Align;
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("阶方阵，且　｜A｜＝"), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("，则｜"), names.value(2));
  s.param(params.value(2), Align::Baseline, 0);
  s.text(QStringLiteral("A"), names.value(3), -3);
  s.param(params.value(3), Align::Super);
  s.text(QStringLiteral("｜＝"), names.value(4), 2);
}

// `lead`, A, "X＝", B, "，则", "X ＝" and X's boxes, 2x2 matrices in round
// brackets: AX = B. `names`: the lead, A's brackets, "X＝", B's brackets,
// "，则", "X ＝", X's brackets.
inline void matrixEquationStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                                    const QStringList& bCells, const QStringList& xBoxes, double boxWidth,
                                    const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 2, 2, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("X＝"), names.value(2));
  s.grid(names.value(3), 2, 2, fx::BracketKind::Round, bCells);
  s.text(QStringLiteral("，则"), names.value(4));
  s.text(QStringLiteral("X ＝"), names.value(5));
  s.boxGrid(names.value(6), 2, 2, fx::BracketKind::Round, xBoxes, boxWidth);
}

// The gap (px) that runs a piece on from the one before it: a label keeps a
// little room right of its text, and the gap takes it back.
inline int joinGap(const shell::Sheet& s) {
  return -1 - static_cast<int>(std::ceil(0.1 * QFontInfo(s.textFont()).pixelSize()));
}
// A fixed text run on so: drawn words read as one sentence.
inline void joinedText(shell::Sheet& s, const QString& caption, const QString& name = QString()) {
  s.text(caption, name, joinGap(s));
}

// `lead` ("… R(A) = "), r, "，将 A 的第", p, "行的", s, "倍加到第", q,
// "行上去得到矩阵 B，再将 B 的", and on the next line the column operation
// and "得到矩阵 C ，则 R(C) = ": the rank after a row and a column operation.
// `params` are r, p, s, q and the column operation; `names` the lead and the
// six texts after it.
inline void rankAfterOperationsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                         const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("，将 A 的第"), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("行的"), names.value(2));
  s.param(params.value(2));
  s.text(QStringLiteral("倍加到第"), names.value(3));
  s.param(params.value(3));
  s.text(QStringLiteral("行上去得到矩阵 B，"), names.value(4));
  joinedText(s, QStringLiteral("再将 B 的"), names.value(5));
  s.line();
  s.param(params.value(4));
  s.text(QStringLiteral("得到矩阵 C ，则 R(C) = "), names.value(6));
}

// `lead` ("… 线性方程组 A"), the subscript "m*n", the right-hand side and the
// property (`params`), "的充分必要条件是": the condition of solvability.
// `names` the lead, the subscript and the last text.
inline void solvabilityStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                 const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.sub(QStringLiteral("m*n"))->setObjectName(names.value(1));
  s.param(params.value(0));
  s.param(params.value(1));
  joinedText(s, QStringLiteral("的充分必要条件是"), names.value(2));
}

// `lead` ("… R(A) = "), R(A), "， R(B) = ", R(B), "， 则" and the bounded
// expression (`params`): the bound of a rank. `names` the lead and the two
// texts after it.
inline void rankBoundStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                               const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("， R(B) = "), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("， 则"), names.value(2));
  s.param(params.value(2));
}

// `lead` ("… A 是"), the shape m*n, "矩阵且 R(A) = ", the rank (`params`),
// "，则 Ax = 0 的解空间的维数是": the dimension of a solution space. `names`
// the lead and the two texts after it.
inline void solutionSpaceStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                   const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵且 R(A) = "), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("，则 Ax = 0 的解空间的维数是"), names.value(2));
}

// `lead` ("… 三个特征值为"), the eigenvalues, "，则 |A", the exponent raised,
// a, "A", b, "E", "| =": |f(A)| from the eigenvalues. `params` are the
// eigenvalues, the exponent, a and b; `names` the lead and the five texts
// after it.
inline void matrixPolynomialStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                      const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("，则 |A"), names.value(1));
  s.sup(QString(), params.value(1));
  s.param(params.value(2));
  s.text(QStringLiteral("A"), names.value(2));
  s.param(params.value(3));
  s.text(QStringLiteral("E"), names.value(3));
  s.text(QStringLiteral("| ="), names.value(4));
}

// The six terms of a quadratic form in x, y, z: each coefficient label of
// `coefficients` (x², y², z², xy, xz, yz) before its letters, the squares
// with a raised 2; the letters and the 2s under `letterNames` and
// `squareNames` where a sheet names them.
inline void quadraticFormTerms(shell::Sheet& s, const QStringList& coefficients, const QStringList& letterNames = {},
                               const QStringList& squareNames = {}) {
  static const char* const kLetters[] = {"x", "y", "z", "xy", "xz", "yz"};
  for (int t = 0; t < 6; ++t) {
    s.param(coefficients.value(t));
    s.text(QString::fromLatin1(kLetters[t]), letterNames.value(t));
    if (t < 3) s.sup(QStringLiteral("2"), squareNames.value(t));
  }
}

// `lead` ("… det(a"), subscript "ij", ") = 1，则", a and A with the six
// `subscripts` (a_r1, A_s1, a_r2, A_s2, a_r3, A_s3), "= 1": a row times the
// cofactors of a row. `names` the lead and "= 1".
inline void cofactorSumStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts,
                                 const QStringList& names = {}) {
  static const char* const kLetters[] = {"a", "A", "+ a", "A", "+ a", "A"};
  s.text(lead, names.value(0));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") = 1，则"));
  for (int i = 0; i < 6; ++i) {
    s.text(QString::fromUtf8(kLetters[i]));
    s.param(subscripts.value(i), shell::Sheet::Align::Sub);
  }
  s.text(QStringLiteral("= 1"), names.value(1));
}

// `lead` ("… 齐次线性方程组"), the three `equations` under a brace, "有非零解".
inline void homogeneousSystemStatement(shell::Sheet& s, const QString& lead, const QStringList& equations) {
  s.text(lead);
  s.grid(QString(), 3, 1, false, equations);
  s.text(QStringLiteral("有非零解"));
}

// `lead` ("… 则"), "(AB)" with its superscript, "＝", then two letters each
// with its superscript: (AB)ᵉ = XᵉYᵉ. `params` the superscript of (AB), X,
// its superscript, Y, its superscript; `names` the lead, "(AB)" and "＝".
inline void productLawStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                const QStringList& names = {}) {
  using Align = shell::Sheet::Align;
  s.text(lead, names.value(0));
  s.text(QStringLiteral("(AB)"), names.value(1));
  s.param(params.value(0), Align::Super);
  s.text(QStringLiteral("＝"), names.value(2), 2);
  s.param(params.value(1));
  s.param(params.value(2), Align::Super);
  s.param(params.value(3), Align::Baseline, 2);
  s.param(params.value(4), Align::Super);
}

// `lead` ("… A 是"), A's size, "矩阵，", "矩阵 B 是", B's size (`params`),
// "矩阵，则  |AB|=|A||B|". `names` the lead and the three texts after it.
inline void productDeterminantStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                        const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵，"), names.value(1));
  s.text(QStringLiteral("矩阵 B 是"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("矩阵，则  |AB|=|A||B|"), names.value(3));
}

// `lead` ("… A 是"), the size, "矩阵，" and run on "且 A 的秩 R(A)＝", the
// rank, "，则 A 的所有", the order, "阶子式均为零" (`params` the size, the
// rank and the order): the minors of a matrix of given rank. `names` the
// lead and the four texts after it.
inline void vanishingMinorsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                     const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵，"), names.value(1));
  joinedText(s, QStringLiteral("且 A 的秩 R(A)＝"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("，则 A 的所有"), names.value(3));
  s.param(params.value(2));
  s.text(QStringLiteral("阶子式均为零"), names.value(4));
}

// `lead` ("… 线性方程组 A"), the size as a subscript, "x = 0 有非零解，",
// "，则 R(A)" and the relation (`params` the size and the relation): the rank
// of a system with non-zero solutions. `names` the lead and the two texts.
inline void nonZeroSolutionStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                     const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.param(params.value(0), shell::Sheet::Align::Sub);
  s.text(QStringLiteral("x = 0 有非零解，"), names.value(1));
  s.text(QStringLiteral("，则 R(A)"), names.value(2));
  s.param(params.value(1));
}

// The boxes a count typed into box `count` leaves without use, greyed and
// out of reach: each time its text changes, box k of `boxes` is greyed where
// greyed(text, k) says so and made white again where not.
inline void greyByCount(shell::Sheet& s, const QString& count, const QStringList& boxes,
                        const std::function<bool(const std::string& text, int k)>& greyed) {
  vb::TextBox* counted = s.box(count);
  QObject::connect(counted, &QLineEdit::textChanged, counted, [&s, boxes, greyed](const QString& text) {
    const std::string typed = text.toStdString();
    for (int k = 0; k < boxes.size(); ++k) shell::TestFrame::setBoxGreyed(s.box(boxes[k]), greyed(typed, k));
    s.testWindow().update();
  });
}

// Client height of a window whose content is `content` twips tall: at most
// what the screen holds; the scroll bar reaches the rest.
inline double clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

// `lead` ("… 已知 A＝"), A, ",则　A", the raised "－1", "＝" and the boxes
// of A⁻¹, 3x3 matrices in round brackets: the inverse of a matrix. `names`
// the lead and the three texts after it (a named "－1" is kept like a
// parameter).
inline void inverseStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                             const QStringList& boxes, double boxWidth, const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.grid(QString(), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　A"), names.value(1));
  s.sup(QStringLiteral("－1"), names.value(2), -3);
  s.text(QStringLiteral("＝"), names.value(3));
  s.boxGrid(QString(), 3, 3, fx::BracketKind::Round, boxes, boxWidth);
}

// `lead` ("… 已知方阵 A、B 满足"), "AB－B＝A", "，其中", "B＝", B, ",则　　 A",
// "＝" and the boxes of A, 3x3 matrices in round brackets: A from AB − B = A.
// `names` the lead and the six texts after it.
inline void matrixRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                                    const QStringList& boxes, double boxWidth, const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.text(QStringLiteral("AB－B＝A"), names.value(1));
  s.text(QStringLiteral("，其中"), names.value(2));
  s.text(QStringLiteral("B＝"), names.value(3));
  s.grid(QString(), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　　 A"), names.value(4));
  s.text(QStringLiteral("＝"), names.value(5));
  s.boxGrid(QString(), 3, 3, fx::BracketKind::Round, boxes, boxWidth);
}

// `lead` ("… 设方阵 A 满足　A"), the raised "2", the rest of the relation
// A² + sA + tE = O, "，其中 E 为单位矩阵。问矩阵", the matrix A + pE and
// "是否可逆" (`params` the relation and the matrix): whether A + pE is
// invertible. `names` the lead, "2" and the two texts after it.
inline void quadraticRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                       const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.sup(QStringLiteral("2"), names.value(1), -3);
  s.param(params.value(0));
  s.text(QStringLiteral("，其中 E 为单位矩阵。问矩阵"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("是否可逆"), names.value(3));
}

// `lead` ("… 已知 A＝"), A as a 3x4 grid of `cells`, "，则 A 的行最简形矩阵是"
// and a 3x4 grid of `boxes`: the reduced row echelon form. `names` the lead,
// A's brackets, the text and the boxes' brackets.
inline void reducedFormStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                                 const QStringList& boxes, double boxWidth, const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 4, fx::BracketKind::Round, cells);
  s.text(QStringLiteral("，则 A 的行最简形矩阵是"), names.value(2));
  s.boxGrid(names.value(3), 3, 4, fx::BracketKind::Round, boxes, boxWidth);
}

// `lead` ("… 已知 A＝"), A as a 4x5 grid of `cells`, ",则　R(A) = ": the rank
// of a matrix, its box left to the caller. `names` the lead, A's brackets
// and the last text.
inline void matrixRankStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                                const QStringList& names = {}) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 4, 5, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　R(A) = "), names.value(2));
}

// "设  AX = B，A =", A (3x3, `aCells`), "，B =", B (3x2, `bCells`), "，则　X ="
// and X's 3x2 grid of `xBoxes`, in round brackets: AX = B. `names` the four
// texts' and the three brackets' in the order they stand.
inline void matrixEquation3Statement(shell::Sheet& s, const QStringList& aCells, const QStringList& bCells,
                                     const QStringList& xBoxes, double boxWidth, const QStringList& names = {}) {
  s.text(QStringLiteral("设  AX = B，A ="), names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("，B ="), names.value(2));
  s.grid(names.value(3), 3, 2, fx::BracketKind::Round, bCells);
  s.text(QStringLiteral("，则　X ="), names.value(4));
  s.boxGrid(names.value(5), 3, 2, fx::BracketKind::Round, xBoxes, boxWidth);
}

// "方程组", the three `equations` under a brace, "的通解是", and on the next
// line the general solution: the column x, y, z, w (its cells named
// `variables` where a sheet names them), "＝ C" with "1" and the first four
// of `boxes`, "+ C" with "2" and the next four, "+" and the last four, each
// column in round brackets. `names`, in the order they stand: "方程组", the
// brace, "的通解是", the variables' brackets, "＝ C", "1", the first boxes'
// brackets, "+ C", "2", the second's, "+", the third's.
inline void generalSolutionStatement(shell::Sheet& s, const QStringList& equations, const QStringList& boxes,
                                     double boxWidth, const QStringList& variables = {},
                                     const QStringList& names = {}) {
  using fx::BracketKind;
  s.text(QStringLiteral("方程组"), names.value(0));
  s.grid(names.value(1), 3, 1, BracketKind::Brace, equations);
  s.text(QStringLiteral("的通解是"), names.value(2));
  s.line();
  QStringList cells = variables;
  while (cells.size() < 4) cells << QString();
  fx::MatrixBox* column = s.grid(names.value(3), 4, 1, BracketKind::Round, cells);
  const char* const letters[4] = {"x", "y", "z", "w"};
  for (int i = 0; i < 4; ++i) {
    auto* cell = qobject_cast<shell::MathLabel*>(column->cell(i, 0));
    cell->setText(QString::fromLatin1(letters[i]));
    // A letter no paper writes is drawn like the sheet's words.
    if (cells[i].isEmpty()) {
      cell->setStoredLook(true);
      s.keepLook(cell);
    }
  }
  const char* const terms[3] = {"＝ C", "+ C", "+"};
  for (int v = 0; v < 3; ++v) {
    s.text(QString::fromUtf8(terms[v]), names.value(4 + 3 * v));
    if (v < 2) s.sub(QString::number(v + 1))->setObjectName(names.value(5 + 3 * v));
    s.boxGrid(names.value(v < 2 ? 6 + 3 * v : 11), 4, 1, BracketKind::Round, boxes.mid(4 * v, 4), boxWidth);
  }
}

// `lead` ("… 设 A＝"), the 4x5 matrix of parameter labels `cells` in round
// brackets, the formula `columnsMarkup` after it where a sheet names the
// columns, "，则 A 的列向量组的秩是", the rank box and `solution` (the
// button); then "一个最大无关组是" and four places alpha with a subscript
// box, each followed by "，", "其余列向量用最大无关组线性表示的表示式为", and
// three lines: alpha with a box, "＝" and four terms, each a coefficient box
// and alpha with a box. `boxes`: the rank, the four places, then each line's
// nine boxes in order. `names`, where a sheet names them: the lead, the
// matrix, the text after it, "一个最大无关组是", the four commas, the text
// before the lines, the three "＝", then the 19 alphas (the places', then
// each line's first and its terms').
inline void columnRankProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                              const QStringList& boxes, const std::function<void()>& solution,
                              const QString& columnsMarkup = QString(), const QStringList& names = {}) {
  constexpr double kRankBox = 615;
  constexpr double kIndexBox = 420;  // the subscript of an alpha: 1..5
  constexpr double kCoefBox = 855;   // a coefficient such as "-11/4"
  constexpr double kTermGap = 240;
  s.text(lead, names.value(0));
  s.grid(names.value(1), 4, 5, fx::BracketKind::Round, cells);
  if (!columnsMarkup.isEmpty()) s.formula(columnsMarkup);
  s.text(QStringLiteral("，则 A 的列向量组的秩是"), names.value(2));
  s.answer(boxes.value(0), kRankBox);
  solution();
  s.line();
  const auto alpha = [&](int i) { s.formula(QStringLiteral("\\alpha"), names.value(12 + i)); };
  s.text(QStringLiteral("一个最大无关组是"), names.value(3));
  for (int t = 1; t <= 4; ++t) {
    alpha(t - 1);
    s.answer(boxes.value(t), kIndexBox);
    s.text(QStringLiteral("，"), names.value(3 + t));
  }
  s.text(QStringLiteral("其余列向量用最大无关组线性表示的表示式为"), names.value(8));
  for (int e = 1; e <= 3; ++e) {
    const int first = 5 + 9 * (e - 1);  // the box of the column expressed
    s.line();
    alpha(5 * e - 1);
    s.answer(boxes.value(first), kIndexBox);
    s.text(QStringLiteral("＝"), names.value(8 + e));
    for (int t = 1; t <= 4; ++t) {
      // Room between terms, so each coefficient reads with its alpha.
      if (t > 1) {
        auto* space = new QWidget(s.parent());
        space->resize(twips::toPx(kTermGap), 1);
        s.put(space);
      }
      s.answer(boxes.value(first + 2 * t - 1), kCoefBox);
      alpha(5 * e - 1 + t);
      s.answer(boxes.value(first + 2 * t), kIndexBox);
    }
  }
}

// `lead` ("… 设有线性方程组"), the three `equations` under a brace and
// `solution` (the button); "则它对应的齐次线性方程组的基础解系由", the count
// box, "个向量" and run on "构成，一个基础解系是"; then three basis vectors
// separated by "，" and, after "，它的一个特解是", the particular solution,
// each a column of four boxes in round brackets. `boxes`: the count, then the
// sixteen boxes of the four columns. `names`: the lead, the brace, the three
// texts of the count's line, the four columns' brackets, the three texts
// between them.
inline void solutionBasisProblem(shell::Sheet& s, const QString& lead, const QStringList& equations,
                                 const QStringList& boxes, const std::function<void()>& solution,
                                 const QStringList& names = {}) {
  constexpr double kCountBox = 615;
  constexpr double kEntryBox = 975;  // "-11/14"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 1, fx::BracketKind::Brace, equations);
  solution();
  s.line();
  s.text(QStringLiteral("则它对应的齐次线性方程组的基础解系由"), names.value(2));
  s.answer(boxes.value(0), kCountBox);
  s.text(QStringLiteral("个向量"), names.value(3));
  // One sentence in two labels: no blank between them.
  s.text(QStringLiteral("构成，一个基础解系是"), names.value(4), 0);
  s.line();
  const char* const after[3] = {"，", "，", "，它的一个特解是"};
  for (int k = 0; k < 4; ++k) {
    s.boxGrid(names.value(5 + k), 4, 1, fx::BracketKind::Round, boxes.mid(1 + 4 * k, 4), kEntryBox);
    if (k < 3) s.text(QString::fromUtf8(after[k]), names.value(9 + k));
  }
}

// `lead` ("… 设"), alpha1, alpha2, alpha3 = the columns of `cells` (three
// entries each) separated by "，", "是", R^3, "的一个基，则向量", beta = the
// last three cells and `solution` (the button); then "在该基下的坐标是" and the
// three `boxes` between brackets, separated by "，", with a raised "T": the
// coordinates in a basis. `names`: the lead, the two commas between the
// vectors, "是", "的一个基，则向量", "在该基下的坐标是", the two commas between
// the boxes, "T", then the four vectors' brackets.
inline void coordinatesProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                               const QStringList& boxes, const std::function<void()>& solution,
                               const QStringList& names = {}) {
  constexpr double kEntryBox = 975;  // "-11/14"
  const auto column = [&](const QString& markup, int j) {
    s.formula(markup + QStringLiteral("="));
    s.grid(names.value(9 + j), 3, 1, fx::BracketKind::Round, cells.mid(3 * j, 3));
  };
  s.text(lead, names.value(0));
  for (int j = 0; j < 3; ++j) {
    column(alpha(j + 1), j);
    if (j < 2) s.text(QStringLiteral("，"), names.value(1 + j));
  }
  s.text(QStringLiteral("是"), names.value(3));
  s.formula(QStringLiteral("R^3"));
  s.text(QStringLiteral("的一个基，则向量"), names.value(4));
  column(QStringLiteral("\\beta"), 3);
  solution();
  s.line();
  s.text(QStringLiteral("在该基下的坐标是"), names.value(5));
  s.text(QStringLiteral("("));
  for (int i = 0; i < 3; ++i) {
    s.answer(boxes.value(i), kEntryBox);
    if (i < 2) s.text(QStringLiteral("，"), names.value(6 + i));
  }
  s.text(QStringLiteral(")"));
  s.sup(QStringLiteral("T"), names.value(8));
}

// `lead` ("… 设有向量组 A："), alpha1, alpha2, alpha3 separated by "，",
// "和向量", beta (`cells`: three entries a vector, in that order), "，则",
// then the three cases on lines of their own, each "(k) 当", its box of
// `boxes`, "时，", beta and what then holds of it; `solution` (the button)
// ends the first case's line.
inline void representationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                                  const QStringList& boxes, const std::function<void()>& solution) {
  constexpr double kConditionBox = 2895;  // "a=-13/7 and b<>-11/5"
  s.text(lead);
  const char* const vectors[4] = {"\\alpha_1", "\\alpha_2", "\\alpha_3", "\\beta"};
  for (int j = 0; j < 4; ++j) {
    if (j == 3) s.text(QStringLiteral("和向量"));
    s.formula(QString::fromLatin1(vectors[j]) + QStringLiteral("="));
    s.grid(QString(), 3, 1, fx::BracketKind::Round, cells.mid(3 * j, 3));
    if (j < 2) s.text(QStringLiteral("，"));
  }
  s.text(QStringLiteral("，则"));
  const char* const cases[3] = {"不能由向量组 A 线性表示；", "能由向量组 A 线性表示，且表示式惟一；",
                                "能由向量组 A 线性表示，且表示式不惟一。"};
  for (int k = 0; k < 3; ++k) {
    s.line();
    s.text(QStringLiteral("(%1) 当").arg(k + 1));
    s.answer(boxes.value(k), kConditionBox);
    s.text(QStringLiteral("时，"));
    s.formula(QStringLiteral("\\beta"));
    s.text(QString::fromUtf8(cases[k]));
    if (k == 0) solution();
  }
}

// `lead` ("… 设　 A＝"), A (`cells` by rows) in round brackets, "，则" and
// `solution` (the button); then for n = 1, 2, 3 a line "(n) A 的特征值", the
// eigenvalue's box, "对应的全部特征向量是", k_n, the vector's three boxes in
// round brackets and "（k_n≠0）": eigenvalues and eigenvectors. `boxes` per
// line the eigenvalue's box, then the vector's. `names`: the lead, A's
// brackets, "，则", then per line the question, the words, k_n, the vector's
// brackets and the condition.
inline void eigenvectorProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                               const QStringList& boxes, const std::function<void()>& solution,
                               const QStringList& names = {}) {
  constexpr double kValueBox = 735;  // "-3"
  constexpr double kEntryBox = 975;  // "-3/4"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral("，则"), names.value(2));
  solution();
  for (int n = 0; n < 3; ++n) {
    const auto name = [&](int i) { return names.value(3 + 5 * n + i); };
    s.line();
    s.text(QStringLiteral("(%1) A 的特征值").arg(n + 1), name(0));
    s.answer(boxes.value(4 * n), kValueBox);
    s.text(QStringLiteral("对应的全部特征向量是"), name(1));
    s.formula(QStringLiteral("k_%1").arg(n + 1), name(2));
    s.boxGrid(name(3), 3, 1, fx::BracketKind::Round, boxes.mid(4 * n + 1, 3), kEntryBox);
    s.formula(QStringLiteral("（k_%1\\ne 0）").arg(n + 1), name(4));
  }
}

// `lead` ("… 设矩阵 A＝"), A (`aCells`, one of them "x") in round brackets,
// "与 B =", the diagonal matrix B (`bDiagonal`, one of them "y") in round
// brackets, "相似，则  x =", x's box, "， y =" and y's box: x and y from a
// similarity. `names`: the lead, A's brackets, "与 B =", B's brackets and
// the two texts before the boxes.
inline void similarPairStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                                 const QStringList& bDiagonal, const QString& xBox, const QString& yBox,
                                 const QStringList& names = {}) {
  constexpr double kValueBox = 735;  // "-3"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("与 B ="), names.value(2));
  QStringList diagonal;
  for (int k = 0; k < 9; ++k) diagonal << (k % 4 == 0 ? bDiagonal.value(k / 4) : QString());
  s.grid(names.value(3), 3, 3, fx::BracketKind::Round, diagonal);
  s.text(QStringLiteral("相似，则  x ="), names.value(4));
  s.answer(xBox, kValueBox);
  s.text(QStringLiteral("， y ="), names.value(5));
  s.answer(yBox, kValueBox);
}

// `lead` ("… 已知 P"), the raised "-1", "AP = B，其中", "A＝", A (`cells`) in
// round brackets, "，P 为可逆矩阵，B 为对角矩阵，" and `solution` (the
// button); then "则  P", "＝", P's boxes (`pBoxes` by rows), "，　B =" and
// B's diagonal boxes (`bBoxes`) on a 3x3, each in round brackets:
// diagonalising A. `names`: the lead, "-1", the four texts up to the line's
// end with A's brackets after "A＝", then "则  P", "＝", P's brackets,
// "，　B =" and B's brackets.
inline void diagonalisationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                                   const QStringList& pBoxes, const QStringList& bBoxes,
                                   const std::function<void()>& solution, const QStringList& names = {}) {
  constexpr double kValueBox = 735;  // "-3"
  constexpr double kEntryBox = 975;  // "-3/4"
  s.text(lead, names.value(0));
  s.sup(QStringLiteral("-1"), names.value(1));
  s.text(QStringLiteral("AP = B，其中"), names.value(2));
  s.text(QStringLiteral("A＝"), names.value(3));
  s.grid(names.value(4), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral("，P 为可逆矩阵，B 为对角矩阵，"), names.value(5));
  solution();
  s.line();
  s.text(QStringLiteral("则  P"), names.value(6));
  s.text(QStringLiteral("＝"), names.value(7));
  s.boxGrid(names.value(8), 3, 3, fx::BracketKind::Round, pBoxes, kEntryBox);
  s.text(QStringLiteral("，　B ="), names.value(9));
  QStringList diagonal;
  for (int k = 0; k < 9; ++k) diagonal << (k % 4 == 0 ? bBoxes.value(k / 4) : QString());
  fx::MatrixBox* b = s.boxGrid(names.value(10), 3, 3, fx::BracketKind::Round, diagonal, kValueBox);
  // Blank places off the diagonal keep B's rows level with P's.
  for (int k = 0; k < 9; ++k)
    if (k % 4 != 0) {
      auto* blank = new QWidget;
      blank->setFixedSize(twips::toPx(kValueBox), twips::toPx(s.style().boxHeight));
      b->setCellWidget(k / 3, k % 3, blank);
    }
}

// `lead` ("… 设 3 阶对称矩阵 A 的三个特征值为"), λ1 =, λ2 =, λ3 = each before
// its value, "，对应", "λ1, λ2", "的特征", and on the next line "向量依次为",
// p1 = and p2 = each before its column in round brackets, "，则　A =" and
// A's boxes in round brackets: a symmetric matrix from its eigenvalues and
// two eigenvectors. `params`: the eigenvalues, then p1 and p2 top to bottom.
// `names`: the lead, the three λ formulas, the two "，", "，对应", the
// "λ1, λ2" formula, "的特征", "向量依次为", the p1 formula, p1's brackets, the
// p2 formula, p2's brackets, "，则　A =" and A's brackets.
inline void symmetricMatrixStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                     const QStringList& aBoxes, const QStringList& names = {}) {
  constexpr double kEntryBox = 855;  // "-48"
  s.text(lead, names.value(0));
  for (int k = 0; k < 3; ++k) {
    s.formula(QStringLiteral("\\lambda_%1=").arg(k + 1), names.value(1 + k));
    s.param(params.value(k));
    if (k < 2) s.text(QStringLiteral("，"), names.value(4 + k));
  }
  s.text(QStringLiteral("，对应"), names.value(6));
  s.formula(QStringLiteral("\\lambda_1,\\,\\lambda_2"), names.value(7));
  s.text(QStringLiteral("的特征"), names.value(8));
  s.line();
  s.text(QStringLiteral("向量依次为"), names.value(9));
  s.formula(QStringLiteral("p_1="), names.value(10));
  s.grid(names.value(11), 3, 1, fx::BracketKind::Round, params.mid(3, 3));
  s.formula(QStringLiteral("，p_2="), names.value(12));
  s.grid(names.value(13), 3, 1, fx::BracketKind::Round, params.mid(6, 3));
  s.text(QStringLiteral("，则　A ="), names.value(14));
  s.boxGrid(names.value(15), 3, 3, fx::BracketKind::Round, aBoxes, kEntryBox);
}

// `lead` ("… 设　f ="), the form with the coefficient labels `coefficients`
// (of x², y², z², xz and yz) and the fixed "+ 2a" before xy, each letter
// close to its coefficient, then "为正定二次型，则 a 的范围是": the range of a
// positive definite form. `names`: the lead, the letters x, y, z, their
// raised 2s, "+ 2a", xy, xz, yz and the last text.
inline void positiveDefiniteStatement(shell::Sheet& s, const QString& lead, const QStringList& coefficients,
                                      const QStringList& names = {}) {
  // As in 13x² or 4xz (the labels before a letter keep a few pixels for a
  // slanted last letter).
  const auto letters = [&s](const QString& caption, const QString& name) {
    s.text(caption, name, -3);
  };
  s.text(lead, names.value(0));
  const char* const squares[3] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    s.param(coefficients.value(k));
    letters(QString::fromLatin1(squares[k]), names.value(1 + k));
    s.sup(QStringLiteral("2"), names.value(4 + k));
  }
  s.text(QStringLiteral("+ 2a"), names.value(7));
  letters(QStringLiteral("xy"), names.value(8));
  s.param(coefficients.value(3));
  letters(QStringLiteral("xz"), names.value(9));
  s.param(coefficients.value(4));
  letters(QStringLiteral("yz"), names.value(10));
  s.text(QStringLiteral("为正定二次型，则 a 的范围是"), names.value(11));
}

}  // namespace chapters
