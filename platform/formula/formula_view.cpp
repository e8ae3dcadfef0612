/*
 * Turns a markup string into a laid-out box and paints it in a widget with a fixed size policy. A
 * new text or font goes through contentChanged(), which marks the cached box stale; box() then
 * rebuilds it for whoever asks next, be it sizing, baseline or painting. Colour is no part of the
 * layout, so changing it only repaints.
 */
#include "platform/formula/formula_view.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "platform/formula/formula_brackets.h"
#include "platform/formula/formula_layout.h"

namespace fx {

FormulaView::FormulaView(QWidget* parent) : FormulaView(QString(), parent) {}

FormulaView::FormulaView(const QString& markup, QWidget* parent)
    : QWidget(parent), markup_(markup), box_(std::make_unique<Box>()) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Defined here because unique_ptr needs the complete Box to delete it, and the header only
// declares that type.
FormulaView::~FormulaView() = default;

void FormulaView::setMarkup(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  contentChanged();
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
  setFont(f);  // the FontChange event lays it out anew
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
  // With padding 3 and a box 50.2 wide, the hint is ceil(56.2) = 57 px. The 2 px of extra height
  // match the 1 px top margin that origin() keeps.
  const Box& b = box();
  // Negative spaces (\!) can pull the content below zero width.
  return QSize(int(std::ceil(std::max<qreal>(b.width, 0) + 2 * pad)), int(std::ceil(b.ascent + b.descent + 2)));
}

QSize FormulaView::minimumSizeHint() const { return sizeHint(); }

const Box& FormulaView::box() const {
  // The Box is overwritten in place, so a reference from an earlier call stays valid but shows the
  // new layout.
  if (stale_) {
    *box_ = layoutFormula(parseMarkup(markup_), font(), this);
    stale_ = false;
  }
  return *box_;
}

QPointF FormulaView::origin() const {
  const Box& b = box();
  const qreal content = b.ascent + b.descent;
  // Centres the content vertically: height 40, ascent 14 and descent 6 put the baseline at 10 + 14
  // = 24. In a widget that is too short the top stays at 1 and the bottom is cut off.
  return QPointF(padding(), std::max<qreal>(1, (height() - content) / 2) + b.ascent);
}

qreal FormulaView::baseline() const { return origin().y(); }

void FormulaView::contentChanged() {
  // Must come first: sizeHint() reads box(), which would otherwise return the old layout.
  stale_ = true;
  updateGeometry();
  if (autoSize_) resize(sizeHint());
  update();
}

void FormulaView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintBox(painter, box(), origin(), textColor());
}

void FormulaView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) contentChanged();
  if (event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}

}  // namespace fx
