#pragma once
// Pieces of the question sheet: labels whose captions are drawn as formulas,
// and the placing of a statement's pieces on one line, lined up on a common
// baseline the way a typeset exam paper is.
#include <QFont>
#include <QString>
#include <vector>

#include "platform/controls.h"
#include "platform/formula/formula_fwd.h"
#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_view.h"

namespace shell {

// A label whose caption is typeset like a formula: Latin letters italic, "-"
// as a minus sign, operators spaced. The caption itself stays the exact text
// (what the windows read and write); only the drawing differs. A caption of
// Chinese, digits and blanks only, which a formula sets as it is, is measured
// and drawn as plain text: the same pixels for far less work.
class MathLabel : public vb::Label {
  Q_OBJECT
 public:
  explicit MathLabel(const QString& caption, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // Pixels from the top to the baseline.
  int baseline() const;
  // Draw the caption without its leading and trailing blanks (numbers that
  // the generators write blank-led; the line spaces them instead).
  void setTrimmedDisplay(bool on) { trimmed_ = on; }
  bool trimmedDisplay() const { return trimmed_; }
  // Whether the caption as shown is drawn as plain text rather than typeset.
  bool plainText() const { return shape().plain; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // The caption as shown, measured for the label's font: its width and its
  // ink around the baseline (none beyond the font's own line when plain).
  struct Shape {
    QString text;
    QFont font;
    bool valid = false;
    bool plain = false;
    qreal width = 0, ascent = 0, descent = 0;
    fx::Box box;  // when typeset
    // What the label measures, drawn from its font: a sheet asks again at
    // every layout.
    int baseline = 0;
    QSize hint;
  };
  const Shape& shape() const;
  QString shown() const;
  QColor ink() const { return palette().color(QPalette::WindowText); }
  bool trimmed_ = false;
  mutable Shape shape_;
};

// A section heading of a sheet: a label sized to its caption.
class HeadingLabel : public vb::Label {
  Q_OBJECT
 public:
  using vb::Label::Label;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // Pixels from the top to the baseline of the caption.
  int baseline() const;
};

// The caption of a label as formula markup: the markup's special characters
// stand for themselves.
QString literalMarkup(const QString& text);

// Makes a named MathLabel (an empty name leaves it unnamed).
MathLabel* makeMath(QWidget* parent, const QString& name, const QString& caption, const QFont& font);

// A matrix, a determinant or a system of equations whose cells are named
// MathLabels.
fx::MatrixBox* makeGrid(QWidget* parent, const QString& name, int rows, int cols, fx::BracketKind kind,
                        const QStringList& cellNames, const QFont& font);

// How two pieces of a line of text meet, read from what each shows where
// they meet. Words keep the line's own room. A bracket and what it holds,
// and a coefficient (a number, a signed letter) or an indexed letter and the
// letter after it, run on, as a textbook sets "(2C)", "20x", "a₁₁A₁₁". A sign
// that goes on from a term joins two terms: it stands a blank from each
// ("x² + 20y²"), where a piece alone would set it as the sign of its number;
// after such a sign on its own (a coefficient 1) the term stands a blank
// from it too ("2y² + z²"). `beforeScript`: `before` is a sub- or
// superscript.
enum class Join { Words, RunOn, Operation, AfterSign };
Join joinOf(const QWidget* before, bool beforeScript, const QWidget* after);
// Makes `after` (a label) show a leading sign as an operation where it goes
// on from a term, whatever it holds now; a sheet decides so as it is built,
// before any paper writes into it, so that its look is always the stored one.
void showSignAfter(const QWidget* before, bool beforeScript, QWidget* after);
// Both: how `after` shows its sign and how it joins `before`.
Join join(const QWidget* before, bool beforeScript, QWidget* after);
// For a join other than Words, the gap (px) from `before`'s box to
// `after`'s: nothing, or one blank, between their texts (the blanks a
// caption starts or ends with count).
int joinGap(const QWidget* before, const QWidget* after, Join join);
// Where `after` goes after `before` (twips, in the parent both share):
// joined as joinOf() says, or `gapTw` right of it where their texts meet as
// words. For lines placed piece by piece.
double joinedLeft(const QWidget* before, bool beforeScript, QWidget* after, double gapTw);

// One line of a statement. Pieces are placed left to right; text sits on the
// line's baseline, subscripts below it, boxes and buttons centred on the
// middle of the Chinese characters, grids on their middle row.
class SheetLine {
 public:
  enum class Align { Baseline, Sub, Centre, Super };
  SheetLine(int leftPx, const QFont& font);
  // Gap chosen from the neighbours: a subscript tucks under its letter, boxes
  // and grids keep a wider distance than words. Two texts that meet as a
  // bracket, a coefficient or an operation (joinOf(); an operation where the
  // label shows its sign so, showSignAfter()) are joined so, in place of a
  // gap of less than half an em.
  static constexpr int kAuto = -1000;
  // Adds a piece `gapPx` after the previous one; `atPx` >= 0 puts it at least
  // that far right (a column).
  SheetLine& add(QWidget* w, Align a = Align::Baseline, int gapPx = kAuto, int atPx = -1);
  SheetLine& sub(QWidget* w) { return add(w, Align::Sub); }
  // Whether a piece added so may join the one before it.
  static bool mayJoin(Align a, int gapPx, int emPx);
  // Places every piece with the line's top at `topPx`; returns the bottom.
  int place(int topPx);
  int right() const { return right_; }
  int baseline() const { return baseline_; }

 private:
  struct Piece {
    QWidget* w;
    Align align;
    int gap;
    int at;
    bool joins;  // its text may join the one before
  };
  int above(const Piece& p) const;  // extent above the baseline
  int left_;
  int em_;
  int right_ = 0;
  int baseline_ = 0;
  std::vector<Piece> pieces_;
};

}  // namespace shell
