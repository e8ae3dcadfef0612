#pragma once
// Layout of a parsed formula into a box of drawing items: text runs, filled
// shapes (brackets, rules, dots). Everything is vector drawing, so the result
// is crisp at any scale.
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

#include "platform/formula/formula_markup.h"

class QPainter;
class QPaintDevice;
class QColor;

namespace fx {

struct DrawItem {
  enum class Type { Text, Shape };
  Type type = Type::Text;
  QPointF pos;  // Text: the start of the baseline
  QString text;
  QFont font;
  QPainterPath shape;  // Shape: filled with the text colour
};

// Coordinates are relative to the left end of the baseline; y grows downward,
// so the content spans -ascent .. descent.
struct Box {
  qreal width = 0;
  qreal ascent = 0;
  qreal descent = 0;
  std::vector<DrawItem> items;

  void append(const Box& child, qreal dx, qreal dy);
};

// Measurements are taken for the given paint device (the widget), so that the
// layout matches what is painted there; nullptr means the screen.
Box layoutFormula(const Node& root, const QFont& font, const QPaintDevice* device = nullptr);

void paintBox(QPainter& painter, const Box& box, QPointF baselineOrigin, const QColor& color);

}  // namespace fx
