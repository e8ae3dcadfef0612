#pragma once
// The pieces of the sheets that more than one test sets alike, each on the
// sheet's current line and on: the statements a chapter sheet and the
// comprehensive sheet share, the computation problems with their boxes, and
// the few helpers they are made of.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "shell/sheet.h"

namespace chapters {

// Holds the next answer box `gapTw` right of the statement's end (a drawn
// statement of any length): the box itself keeps the distance the sheet
// gives a box after words, so the spacer takes the rest.
void roomBeforeBox(shell::Sheet& s, double gapTw);

// "α₁ = (…)，α₂ = (…)，α₃ = (…)" on a sheet's line: three 3-vectors as
// columns of parameter labels (`cells`, α₁'s three first) in the grids
// `grids`, with the fixed commas `commas` between them.
void threeVectors(shell::Sheet& s, const QStringList& grids, const QStringList& cells,
                  const QStringList& commas);

// Statements that a chapter sheet and the comprehensive sheet both set, each
// after its `lead` text (a chapter writes its problem number into it); the
// parameter labels go under the names given, the fixed texts under `names`
// where a sheet names them (none: unnamed).

// `lead` ("… det(a"), subscript "ij", ") 中", a with each of `subscripts`,
// "前面的符号是": the sign of a term of a 3rd-order determinant.
void termSignStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts);

// `lead`, n, "阶方阵，且　｜A｜＝", |A|, "，则｜", k, "A", the superscript raised,
// "｜＝": |kA⁻¹| or |kA*|. `params` are n, |A|, k and the superscript;
// `names` the lead and the four texts after it.
void scaledInverseStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                            const QStringList& names = {});

// `lead`, A, "X＝", B, "，则", "X ＝" and X's boxes, 2x2 matrices in round
// brackets: AX = B. `names`: the lead, A's brackets, "X＝", B's brackets,
// "，则", "X ＝", X's brackets.
void matrixEquationStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                             const QStringList& bCells, const QStringList& xBoxes, double boxWidth,
                             const QStringList& names = {});

// The gap (px) that runs a piece on from the one before it: a label keeps a
// little room right of its text, and the gap takes it back.
int joinGap(const shell::Sheet& s);

// A fixed text run on so: drawn words read as one sentence.
void joinedText(shell::Sheet& s, const QString& caption, const QString& name = QString());

// `lead` ("… R(A) = "), r, "，将 A 的第", p, "行的", s, "倍加到第", q,
// "行上去得到矩阵 B，再将 B 的", and on the next line the column operation
// and "得到矩阵 C ，则 R(C) = ": the rank after a row and a column operation.
// `params` are r, p, s, q and the column operation; `names` the lead and the
// six texts after it.
void rankAfterOperationsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                  const QStringList& names = {});

// `lead` ("… 线性方程组 A"), the subscript "m*n", the right-hand side and the
// property (`params`), "的充分必要条件是": the condition of solvability.
// `names` the lead, the subscript and the last text.
void solvabilityStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                          const QStringList& names = {});

// `lead` ("… R(A) = "), R(A), "， R(B) = ", R(B), "， 则" and the bounded
// expression (`params`): the bound of a rank. `names` the lead and the two
// texts after it.
void rankBoundStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                        const QStringList& names = {});

// `lead` ("… A 是"), the shape m*n, "矩阵且 R(A) = ", the rank (`params`),
// "，则 Ax = 0 的解空间的维数是": the dimension of a solution space. `names`
// the lead and the two texts after it.
void solutionSpaceStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                            const QStringList& names = {});

// `lead` ("… 三个特征值为"), the eigenvalues, "，则 |A", the exponent raised,
// a, "A", b, "E", "| =": |f(A)| from the eigenvalues. `params` are the
// eigenvalues, the exponent, a and b; `names` the lead and the five texts
// after it.
void matrixPolynomialStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                               const QStringList& names = {});

// The six terms of a quadratic form in x, y, z: each coefficient label of
// `coefficients` (x², y², z², xy, xz, yz) before its letters, the squares
// with a raised 2; the letters and the 2s under `letterNames` and
// `squareNames` where a sheet names them.
void quadraticFormTerms(shell::Sheet& s, const QStringList& coefficients, const QStringList& letterNames = {},
                        const QStringList& squareNames = {});

// `lead` ("… det(a"), subscript "ij", ") = 1，则", a and A with the six
// `subscripts` (a_r1, A_s1, a_r2, A_s2, a_r3, A_s3), "= 1": a row times the
// cofactors of a row. `names` the lead and "= 1".
void cofactorSumStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts,
                          const QStringList& names = {});

// `lead` ("… 齐次线性方程组"), the three `equations` under a brace, "有非零解".
void homogeneousSystemStatement(shell::Sheet& s, const QString& lead, const QStringList& equations);

