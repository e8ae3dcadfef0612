/*
 * Composes problem texts on a shell::Sheet by appending captions, parameters, matrices and answer
 * boxes from left to right, so the order of calls is the reading order. The caller's `lead` opens
 * the sentence, and string lists supply the other pieces by position. Most lookups use value(),
 * which gives an empty string for a missing index, so the index arithmetic here is a contract with
 * the callers. Several texts stop where an answer is due, and what the caller appends next
 * completes them. Where a `solution` callback is taken, it runs in the middle of the layout, at
 * the spot it is called from.
 */
#include "chapters/statements.h"

#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "chapters/names.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"
#include "shell/testframe.h"

namespace chapters {

// Puts an invisible spacer on the sheet that, together with 0.35 of the font's pixel size, makes
// up gapTw. If the gap is 15 px and the font 20 px, the spacer is 15 - 7 = 8 px wide.
void roomBeforeBox(shell::Sheet& s, double gapTw) {
  // QFontInfo gives the pixel size even when the font was set in points, where QFont::pixelSize()
  // returns -1.
  const int boxGapPx = static_cast<int>(std::lround(0.35 * QFontInfo(s.textFont()).pixelSize()));
  auto* space = new QWidget(s.parent());
  // A gap smaller than the box gap gives a width of 0, not a negative one.
  space->resize(std::max(0, twips::toPx(gapTw) - boxGapPx), 1);
  s.put(space, shell::Sheet::Align::Baseline, 0);
}

// `cells` holds the three columns one after another, so the second vector takes elements 3 to 5.
// `grids` and `commas` are indexed directly and need at least three and two elements.
void threeVectors(shell::Sheet& s, const QStringList& grids, const QStringList& cells,
                  const QStringList& commas) {
  for (int j = 0; j < 3; ++j) {
    if (j > 0) s.text(QStringLiteral("，"), commas[j - 1]);
    s.formula(alpha(j + 1) + QStringLiteral("="));
    s.grid(grids[j], 3, 1, fx::BracketKind::Round, cells.mid(3 * j, 3));
  }
}

void termSignStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts) {
  s.text(lead);
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") 中"));
  // One factor is written for each subscript, so the length of the list sets the length of the
  // product.
  for (const QString& sub : subscripts) {
    s.text(QStringLiteral("a"));
    s.param(sub, shell::Sheet::Align::Sub);
  }
  s.text(QStringLiteral("前面的符号是"));
}

// The parameters are, in order, the order of A, the value of |A|, the factor and the exponent.
// With 3, 5, 2 and -1 the text gives a matrix of order 3 with |A| = 5 and asks for |2A^-1|.
void scaledInverseStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                            const QStringList& names) {
  using Align = shell::Sheet::Align;
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("阶方阵，且　｜A｜＝"), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("，则｜"), names.value(2));
  // The gaps of 0 and -3 keep the bar, the factor and A close together, so that they read as one
  // term.
  s.param(params.value(2), Align::Baseline, 0);
  s.text(QStringLiteral("A"), names.value(3), -3);
  s.param(params.value(3), Align::Super);
  s.text(QStringLiteral("｜＝"), names.value(4), 2);
}

// A, B and X are 2 by 2, and their lists run row by row. `names` follows the seven pieces in
// reading order, with the matrices at 1 and 3 and the answer grid at 6.
void matrixEquationStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                             const QStringList& bCells, const QStringList& xBoxes, double boxWidth,
                             const QStringList& names) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 2, 2, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("X＝"), names.value(2));
  s.grid(names.value(3), 2, 2, fx::BracketKind::Round, bCells);
  s.text(QStringLiteral("，则"), names.value(4));
  s.text(QStringLiteral("X ＝"), names.value(5));
  s.boxGrid(names.value(6), 2, 2, fx::BracketKind::Round, xBoxes, boxWidth);
}

// A negative gap that pulls a label towards the one before it and grows with the font: 16 px gives
// -1 - 2 = -3, and 24 px gives -1 - 3 = -4.
int joinGap(const shell::Sheet& s) {
  return -1 - static_cast<int>(std::ceil(0.1 * QFontInfo(s.textFont()).pixelSize()));
}

