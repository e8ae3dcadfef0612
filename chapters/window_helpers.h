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
#include "platform/twips.h"
#include "shell/sheet.h"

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
  const auto tight = [&s](const QString& caption, const QString& name, int gapPx) {
    s.put(shell::makeMath(s.parent(), name, caption, s.textFont()), Align::Baseline, gapPx);
  };
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("阶方阵，且　｜A｜＝"), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("，则｜"), names.value(2));
  s.param(params.value(2), Align::Baseline, 0);
  tight(QStringLiteral("A"), names.value(3), -3);
  s.param(params.value(3), Align::Super);
  tight(QStringLiteral("｜＝"), names.value(4), 2);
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
  s.put(shell::makeMath(s.parent(), name, caption, s.textFont()), shell::Sheet::Align::Baseline, joinGap(s));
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
  s.put(shell::makeMath(s.parent(), names.value(2), QStringLiteral("＝"), s.textFont()), Align::Baseline, 2);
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

// Adds the "解　答" button of the problem a test sheet sets in frame k; the
// sheet's builders take it from their test window.
using SolutionButton = std::function<void(int k)>;

// Client height of a window whose content is `content` twips tall: at most
// what the screen holds; the scroll bar reaches the rest.
inline double clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

}  // namespace chapters
