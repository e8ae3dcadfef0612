/*
 * Measures and outlines the brackets of formulas as closed paths for filling, with strokes scaled
 * to the em. Width depends on the kind and, for round brackets, also on the height; the path then
 * fills whatever rectangle the caller gives. Only left shapes are constructed: right round and
 * square brackets are mirrored from them, and a bar serves both sides.
 */
#include "platform/formula/formula_brackets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>

namespace fx {

// The floor of 0.6 takes over below an em of about 10.9, so small formulas keep a visible line.
qreal ruleThickness(qreal em) { return std::max(0.055 * em, 0.6); }

qreal emOf(const QFont& font, const QPaintDevice* device) {
  // A font sized in pixels reports a point size of -1 and uses its pixel size below. In points, 12
  // pt at 96 dpi gives an em of 16.
  if (font.pointSizeF() > 0) {
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return font.pointSizeF() * fm.fontDpi() / 72.0;
  }
  return std::max(1, font.pixelSize());
}

qreal bracketWidth(BracketKind kind, qreal height, qreal em) {
  switch (kind) {
    // For em = 20 the limits are 6 and 11: height 40 gives 6.4, while height 200 would give 14.4
    // and is held at 11.
    case BracketKind::Round: return std::clamp(0.22 * em + 0.05 * height, 0.3 * em, 0.55 * em);
    case BracketKind::Square: return 0.32 * em;
    case BracketKind::Bars: return 0.12 * em;
    case BracketKind::Brace: return 0.5 * em;
  }
  return 0;
}

qreal bracketGap(BracketKind kind, qreal em) {
  return kind == BracketKind::Bars ? 0.22 * em : 0.12 * em;
}

namespace {

// "(" filling r: thick in the middle, thin blunt tips.
QPainterPath roundLeft(const QRectF& r, qreal em) {
  const qreal x0 = r.left(), x1 = r.right(), a = r.top(), b = r.bottom(), h = b - a;
  const qreal mid = std::max(0.075 * em, 1.4 * ruleThickness(em));
  const qreal tip = std::max(0.025 * em, 0.5);
  // A cubic whose two controls share x = c passes its middle at (x1 + 3c) / 4.
  const qreal outerC = (4 * x0 - x1) / 3;
  // The outer curve's middle touches x0 and the inner one's x0 + mid, so the stroke is mid thick
  // there. With x0 = 0 and x1 = 6, outerC is -2 and (6 - 6) / 4 = 0.
  const qreal innerC = (4 * (x0 + mid) - x1) / 3;
  const qreal k = 0.22 * h;
  QPainterPath p(QPointF(x1, a));
  p.cubicTo(outerC, a + k, outerC, b - k, x1, b);
  p.lineTo(x1, b - tip);
  p.cubicTo(innerC, b - k, innerC, a + k, x1, a + tip);
  p.closeSubpath();
  return p;
}

QPainterPath squareLeft(const QRectF& r, qreal em) {
  const qreal t = 1.1 * ruleThickness(em);
  QPainterPath p;
  // The three strokes overlap at the corners; the default odd-even rule would leave holes there.
  p.setFillRule(Qt::WindingFill);
  p.addRect(QRectF(r.left(), r.top(), t, r.height()));
  p.addRect(QRectF(r.left(), r.top(), r.width(), t));
  p.addRect(QRectF(r.left(), r.bottom() - t, r.width(), t));
  return p;
}

QPainterPath bar(const QRectF& r, qreal em) {
  const qreal t = 1.1 * ruleThickness(em);
  QPainterPath p;
  p.addRect(QRectF(r.center().x() - t / 2, r.top(), t, r.height()));
  return p;
}

// "{" filling r: quarter turns at the tips and at the point in the middle.
QPainterPath braceLeft(const QRectF& r, qreal em) {
  const qreal x0 = r.left(), x1 = r.right(), a = r.top(), b = r.bottom();
  const qreal m = (a + b) / 2, xm = (x0 + x1) / 2;
  const qreal t = std::max(0.08 * em, 1.4 * ruleThickness(em));
  const qreal tip = std::max(0.03 * em, 0.5);
  // Each half of the height holds two turns, so a quarter of it is the most a turn may take before
  // the straight parts would run backwards.
  const qreal turn = std::min((x1 - x0) / 2, (b - a) / 4);
  const qreal lo = xm - t / 2, hi = xm + t / 2;
  QPainterPath p(QPointF(x1, a));
  p.quadTo(lo, a, lo, a + turn);
  p.lineTo(lo, m - turn);
  p.quadTo(lo, m, x0, m);
  p.quadTo(lo, m, lo, m + turn);
  p.lineTo(lo, b - turn);
  p.quadTo(lo, b, x1, b);
  p.lineTo(x1, b - tip);
  p.quadTo(hi, b - tip, hi, b - turn);
  p.lineTo(hi, m + turn);
  p.quadTo(hi, m, x0 + t / 2, m);
  p.quadTo(hi, m, hi, m - turn);
  p.lineTo(hi, a + turn);
  p.quadTo(hi, a + tip, x1, a + tip);
  p.closeSubpath();
  return p;
}

}  // namespace

QPainterPath bracketPath(BracketKind kind, bool left, const QRectF& rect, qreal em) {
  if (kind == BracketKind::Brace && !left) return {};
  QPainterPath p;
  switch (kind) {
    case BracketKind::Round: p = roundLeft(rect, em); break;
    case BracketKind::Square: p = squareLeft(rect, em); break;
    case BracketKind::Bars: return bar(rect, em);
    case BracketKind::Brace: return braceLeft(rect, em);
  }
  if (left) return p;
  // The right bracket is the left one mirrored within the same rectangle.
  const qreal cx = rect.center().x();
  // Maps x to 2 * cx - x: in a rectangle from 10 to 16, cx is 13 and the two edges change places.
  return QTransform(-1, 0, 0, 1, 2 * cx, 0).map(p);
}

}  // namespace fx