// `lead` ("… 则"), "(AB)" with its superscript, "＝", then two letters each
// with its superscript: (AB)ᵉ = XᵉYᵉ. `params` the superscript of (AB), X,
// its superscript, Y, its superscript; `names` the lead, "(AB)" and "＝".
void productLawStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                         const QStringList& names = {});

// `lead` ("… A 是"), A's size, "矩阵，", "矩阵 B 是", B's size (`params`),
// "矩阵，则  |AB|=|A||B|". `names` the lead and the three texts after it.
void productDeterminantStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                 const QStringList& names = {});

// `lead` ("… A 是"), the size, "矩阵，" and run on "且 A 的秩 R(A)＝", the
// rank, "，则 A 的所有", the order, "阶子式均为零" (`params` the size, the
// rank and the order): the minors of a matrix of given rank. `names` the
// lead and the four texts after it.
void vanishingMinorsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& names = {});

// `lead` ("… 线性方程组 A"), the size as a subscript, "x = 0 有非零解，",
// "，则 R(A)" and the relation (`params` the size and the relation): the rank
// of a system with non-zero solutions. `names` the lead and the two texts.
void nonZeroSolutionStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& names = {});

// The boxes a count typed into box `count` leaves without use, greyed and
// out of reach: each time its text changes, box k of `boxes` is greyed where
// greyed(text, k) says so and made white again where not.
void greyByCount(shell::Sheet& s, const QString& count, const QStringList& boxes,
                 const std::function<bool(const std::string& text, int k)>& greyed);

// `lead` ("… 已知 A＝"), A, ",则　A", the raised "－1", "＝" and the boxes
// of A⁻¹, 3x3 matrices in round brackets: the inverse of a matrix. `names`
// the lead and the three texts after it (a named "－1" is kept like a
// parameter).
void inverseStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                      const QStringList& boxes, double boxWidth, const QStringList& names = {});

// `lead` ("… 已知方阵 A、B 满足"), "AB－B＝A", "，其中", "B＝", B, ",则　　 A",
// "＝" and the boxes of A, 3x3 matrices in round brackets: A from AB − B = A.
// `names` the lead and the six texts after it.
void matrixRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                             const QStringList& boxes, double boxWidth, const QStringList& names = {});

// `lead` ("… 设方阵 A 满足　A"), the raised "2", the rest of the relation
// A² + sA + tE = O, "，其中 E 为单位矩阵。问矩阵", the matrix A + pE and
// "是否可逆" (`params` the relation and the matrix): whether A + pE is
// invertible. `names` the lead, "2" and the two texts after it.
void quadraticRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                const QStringList& names = {});

// `lead` ("… 已知 A＝"), A as a 3x4 grid of `cells`, "，则 A 的行最简形矩阵是"
// and a 3x4 grid of `boxes`: the reduced row echelon form. `names` the lead,
// A's brackets, the text and the boxes' brackets.
void reducedFormStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                          const QStringList& boxes, double boxWidth, const QStringList& names = {});

// `lead` ("… 已知 A＝"), A as a 4x5 grid of `cells`, ",则　R(A) = ": the rank
// of a matrix, its box left to the caller. `names` the lead, A's brackets
// and the last text.
void matrixRankStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                         const QStringList& names = {});

// "设  AX = B，A =", A (3x3, `aCells`), "，B =", B (3x2, `bCells`), "，则　X ="
// and X's 3x2 grid of `xBoxes`, in round brackets: AX = B. `names` the four
// texts' and the three brackets' in the order they stand.
void matrixEquation3Statement(shell::Sheet& s, const QStringList& aCells, const QStringList& bCells,
                              const QStringList& xBoxes, double boxWidth, const QStringList& names = {});

// "方程组", the three `equations` under a brace, "的通解是", and on the next
// line the general solution: the column x, y, z, w (its cells named
// `variables` where a sheet names them), "＝ C" with "1" and the first four
// of `boxes`, "+ C" with "2" and the next four, "+" and the last four, each
// column in round brackets. `names`, in the order they stand: "方程组", the
// brace, "的通解是", the variables' brackets, "＝ C", "1", the first boxes'
// brackets, "+ C", "2", the second's, "+", the third's.
void generalSolutionStatement(shell::Sheet& s, const QStringList& equations, const QStringList& boxes,
                              double boxWidth, const QStringList& variables = {},
                              const QStringList& names = {});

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
void columnRankProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                       const QStringList& boxes, const std::function<void()>& solution,
                       const QString& columnsMarkup = QString(), const QStringList& names = {});