// For a phrase split over two labels, which would otherwise show a gap in the middle.
void joinedText(shell::Sheet& s, const QString& caption, const QString& name) {
  s.text(caption, name, joinGap(s));
}

// Parameters 1 to 3 are the source row, the factor and the target row: 1, 2 and 3 read as adding 2
// times row 1 to row 3. Parameter 4 has to be the whole phrase of the second operation, since no
// other text here says what is done to B.
void rankAfterOperationsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                  const QStringList& names) {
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

void solvabilityStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                          const QStringList& names) {
  s.text(lead, names.value(0));
  // sub() gets only its text here, so the name is set on the label it returns.
  s.sub(QStringLiteral("m*n"))->setObjectName(names.value(1));
  // Nothing is written between these two parameters, so they must bring any sign or relation
  // themselves.
  s.param(params.value(0));
  s.param(params.value(1));
  joinedText(s, QStringLiteral("的充分必要条件是"), names.value(2));
}

// The first two parameters complete R(A) and R(B) in the sentence; the last one is the entire
// conclusion, relation sign included.
void rankBoundStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                        const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("， R(B) = "), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("， 则"), names.value(2));
  s.param(params.value(2));
}

// The parameters are the size of A and its rank. The dimension asked for is the number of columns
// less the rank, so a 4 by 6 matrix of rank 2 gives 6 - 2 = 4.
void solutionSpaceStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                            const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵且 R(A) = "), names.value(1));
  s.param(params.value(1));
  s.text(QStringLiteral("，则 Ax = 0 的解空间的维数是"), names.value(2));
}

void matrixPolynomialStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                               const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("，则 |A"), names.value(1));
  // The exponent starts as an empty superscript named params[1]; its text has to be set through
  // that name.
  s.sup(QString(), params.value(1));
  // No plus is written before A or E, so these coefficients must carry their own signs.
  s.param(params.value(2));
  s.text(QStringLiteral("A"), names.value(2));
  s.param(params.value(3));
  s.text(QStringLiteral("E"), names.value(3));
  s.text(QStringLiteral("| ="), names.value(4));
}

// Writes the six terms in the order x², y², z², xy, xz, yz, and the coefficients must come in that
// order. No plus is put between terms, so a positive coefficient after the first needs its own
// sign.
void quadraticFormTerms(shell::Sheet& s, const QStringList& coefficients, const QStringList& letterNames,
                        const QStringList& squareNames) {
  static const char* const kLetters[] = {"x", "y", "z", "xy", "xz", "yz"};
  for (int t = 0; t < 6; ++t) {
    s.param(coefficients.value(t));
    s.text(QString::fromLatin1(kLetters[t]), letterNames.value(t));
    // The first three letters are squares; the mixed terms take no exponent, so `squareNames`
    // needs only three elements.
    if (t < 3) s.sup(QStringLiteral("2"), squareNames.value(t));
  }
}

void cofactorSumStatement(shell::Sheet& s, const QString& lead, const QStringList& subscripts,
                          const QStringList& names) {
  // Elements of the matrix and cofactors alternate, so even subscripts belong to a and odd ones to
  // A. The list 11, 11, 12, 12, 13, 13 gives a11A11 + a12A12 + a13A13, the expansion along row 1.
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

void homogeneousSystemStatement(shell::Sheet& s, const QString& lead, const QStringList& equations) {
  s.text(lead);
  s.grid(QString(), 3, 1, false, equations);
  s.text(QStringLiteral("有非零解"));
}

// Both factors on the right are parameters, each followed by its exponent, so the statement can be
// a true or a false law. With -1, B, -1, A, -1 it reads (AB)^-1 = B^-1 A^-1.
void productLawStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                         const QStringList& names) {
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

// The two parameters are the sizes of A and B. They decide the truth of the claim: for 2 by 3 and
// 3 by 2 the product is square, but |A| and |B| do not exist.
void productDeterminantStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                 const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵，"), names.value(1));
  s.text(QStringLiteral("矩阵 B 是"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("矩阵，则  |AB|=|A||B|"), names.value(3));
}

// The parameters are the size, the rank and the order of the minors. The claim holds when the
// order exceeds the rank: with rank 2 all minors of order 3 vanish, but some minor of order 2 does
// not.
void vanishingMinorsStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0));
  s.text(QStringLiteral("矩阵，"), names.value(1));
  joinedText(s, QStringLiteral("且 A 的秩 R(A)＝"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("，则 A 的所有"), names.value(3));
  s.param(params.value(2));
  s.text(QStringLiteral("阶子式均为零"), names.value(4));
}

void nonZeroSolutionStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& names) {
  s.text(lead, names.value(0));
  s.param(params.value(0), shell::Sheet::Align::Sub);
  s.text(QStringLiteral("x = 0 有非零解，"), names.value(1));
  s.text(QStringLiteral("，则 R(A)"), names.value(2));
  // The text stops at R(A), so this parameter must supply the relation as well as the bound.
  s.param(params.value(1));
}

// Greys or frees the listed boxes whenever the text of the box `count` changes. That box must
// already be on the sheet; the others are looked up at each change, so they may be added later.
// Nothing is greyed by the call itself, so the first state lasts until the first change.
void greyByCount(shell::Sheet& s, const QString& count, const QStringList& boxes,
                 const std::function<bool(const std::string& text, int k)>& greyed) {
  vb::TextBox* counted = s.box(count);
  // The list and the predicate are copied because the handler outlives this call. The sheet is
  // held by reference and must live as long as the counted box, whose destruction ends the
  // connection.
  QObject::connect(counted, &QLineEdit::textChanged, counted, [&s, boxes, greyed](const QString& text) {
    const std::string typed = text.toStdString();
    // k is the position in `boxes`, so the predicate can free the first few boxes and grey the
    // rest.
    for (int k = 0; k < boxes.size(); ++k) shell::SheetWindow::setBoxGreyed(s.box(boxes[k]), greyed(typed, k));
    s.testWindow().update();
  });
}

void inverseStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                      const QStringList& boxes, double boxWidth, const QStringList& names) {
  s.text(lead, names.value(0));
  s.grid(QString(), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　A"), names.value(1));
  s.sup(QStringLiteral("－1"), names.value(2), -3);
  s.text(QStringLiteral("＝"), names.value(3));
  s.boxGrid(QString(), 3, 3, fx::BracketKind::Round, boxes, boxWidth);
}

// The relation rearranges to A(B - E) = B, so A = B(B - E)^-1. The entries given for B must
// therefore leave B - E invertible.
void matrixRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                             const QStringList& boxes, double boxWidth, const QStringList& names) {
  s.text(lead, names.value(0));
  s.text(QStringLiteral("AB－B＝A"), names.value(1));
  s.text(QStringLiteral("，其中"), names.value(2));
  s.text(QStringLiteral("B＝"), names.value(3));
  s.grid(QString(), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　　 A"), names.value(4));
  s.text(QStringLiteral("＝"), names.value(5));
  s.boxGrid(QString(), 3, 3, fx::BracketKind::Round, boxes, boxWidth);
}

void quadraticRelationStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                                const QStringList& names) {
  s.text(lead, names.value(0));
  s.sup(QStringLiteral("2"), names.value(1), -3);
  // Parameter 0 follows the square directly and must hold the rest of the relation, signs and
  // right side included. Parameter 1 is the matrix asked about, such as A + 2E.
  s.param(params.value(0));
  s.text(QStringLiteral("，其中 E 为单位矩阵。问矩阵"), names.value(2));
  s.param(params.value(1));
  s.text(QStringLiteral("是否可逆"), names.value(3));
}

// Row operations keep the shape, so the answer grid is 3 by 4 like the given matrix, and both
// lists run row by row.
void reducedFormStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                          const QStringList& boxes, double boxWidth, const QStringList& names) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 4, fx::BracketKind::Round, cells);
  s.text(QStringLiteral("，则 A 的行最简形矩阵是"), names.value(2));
  s.boxGrid(names.value(3), 3, 4, fx::BracketKind::Round, boxes, boxWidth);
}

