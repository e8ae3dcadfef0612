#include "platform/formula/matrix_box.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/formula/formula_brackets.h"

namespace fx {

MatrixBox::MatrixBox(int rows, int cols, BracketKind kind, QWidget* parent)
    : MatrixBox(rows, cols, kind, QStringList(), parent) {}

MatrixBox::MatrixBox(int rows, int cols, BracketKind kind, const QStringList& names, QWidget* parent)
    : QWidget(parent), rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), kind_(kind),
      grid_(new QGridLayout(this)) {
  // The box always takes the size of its cells, so the brackets hug them.
  grid_->setSizeConstraint(QLayout::SetFixedSize);
  const Qt::Alignment align =
      kind == BracketKind::Brace ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      auto* label = new QLabel(this);
      label->setAlignment(align);
      const int k = r * cols_ + c;
      if (k < names.size()) label->setObjectName(names[k]);
      cells_.push_back(label);
      grid_->addWidget(label, r, c, align);
    }
  updateMargins();
}

MatrixBox::MatrixBox(int rows, int cols, BracketKind kind, NoCells, QWidget* parent)
    : QWidget(parent), rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), kind_(kind),
      grid_(new QGridLayout(this)) {
  grid_->setSizeConstraint(QLayout::SetFixedSize);
  cells_.assign(size_t(rows_) * size_t(cols_), nullptr);
  updateMargins();
}

int MatrixBox::index(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return -1;
  return row * cols_ + col;
}

QWidget* MatrixBox::cellWidget(int row, int col) const {
  const int k = index(row, col);
  return k < 0 ? nullptr : cells_[size_t(k)];
}

QLabel* MatrixBox::cell(int row, int col) const { return qobject_cast<QLabel*>(cellWidget(row, col)); }

void MatrixBox::setCellName(int row, int col, const QString& name) {
  if (QWidget* w = cellWidget(row, col)) w->setObjectName(name);
}

void MatrixBox::setCellWidget(int row, int col, QWidget* widget) {
  const int k = index(row, col);
  if (k < 0 || !widget || widget == cells_[size_t(k)]) return;
  if (QWidget* old = cells_[size_t(k)]) {
    grid_->removeWidget(old);
    delete old;
  }
  // Built straight into the grid, a cell skips the costly trip from window
  // to child.
  if (widget->parentWidget() != this) widget->setParent(this);
  cells_[size_t(k)] = widget;
  grid_->addWidget(widget, row, col,
                   kind_ == BracketKind::Brace ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  widget->show();
  updateMargins();
}

// The brackets are sized for the cells' font, which the cells normally inherit.
QFont MatrixBox::cellFont() const {
  for (const QWidget* w : cells_)
    if (w) return w->font();
  return font();
}

void MatrixBox::updateMargins() {
  const QFont f = cellFont();
  const qreal em = emOf(f, this);
  const qreal estimate = std::max(rows_, 1) * QFontMetricsF(f, this).height();
  bracketWidth_ = bracketWidth(kind_, estimate, em);
  // A label's line box already leaves room between rows and beside the
  // brackets; answer boxes, drawn to their edges, need a gap of their own.
  const bool labelsOnly = std::all_of(cells_.begin(), cells_.end(),
                                      [](QWidget* w) { return !w || qobject_cast<QLabel*>(w) != nullptr; });
  const qreal boxGap = labelsOnly ? 0 : 0.2 * em;
  const int side = int(std::ceil(0.05 * em + bracketWidth_ + bracketGap(kind_, em) + boxGap));
  const int end = kind_ == BracketKind::Brace ? int(std::ceil(0.05 * em)) : side;
  grid_->setContentsMargins(side, 0, end, 0);
  // The grid invalidates itself on every spacing call, changed or not, and an
  // invalid layout posts the LayoutRequest that brings us here again: set
  // only what changed, or the box re-lays itself out forever.
  const int across = int(std::lround(em));
  const int down = labelsOnly ? 0 : int(std::lround(0.3 * em));
  if (grid_->horizontalSpacing() != across) grid_->setHorizontalSpacing(across);
  if (grid_->verticalSpacing() != down) grid_->setVerticalSpacing(down);
}

QRectF MatrixBox::bracketRect(bool left) const {
  if (!left && kind_ == BracketKind::Brace) return {};
  const QFont f = cellFont();
  const QFontMetricsF fm(f, this);
  const qreal em = emOf(f, this);
  // A label's line box has room above the digits and below the baseline that
  // the bracket need not span: keep it as close as in a typeset matrix.
  const qreal top = std::max<qreal>(0, fm.ascent() - 0.84 * em);
  const qreal bottom = std::max<qreal>(0, fm.descent() - 0.4 * em);
  const qreal side = 0.05 * em;
  const qreal x = left ? side : width() - side - bracketWidth_;
  return QRectF(x, top, bracketWidth_, std::max<qreal>(0, height() - top - bottom));
}

bool MatrixBox::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest) updateMargins();
  return QWidget::event(event);
}

void MatrixBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor color = palette().color(QPalette::WindowText);
  const qreal em = emOf(cellFont(), this);
  for (bool left : {true, false}) {
    const QRectF r = bracketRect(left);
    if (!r.isEmpty()) p.fillPath(bracketPath(kind_, left, r, em), color);
  }
}

}  // namespace fx