// `lead` ("… 设有线性方程组"), the three `equations` under a brace and
// `solution` (the button); "则它对应的齐次线性方程组的基础解系由", the count
// box, "个向量" and run on "构成，一个基础解系是"; then three basis vectors
// separated by "，" and, after "，它的一个特解是", the particular solution,
// each a column of four boxes in round brackets. `boxes`: the count, then the
// sixteen boxes of the four columns. `names`: the lead, the brace, the three
// texts of the count's line, the four columns' brackets, the three texts
// between them.
void solutionBasisProblem(shell::Sheet& s, const QString& lead, const QStringList& equations,
                          const QStringList& boxes, const std::function<void()>& solution,
                          const QStringList& names = {});

// `lead` ("… 设"), alpha1, alpha2, alpha3 = the columns of `cells` (three
// entries each) separated by "，", "是", R^3, "的一个基，则向量", beta = the
// last three cells and `solution` (the button); then "在该基下的坐标是" and the
// three `boxes` between brackets, separated by "，", with a raised "T": the
// coordinates in a basis. `names`: the lead, the two commas between the
// vectors, "是", "的一个基，则向量", "在该基下的坐标是", the two commas between
// the boxes, "T", then the four vectors' brackets.
void coordinatesProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                        const QStringList& boxes, const std::function<void()>& solution,
                        const QStringList& names = {});

// `lead` ("… 设有向量组 A："), alpha1, alpha2, alpha3 separated by "，",
// "和向量", beta (`cells`: three entries a vector, in that order), "，则",
// then the three cases on lines of their own, each "(k) 当", its box of
// `boxes`, "时，", beta and what then holds of it; `solution` (the button)
// ends the first case's line.
void representationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                           const QStringList& boxes, const std::function<void()>& solution);

// `lead` ("… 设　 A＝"), A (`cells` by rows) in round brackets, "，则" and
// `solution` (the button); then for n = 1, 2, 3 a line "(n) A 的特征值", the
// eigenvalue's box, "对应的全部特征向量是", k_n, the vector's three boxes in
// round brackets and "（k_n≠0）": eigenvalues and eigenvectors. `boxes` per
// line the eigenvalue's box, then the vector's. `names`: the lead, A's
// brackets, "，则", then per line the question, the words, k_n, the vector's
// brackets and the condition.
void eigenvectorProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                        const QStringList& boxes, const std::function<void()>& solution,
                        const QStringList& names = {});

// `lead` ("… 设矩阵 A＝"), A (`aCells`, one of them "x") in round brackets,
// "与 B =", the diagonal matrix B (`bDiagonal`, one of them "y") in round
// brackets, "相似，则  x =", x's box, "， y =" and y's box: x and y from a
// similarity. `names`: the lead, A's brackets, "与 B =", B's brackets and
// the two texts before the boxes.
void similarPairStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                          const QStringList& bDiagonal, const QString& xBox, const QString& yBox,
                          const QStringList& names = {});

// `lead` ("… 已知 P"), the raised "-1", "AP = B，其中", "A＝", A (`cells`) in
// round brackets, "，P 为可逆矩阵，B 为对角矩阵，" and `solution` (the
// button); then "则  P", "＝", P's boxes (`pBoxes` by rows), "，　B =" and
// B's diagonal boxes (`bBoxes`) on a 3x3, each in round brackets:
// diagonalising A. `names`: the lead, "-1", the four texts up to the line's
// end with A's brackets after "A＝", then "则  P", "＝", P's brackets,
// "，　B =" and B's brackets.
void diagonalisationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                            const QStringList& pBoxes, const QStringList& bBoxes,
                            const std::function<void()>& solution, const QStringList& names = {});

// `lead` ("… 设 3 阶对称矩阵 A 的三个特征值为"), λ1 =, λ2 =, λ3 = each before
// its value, "，对应", "λ1, λ2", "的特征", and on the next line "向量依次为",
// p1 = and p2 = each before its column in round brackets, "，则　A =" and
// A's boxes in round brackets: a symmetric matrix from its eigenvalues and
// two eigenvectors. `params`: the eigenvalues, then p1 and p2 top to bottom.
// `names`: the lead, the three λ formulas, the two "，", "，对应", the
// "λ1, λ2" formula, "的特征", "向量依次为", the p1 formula, p1's brackets, the
// p2 formula, p2's brackets, "，则　A =" and A's brackets.
void symmetricMatrixStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& aBoxes, const QStringList& names = {});

// `lead` ("… 设　f ="), the form with the coefficient labels `coefficients`
// (of x², y², z², xz and yz) and the fixed "+ 2a" before xy, each letter
// close to its coefficient, then "为正定二次型，则 a 的范围是": the range of a
// positive definite form. `names`: the lead, the letters x, y, z, their
// raised 2s, "+ 2a", xy, xz, yz and the last text.
void positiveDefiniteStatement(shell::Sheet& s, const QString& lead, const QStringList& coefficients,
                               const QStringList& names = {});

}  // namespace chapters