void matrixRankStatement(shell::Sheet& s, const QString& lead, const QStringList& cells,
                         const QStringList& names) {
  s.text(lead, names.value(0));
  s.grid(names.value(1), 4, 5, fx::BracketKind::Round, cells);
  s.text(QStringLiteral(",则　R(A) = "), names.value(2));
}

// X has the shape of B, 3 by 2, because A is 3 by 3; `xBoxes` thus takes six names, row by row.
void matrixEquation3Statement(shell::Sheet& s, const QStringList& aCells, const QStringList& bCells,
                              const QStringList& xBoxes, double boxWidth, const QStringList& names) {
  s.text(QStringLiteral("设  AX = B，A ="), names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("，B ="), names.value(2));
  s.grid(names.value(3), 3, 2, fx::BracketKind::Round, bCells);
  s.text(QStringLiteral("，则　X ="), names.value(4));
  s.boxGrid(names.value(5), 3, 2, fx::BracketKind::Round, xBoxes, boxWidth);
}

// Writes the solution as C1 times a column, plus C2 times a column, plus a particular solution.
// The twelve boxes are taken four to a column, from top to bottom.
void generalSolutionStatement(shell::Sheet& s, const QStringList& equations, const QStringList& boxes,
                              double boxWidth, const QStringList& variables,
                              const QStringList& names) {
  using fx::BracketKind;
  s.text(QStringLiteral("方程组"), names.value(0));
  s.grid(names.value(1), 3, 1, BracketKind::Brace, equations);
  s.text(QStringLiteral("的通解是"), names.value(2));
  s.line();
  // The column is padded to four cells when fewer variables are given. The letters are then
  // written into the cells directly, which relies on the grid building them as MathLabel.
  QStringList cells = variables;
  while (cells.size() < 4) cells << QString();
  fx::MatrixBox* column = s.grid(names.value(3), 4, 1, BracketKind::Round, cells);
  const char* const letters[4] = {"x", "y", "z", "w"};
  for (int i = 0; i < 4; ++i) {
    auto* cell = qobject_cast<shell::MathLabel*>(column->cell(i, 0));
    cell->setText(QString::fromLatin1(letters[i]));
  }
  const char* const terms[3] = {"＝ C", "+ C", "+"};
  for (int v = 0; v < 3; ++v) {
    s.text(QString::fromUtf8(terms[v]), names.value(4 + 3 * v));
    if (v < 2) s.sub(QString::number(v + 1))->setObjectName(names.value(5 + 3 * v));
    // The last column has no constant and so no subscript, which shifts its name: the box grids
    // use names 6, 9 and 11, and the texts 4, 7 and 10.
    s.boxGrid(names.value(v < 2 ? 6 + 3 * v : 11), 4, 1, BracketKind::Round, boxes.mid(4 * v, 4), boxWidth);
  }
}

