#pragma once
// MatrixBox: a grid of live labels between matrix brackets. The windows keep
// writing numbers into the labels by name; the columns stay aligned and the
// brackets follow the new size.
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/formula/formula_markup.h"

class QGridLayout;
class QLabel;

namespace fx {

class MatrixBox : public QWidget {
  Q_OBJECT
 public:
  // Round, Square and Bars put brackets on both sides with centred entries;
  // Brace puts a brace on the left of left-aligned rows (a system of equations).
  MatrixBox(int rows, int cols, BracketKind kind, QWidget* parent = nullptr);
  // The cells take the object names of `names`, row by row; missing names stay empty.
  MatrixBox(int rows, int cols, BracketKind kind, const QStringList& names, QWidget* parent = nullptr);
  // Without cells: each is a widget the caller puts with setCellWidget() (a
  // sheet's own labels or answer boxes), so no label is made only to be
  // thrown away.
  enum class NoCells { Tag };
  MatrixBox(int rows, int cols, BracketKind kind, NoCells, QWidget* parent = nullptr);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  BracketKind bracketKind() const { return kind_; }

  // nullptr outside the grid, where setCellWidget() put another widget, and
  // for a cell not yet given one.
  QLabel* cell(int row, int col) const;
  QWidget* cellWidget(int row, int col) const;
  void setCellName(int row, int col, const QString& name);
  // Puts `widget` (e.g. an answer box) in place of the cell's label, which is
  // deleted; the box takes ownership.
  void setCellWidget(int row, int col, QWidget* widget);

  // Where the left or right bracket is drawn, in widget coordinates (a brace
  // has no right one: empty).
  QRectF bracketRect(bool left) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int index(int row, int col) const;
  QFont cellFont() const;
  void updateMargins();

  int rows_;
  int cols_;
  BracketKind kind_;
  std::vector<QWidget*> cells_;
  QGridLayout* grid_;
  qreal bracketWidth_ = 0;
};

}  // namespace fx
