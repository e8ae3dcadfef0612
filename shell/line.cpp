#include "shell/line.h"

#include <QPainter>
#include <algorithm>
#include <climits>

#include "platform/twips.h"

namespace shell {

Line::Line(QWidget* parent, const QString& name, const QColor& color, int borderWidthPx)
    : QWidget(parent), color_(color), width_(std::max(1, borderWidthPx)) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  place();
}

void Line::setCoords(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}

void Line::place() {
  // An edge line laid on the container's far border (X = ScaleWidth) would
  // fall just outside it; keep it on the last pixel so that the edge shows.
  const QWidget* p = parentWidget();
  const int maxX = p ? std::max(0, p->width() - width_) : INT_MAX;
  const int maxY = p ? std::max(0, p->height() - width_) : INT_MAX;
  auto cx = [&](double tw) { return std::clamp(twips::toPx(tw), 0, maxX); };
  auto cy = [&](double tw) { return std::clamp(twips::toPx(tw), 0, maxY); };
  const QPoint a(cx(x1_), cy(y1_)), b(cx(x2_), cy(y2_));
  setGeometry(QRect(a, b).normalized().adjusted(0, 0, width_ - 1, width_ - 1));
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), color_);
}

}  // namespace shell