// Uses 32 boxes: 0 for the rank, 1 to 4 for the columns of the independent set, then nine for each
// of three lines expressing another column. `names` has the fixed texts and the matrix at 0 to 11
// and the alphas from 12 to 30.
void columnRankProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                       const QStringList& boxes, const std::function<void()>& solution,
                       const QString& columnsMarkup, const QStringList& names) {
  constexpr double kRankBox = 615;
  constexpr double kIndexBox = 420;  // the subscript of an alpha: 1..5
  constexpr double kCoefBox = 855;   // a coefficient such as "-11/4"
  constexpr double kTermGap = 240;
  s.text(lead, names.value(0));
  s.grid(names.value(1), 4, 5, fx::BracketKind::Round, cells);
  if (!columnsMarkup.isEmpty()) s.formula(columnsMarkup);
  s.text(QStringLiteral("，则 A 的列向量组的秩是"), names.value(2));
  s.answer(boxes.value(0), kRankBox);
  // Runs before the new line is begun, so whatever it adds to the sheet stands beside the rank
  // box.
  solution();
  s.line();
  // Hides chapters::alpha in this function. Its argument is only an offset into `names`; the
  // subscript is typed by the student in the box that follows.
  const auto alpha = [&](int i) { s.formula(QStringLiteral("\\alpha"), names.value(12 + i)); };
  s.text(QStringLiteral("一个最大无关组是"), names.value(3));
  for (int t = 1; t <= 4; ++t) {
    alpha(t - 1);
    s.answer(boxes.value(t), kIndexBox);
    s.text(QStringLiteral("，"), names.value(3 + t));
  }
  s.text(QStringLiteral("其余列向量用最大无关组线性表示的表示式为"), names.value(8));
  for (int e = 1; e <= 3; ++e) {
    // The three lines start at boxes 5, 14 and 23.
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

// Box 0 takes the number of basis vectors, and boxes 1 to 16 fill four columns of four: three for
// basis vectors and the last for a particular solution.
void solutionBasisProblem(shell::Sheet& s, const QString& lead, const QStringList& equations,
                          const QStringList& boxes, const std::function<void()>& solution,
                          const QStringList& names) {
  constexpr double kCountBox = 615;
  constexpr double kEntryBox = 975;  // "-11/14"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 1, fx::BracketKind::Brace, equations);
  // Called while the line of the equations is still open, so its additions stand beside them.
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
    // Column k starts at box 1 + 4k, so the particular solution has boxes 13 to 16. The grids are
    // named from 5 and the texts between them from 9.
    s.boxGrid(names.value(5 + k), 4, 1, fx::BracketKind::Round, boxes.mid(1 + 4 * k, 4), kEntryBox);
    if (k < 3) s.text(QString::fromUtf8(after[k]), names.value(9 + k));
  }
}

// `cells` holds four columns of three: the basis vectors in 0 to 8 and beta in 9 to 11. Their
// grids take names 9 to 12, after those of the texts.
void coordinatesProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                        const QStringList& boxes, const std::function<void()>& solution,
                        const QStringList& names) {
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
  // The coordinates are typed in a row but form a column vector, hence the transpose sign.
  s.sup(QStringLiteral("T"), names.value(8));
}

void representationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                           const QStringList& boxes, const std::function<void()>& solution) {
  constexpr double kConditionBox = 2895;  // "a=-13/7 and b<>-11/5"
  s.text(lead);
  const char* const vectors[4] = {"\\alpha_1", "\\alpha_2", "\\alpha_3", "\\beta"};
  for (int j = 0; j < 4; ++j) {
    if (j == 3) s.text(QStringLiteral("和向量"));
    s.formula(QString::fromLatin1(vectors[j]) + QStringLiteral("="));
    s.grid(QString(), 3, 1, fx::BracketKind::Round, cells.mid(3 * j, 3));
    // Commas stand only after the first two vectors; the words before beta separate it from the
    // third.
    if (j < 2) s.text(QStringLiteral("，"));
  }
  s.text(QStringLiteral("，则"));
  // The order of the cases fixes the meaning of the boxes: box 0 takes the condition for no
  // representation, box 1 for a unique one and box 2 for more than one.
  const char* const cases[3] = {"不能由向量组 A 线性表示；", "能由向量组 A 线性表示，且表示式惟一；",
                                "能由向量组 A 线性表示，且表示式不惟一。"};
  for (int k = 0; k < 3; ++k) {
    s.line();
    s.text(QStringLiteral("(%1) 当").arg(k + 1));
    s.answer(boxes.value(k), kConditionBox);
    s.text(QStringLiteral("时，"));
    s.formula(QStringLiteral("\\beta"));
    s.text(QString::fromUtf8(cases[k]));
    // Called once, at the end of the first case, before the next line begins.
    if (k == 0) solution();
  }
}

// Each eigenvalue takes four boxes, the value and then its vector from top to bottom: the third
// uses box 8 and boxes 9 to 11.
void eigenvectorProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                        const QStringList& boxes, const std::function<void()>& solution,
                        const QStringList& names) {
  constexpr double kValueBox = 735;  // "-3"
  constexpr double kEntryBox = 975;  // "-3/4"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, cells);
  s.text(QStringLiteral("，则"), names.value(2));
  solution();
  for (int n = 0; n < 3; ++n) {
    // Five names belong to each eigenvalue after the three of the opening, so the third has names
    // 13 to 17.
    const auto name = [&](int i) { return names.value(3 + 5 * n + i); };
    s.line();
    s.text(QStringLiteral("(%1) A 的特征值").arg(n + 1), name(0));
    s.answer(boxes.value(4 * n), kValueBox);
    s.text(QStringLiteral("对应的全部特征向量是"), name(1));
    s.formula(QStringLiteral("k_%1").arg(n + 1), name(2));
    s.boxGrid(name(3), 3, 1, fx::BracketKind::Round, boxes.mid(4 * n + 1, 3), kEntryBox);
    // The zero vector is not an eigenvector, so k = 0 must be ruled out.
    s.formula(QStringLiteral("（k_%1\\ne 0）").arg(n + 1), name(4));
  }
}

