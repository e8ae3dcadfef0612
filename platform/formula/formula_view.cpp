#include "formula_view.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "formula_brackets.h"
#include "formula_layout.h"

namespace fx {

FormulaView::FormulaView(QWidget* parent) : FormulaView(QString(), parent) {}

FormulaView::FormulaView(const QString& markup, QWidget* parent)
    : QWidget(parent), markup_(markup), box_(std::make_unique<Box>()) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  relayout();
}

FormulaView::~FormulaView() = default;

void FormulaView::setMarkup(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  relayout();
}

QString FormulaView::markup() const { return markup_; }

void FormulaView::setTextColor(const QColor& color) {
  color_ = color;
  update();
}

QColor FormulaView::textColor() const {
  return color_.isValid() ? color_ : palette().color(QPalette::WindowText);
}

void FormulaView::setFontSize(qreal pointSize) {
  QFont f = font();
  f.setPointSizeF(pointSize);
  setFont(f);  // relayout follows through the FontChange event
}

void FormulaView::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) resize(sizeHint());
}

bool FormulaView::autoSize() const { return autoSize_; }

// Room for the slant of a final italic letter and for antialiased edges.
qreal FormulaView::padding() const { return std::ceil(0.12 * emOf(font(), this)); }

QSize FormulaView::sizeHint() const {
  const qreal pad = padding();
  // Negative spaces (\!) can pull the content below zero width.
  return QSize(int(std::ceil(std::max<qreal>(box_->width, 0) + 2 * pad)),
               int(std::ceil(box_->ascent + box_->descent + 2)));
}

QSize FormulaView::minimumSizeHint() const { return sizeHint(); }

const Box& FormulaView::box() const { return *box_; }

QPointF FormulaView::origin() const {
  const qreal content = box_->ascent + box_->descent;
  return QPointF(padding(), std::max<qreal>(1, (height() - content) / 2) + box_->ascent);
}

qreal FormulaView::baseline() const { return origin().y(); }

void FormulaView::relayout() {
  *box_ = layoutFormula(parseMarkup(markup_), font(), this);
  updateGeometry();
  if (autoSize_) resize(sizeHint());
  update();
}

void FormulaView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintBox(painter, *box_, origin(), textColor());
}

void FormulaView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) relayout();
  if (event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}

}  // namespace fx
