#include "platform/picturebox.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "platform/twips.h"

namespace vb {

namespace {

// User coordinates to pixels of the client area as it is now.
class Mapping {
 public:
  Mapping(const PictureScale& s, const QRect& area) : s_(s), area_(area) {}

  // Snapped so that a line of this width covers whole pixels: odd widths are
  // centred on the pixel the point falls in, even ones on its top-left edge.
  QPointF toPx(QPointF u, int width) const {
    const double half = width % 2 ? 0.5 : 0.0;
    return {area_.left() + snap((u.x() - s_.x1) * area_.width() / (s_.x2 - s_.x1)) + half,
            area_.top() + snap((u.y() - s_.y1) * area_.height() / (s_.y2 - s_.y1)) + half};
  }
  double lengthPx(double xUnits) const { return std::abs(xUnits * area_.width() / (s_.x2 - s_.x1)); }

 private:
  // The epsilon keeps exact hits like 99.99999999 on their pixel.
  static double snap(double px) { return std::floor(px + 1e-9); }

  PictureScale s_;
  QRect area_;
};

QPen penFor(const PictureItem& it) {
  // Square ends keep one-pixel lines on whole pixels; wider ones get the
  // round ends of the old toolkit's pens.
  return QPen(it.color, it.width, Qt::SolidLine, it.width == 1 ? Qt::SquareCap : Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : Frame(parent) {
  setProperty("vbKind", QStringLiteral("PictureBox"));
  setBackColor(Qt::white);
}

void PictureBox::Cls() {
  items_.clear();
  current_ = {};
  update();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) return;  // no area to map onto: keep the old scale
  scale_ = PictureScale{x1, y1, x2, y2};
}

void PictureBox::PSet(double x, double y, const QColor& color) {
  add({.kind = PictureItem::Kind::Point, .from = {x, y}}, color);
  current_ = {x, y};
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  add({.kind = PictureItem::Kind::Line, .from = {x1, y1}, .to = {x2, y2}}, color);
  current_ = {x2, y2};
}

void PictureBox::Circle(double x, double y, double radius, const QColor& color) {
  add({.kind = PictureItem::Kind::Circle, .from = {x, y}, .radius = radius}, color);
  current_ = {x, y};
}

void PictureBox::add(PictureItem item, const QColor& color) {
  item.color = color.isValid() ? color : foreColor_;
  item.width = drawWidth_;
  item.scale = scale_;
  items_.push_back(item);
  update();
}

void PictureBox::setDrawWidth(int px) { drawWidth_ = std::max(1, px); }

void PictureBox::setBackColor(const QColor& c) { vb::setBackColor(this, c); }

QColor PictureBox::backColor() const { return vb::backColor(this); }

void PictureBox::paintEvent(QPaintEvent* e) {
  Frame::paintEvent(e);
  const QRect area = contentsRect();
  if (area.isEmpty() || items_.empty()) return;
  const PictureScale twipScale{0, 0, twips::fromPx(area.width()), twips::fromPx(area.height())};
  QPainter p(this);
  p.setClipRect(area);
  p.setRenderHint(QPainter::Antialiasing);
  for (const PictureItem& it : items_) {
    const Mapping m(it.scale.value_or(twipScale), area);
    if (it.kind == PictureItem::Kind::Point) {
      const QPointF c = m.toPx(it.from, it.width);
      const double h = it.width / 2.0;
      const QRectF dot(c.x() - h, c.y() - h, it.width, it.width);
      p.setPen(Qt::NoPen);
      p.setBrush(it.color);
      // The smallest dots as whole pixels: round ones that small only blur.
      if (it.width <= 2)
        p.drawRect(dot);
      else
        p.drawEllipse(dot);
      continue;
    }
    p.setPen(penFor(it));
    p.setBrush(Qt::NoBrush);
    if (it.kind == PictureItem::Kind::Line) {
      p.drawLine(m.toPx(it.from, it.width), m.toPx(it.to, it.width));
    } else {
      const double r = m.lengthPx(it.radius);
      p.drawEllipse(m.toPx(it.from, it.width), r, r);
    }
  }
}

PictureBox* makePictureBox(QWidget* parent, const QString& name, double left, double top, double width,
                           double height) {
  auto* b = new PictureBox(parent);
  b->setObjectName(name);
  twips::place(b, left, top, width, height);
  return b;
}

}  // namespace vb