// Similar matrices have the same trace and determinant, which gives two conditions for the two
// unknowns x and y.
void similarPairStatement(shell::Sheet& s, const QString& lead, const QStringList& aCells,
                          const QStringList& bDiagonal, const QString& xBox, const QString& yBox,
                          const QStringList& names) {
  constexpr double kValueBox = 735;  // "-3"
  s.text(lead, names.value(0));
  s.grid(names.value(1), 3, 3, fx::BracketKind::Round, aCells);
  s.text(QStringLiteral("与 B ="), names.value(2));
  QStringList diagonal;
  // Places 0, 4 and 8 of the 3 by 3 grid take diagonal elements 0, 1 and 2; the other places stay
  // empty.
  for (int k = 0; k < 9; ++k) diagonal << (k % 4 == 0 ? bDiagonal.value(k / 4) : QString());
  s.grid(names.value(3), 3, 3, fx::BracketKind::Round, diagonal);
  s.text(QStringLiteral("相似，则  x ="), names.value(4));
  s.answer(xBox, kValueBox);
  s.text(QStringLiteral("， y ="), names.value(5));
  s.answer(yBox, kValueBox);
}

// P has nine boxes, row by row, but B only three, for its diagonal. Column j of P must be an
// eigenvector for diagonal element j of B, so the two answers depend on each other's order.
void diagonalisationProblem(shell::Sheet& s, const QString& lead, const QStringList& cells,
                            const QStringList& pBoxes, const QStringList& bBoxes,
                            const std::function<void()>& solution, const QStringList& names) {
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
      // A blank is as large as an answer box, so a column or row keeps its size wherever its one
      // real box stands.
      blank->setFixedSize(twips::toPx(kValueBox), twips::toPx(s.style().boxHeight));
      // k runs row by row: k = 5 is row 1, column 2.
      b->setCellWidget(k / 3, k % 3, blank);
    }
}

// Parameters 0 to 2 are the eigenvalues, 3 to 5 the vector p1 and 6 to 8 the vector p2. No third
// vector is given: A is symmetric, so when the third eigenvalue differs from the others, its
// eigenvector is orthogonal to both.
void symmetricMatrixStatement(shell::Sheet& s, const QString& lead, const QStringList& params,
                              const QStringList& aBoxes, const QStringList& names) {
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

void positiveDefiniteStatement(shell::Sheet& s, const QString& lead, const QStringList& coefficients,
                               const QStringList& names) {
  // As in 13x² or 4xz (the labels before a letter keep a few pixels for a
  // slanted last letter).
  const auto letters = [&s](const QString& caption, const QString& name) {
    s.text(caption, name, -3);
  };
  s.text(lead, names.value(0));
  const char* const squares[3] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    // The five coefficients are those of x², y², z², xz and yz. Apart from the one before 2a no
    // plus is written, so the later coefficients must bring their signs.
    s.param(coefficients.value(k));
    letters(QString::fromLatin1(squares[k]), names.value(1 + k));
    s.sup(QStringLiteral("2"), names.value(4 + k));
  }
  // The xy term is fixed as 2a, so the entry of the form's symmetric matrix is a itself.
  s.text(QStringLiteral("+ 2a"), names.value(7));
  letters(QStringLiteral("xy"), names.value(8));
  s.param(coefficients.value(3));
  letters(QStringLiteral("xz"), names.value(9));
  s.param(coefficients.value(4));
  letters(QStringLiteral("yz"), names.value(10));
  s.text(QStringLiteral("为正定二次型，则 a 的范围是"), names.value(11));
}

}  // namespace chapters
