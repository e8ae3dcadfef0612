#pragma once
// A drawing fitted into a picture: the drawing's plane (y up) scaled evenly
// and centred so that all its points fill the area (pixels, y down).
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <vector>

namespace shell {

struct PictureFit {
  double scale = 1, x0 = 0, y0 = 0;
  // Drawing plane to pixels, and back.
  QPointF px(QPointF q) const { return {x0 + scale * q.x(), y0 - scale * q.y()}; }
  QPointF screen(QPointF p) const { return {(p.x() - x0) / scale, (y0 - p.y()) / scale}; }
};

inline PictureFit fitPicture(const std::vector<QPointF>& points, QRectF area) {
  double l = 1e9, r = -1e9, b = 1e9, t = -1e9;
  for (const QPointF& q : points)
    l = std::min(l, q.x()), r = std::max(r, q.x()), b = std::min(b, q.y()), t = std::max(t, q.y());
  PictureFit f;
  f.scale = std::min(area.width() / (r - l), area.height() / (t - b));
  f.x0 = area.center().x() - f.scale * (l + r) / 2;
  f.y0 = area.center().y() + f.scale * (b + t) / 2;
  return f;
}

}  // namespace shell
