#include "chapter3/form/planes_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_markup.h"
#include "shell/picturefit.h"

namespace ch3 {

namespace planes_pictures {
namespace {

using V = QVector3D;

PlanePiece piece(V c, V u, V v, QPointF label) { return {c, u, v, label}; }

// A direction across the x axis, turned by deg up from the y axis.
V fan(double deg, double r) { return V(0, r * std::cos(qDegreesToRadians(deg)), r * std::sin(qDegreesToRadians(deg))); }

// One side of the prism: the plane through the parallel lines at a and b
// (points of the y-z cross-section), reaching a little past both.
PlanePiece prismSide(QPointF a, QPointF b, QPointF label) {
  const V c(0, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
  const V half(0, (b.x() - a.x()) / 2, (b.y() - a.y()) / 2);
  return piece(c, V(2.1f, 0, 0), 1.55f * half, label);
}

std::array<PlanesScene, 9> makeScenes() {
  std::array<PlanesScene, 9> s;
  // 1: two horizontal planes cut by an upright one.
  s[1].planes = {piece(V(0, 0, 0.9f), V(2.2f, 0, 0), V(0, 1.8f, 0), {-0.92, -0.7}),
                 piece(V(0, 0, -0.9f), V(2.2f, 0, 0), V(0, 1.8f, 0), {-0.92, -0.7}),
                 piece(V(0, 0, 0), V(0.7f, 1.7f, 0), V(0, 0, 1.75f), {0.75, 0.88})};
  // 2: the three coordinate planes.
  s[2].planes = {piece(V(0, 0, 0), V(1.9f, 0, 0), V(0, 1.9f, 0), {-0.85, -0.75}),
                 piece(V(0, 0, 0), V(1.9f, 0, 0), V(0, 0, 1.5f), {0.82, 0.8}),
                 piece(V(0, 0, 0), V(0, 1.9f, 0), V(0, 0, 1.5f), {0.8, 0.8})};
  // 3: a fan of planes about a horizontal line.
  s[3].planes = {piece(V(0, 0, 0), V(2.2f, 0, 0), fan(-5, 1.7), {-0.9, -0.85}),
                 piece(V(0, 0, 0), V(2.2f, 0, 0), fan(55, 1.7), {-0.9, 0.85}),
                 piece(V(0, 0, 0), V(2.2f, 0, 0), fan(125, 1.7), {0.9, 0.85})};
  s[3].elevation = 18;
  // 4: two upright parallel planes, side by side, cut by a sloping one.
  s[4].planes = {piece(V(-1.25f, 0, 0), V(0, 1.7f, 0), V(0, 0, 1.35f), {-0.75, 0.8}),
                 piece(V(1.25f, 0, 0), V(0, 1.7f, 0), V(0, 0, 1.35f), {-0.7, -0.75}),
                 piece(V(0, 0, 0), V(2.3f, 0, 0.55f), V(0, 1.8f, 0), {-0.88, -0.72})};
  s[4].azimuth = 35;
  // 5: two sloping parallel planes cut by an upright one.
  s[5].planes = {piece(V(0, 0, 0.85f), V(2.1f, 0, 0), V(0, 1.2f, 1.05f), {-0.9, -0.65}),
                 piece(V(0, 0, -0.85f), V(2.1f, 0, 0), V(0, 1.2f, 1.05f), {-0.9, -0.65}),
                 piece(V(0.2f, 0, 0), V(0.6f, 1.6f, 0), V(0, 0, 1.9f), {-0.72, 0.8})};
  // 6: three slanting planes through one point.
  s[6].planes = {piece(V(0, 0, 0), V(2.0f, 0, 0.6f), V(0, 1.8f, 0), {-0.88, -0.72}),
                 piece(V(0, 0, 0), V(1.7f, -0.9f, 0), V(0, 0, 1.45f), {-0.85, 0.82}),
                 piece(V(0, 0, 0), V(0.5f, 1.7f, 0), V(0.25f, 0, 1.45f), {0.8, 0.82})};
  // 7: three upright planes through one vertical line.
  for (int i = 0; i < 3; ++i) {
    // Turned -50, 10 and 70 degrees from facing the eye: none seen edge on.
    const double phi = qDegreesToRadians(-20.0 + 60.0 * i);
    const QPointF label[3] = {{0.85, -0.8}, {-0.85, 0.82}, {0.82, 0.82}};
    s[7].planes[i] = piece(V(0, 0, 0), V(1.8f * std::cos(phi), 1.8f * std::sin(phi), 0), V(0, 0, 1.4f), label[i]);
  }
  s[7].elevation = 28;
  // 8: the sides of a three-sided prism, cutting in three parallel lines.
  const QPointF a(-1.1, -0.6), b(1.1, -0.6), c(0, 1.05);
  s[8].planes = {prismSide(a, b, {-0.9, 0.3}), prismSide(b, c, {0.9, -0.2}), prismSide(c, a, {-0.9, -0.2})};
  s[8].elevation = 16;
  s[0] = s[1];
  return s;
}

// Colours of the three planes and their edges.
const QColor kFill[3] = {QColor(70, 130, 220), QColor(240, 150, 50), QColor(80, 175, 100)};
const QColor kEdge[3] = {QColor(30, 70, 150), QColor(170, 90, 10), QColor(30, 110, 50)};
const QColor kCut(150, 20, 30);
constexpr double kAlpha = 0.42;

// The orthographic view: screen right, screen up, and toward the eye.
struct View {
  V right, up, eye;
  explicit View(const PlanesScene& s) {
    const double az = qDegreesToRadians(s.azimuth), el = qDegreesToRadians(s.elevation);
    eye = V(std::cos(el) * std::sin(az), -std::cos(el) * std::cos(az), std::sin(el));
    right = V(std::cos(az), std::sin(az), 0);
    up = V::crossProduct(eye, right);
  }
  QPointF screen(V p) const { return {V::dotProduct(right, p), V::dotProduct(up, p)}; }
  double depth(V p) const { return V::dotProduct(eye, p); }
};

// Where the line of sight through screen point q meets the piece: its depth,
// or none outside the piece (or seen edge on).
std::optional<double> hit(const View& view, const PlanePiece& pl, QPointF q) {
  const double a = V::dotProduct(view.right, pl.u), b = V::dotProduct(view.right, pl.v);
  const double c = V::dotProduct(view.up, pl.u), d = V::dotProduct(view.up, pl.v);
  const double det = a * d - b * c;
  if (std::abs(det) < 1e-9) return std::nullopt;
  const QPointF o = view.screen(pl.c);
  const double x = q.x() - o.x(), y = q.y() - o.y();
  const double s = (d * x - b * y) / det, t = (a * y - c * x) / det;
  if (std::abs(s) > 1 + 1e-9 || std::abs(t) > 1 + 1e-9) return std::nullopt;
  return view.depth(pl.c + float(s) * pl.u + float(t) * pl.v);
}

// Screen to pixels: the scene's outline fitted into the image.
using Fit = shell::PictureFit;

Fit fit(const View& view, const PlanesScene& s, QRectF area) {
  std::vector<QPointF> outline;
  for (const PlanePiece& pl : s.planes)
    for (int i : {-1, 1})
      for (int j : {-1, 1}) outline.push_back(view.screen(pl.c + float(i) * pl.u + float(j) * pl.v));
  return shell::fitPicture(outline, area);
}

// The translucent pieces, blended back to front pixel by pixel (so pieces
// that cut each other show right on both sides of the cut), at `ss` times
// the size for smooth edges.
QImage fills(const View& view, const PlanesScene& s, const Fit& f, QSize size, int ss) {
  QImage img(size * ss, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QPointF q = f.screen(QPointF((x + 0.5) / ss, (y + 0.5) / ss));
      std::array<std::pair<double, int>, 3> hits;
      int n = 0;
      for (int i = 0; i < 3; ++i)
        if (auto d = hit(view, s.planes[i], q)) hits[n++] = {*d, i};
      if (n == 0) continue;
      // Back to front. An insertion sort of the n hits: std::sort over a
      // part of this array draws a false -Warray-bounds from GCC 12.
      for (int a = 1; a < n; ++a)
        for (int b = a; b > 0 && hits[b] < hits[b - 1]; --b) std::swap(hits[b], hits[b - 1]);
      double r = 255, g = 255, b = 255;
      for (int k = 0; k < n; ++k) {
        const QColor& c = kFill[hits[k].second];
        r = r * (1 - kAlpha) + c.red() * kAlpha;
        g = g * (1 - kAlpha) + c.green() * kAlpha;
        b = b * (1 - kAlpha) + c.blue() * kAlpha;
      }
      line[x] = qRgb(int(r), int(g), int(b));
    }
  }
  return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A segment in space, drawn solid where it is in front of every piece other
// than those in `skip` and dashed where one of them hides it.
void segment(QPainter& p, const View& view, const PlanesScene& s, const Fit& f, V a, V b,
             std::initializer_list<int> skip, const QColor& colour, double width) {
  constexpr int kSteps = 160;
  auto at = [&](int k) { return a + float(double(k) / kSteps) * (b - a); };
  auto hidden = [&](V q) {
    for (int i = 0; i < 3; ++i) {
      if (std::find(skip.begin(), skip.end(), i) != skip.end()) continue;
      if (auto d = hit(view, s.planes[i], view.screen(q)); d && *d > view.depth(q) + 1e-4) return true;
    }
    return false;
  };
  std::vector<bool> behind;
  for (int k = 0; k < kSteps; ++k) behind.push_back(hidden(at(k) + 0.5f / kSteps * (b - a)));
  for (int from = 0; from < kSteps;) {
    int to = from;
    while (to < kSteps && behind[to] == behind[from]) ++to;
    QPen pen(behind[from] ? colour.lighter(125) : colour, behind[from] ? width * 0.75 : width);
    if (behind[from]) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(f.px(view.screen(at(from))), f.px(view.screen(at(to))));
    from = to;
  }
}

// The coordinates (s, t) of a vector w of the piece's plane along u and v.
QPointF along(const PlanePiece& pl, V w) {
  const double uu = V::dotProduct(pl.u, pl.u), uv = V::dotProduct(pl.u, pl.v), vv = V::dotProduct(pl.v, pl.v);
  const double uw = V::dotProduct(pl.u, w), vw = V::dotProduct(pl.v, w);
  const double det = uu * vv - uv * uv;
  return {(vv * uw - uv * vw) / det, (uu * vw - uv * uw) / det};
}

// The part of the line where two pieces cut that lies on both.
std::optional<std::pair<V, V>> cut(const PlanePiece& a, const PlanePiece& b) {
  const V na = V::crossProduct(a.u, a.v), nb = V::crossProduct(b.u, b.v);
  const V dir = V::crossProduct(na, nb);
  if (dir.lengthSquared() < 1e-6f * na.lengthSquared() * nb.lengthSquared()) return std::nullopt;
  // A point on both planes: the one of the form x na + y nb.
  const double da = V::dotProduct(na, a.c), db = V::dotProduct(nb, b.c);
  const double aa = V::dotProduct(na, na), ab = V::dotProduct(na, nb), bb = V::dotProduct(nb, nb);
  const double det = aa * bb - ab * ab;
  const V o = float((da * bb - db * ab) / det) * na + float((db * aa - da * ab) / det) * nb;
  // o + k dir inside both pieces: |s|, |t| <= 1, each linear in k.
  double lo = -1e9, hi = 1e9;
  for (const PlanePiece* pl : {&a, &b}) {
    const QPointF c0 = along(*pl, o - pl->c), c1 = along(*pl, dir);
    for (auto [x0, x1] : {std::pair{c0.x(), c1.x()}, std::pair{c0.y(), c1.y()}}) {
      if (std::abs(x1) < 1e-12) {
        if (std::abs(x0) > 1) return std::nullopt;
        continue;
      }
      const double k1 = (-1 - x0) / x1, k2 = (1 - x0) / x1;
      lo = std::max(lo, std::min(k1, k2));
      hi = std::min(hi, std::max(k1, k2));
    }
  }
  if (lo >= hi) return std::nullopt;
  return std::pair{o + float(lo) * dir, o + float(hi) * dir};
}

// The one point on all three planes, when there is one.
std::optional<V> commonPoint(const PlanesScene& s) {
  V n[3];
  double d[3];
  for (int i = 0; i < 3; ++i) {
    n[i] = V::crossProduct(s.planes[i].u, s.planes[i].v);
    d[i] = V::dotProduct(n[i], s.planes[i].c);
  }
  const double det = V::dotProduct(n[0], V::crossProduct(n[1], n[2]));
  if (std::abs(det) < 1e-6 * n[0].length() * n[1].length() * n[2].length()) return std::nullopt;
  const V x = float(d[0]) * V::crossProduct(n[1], n[2]) + float(d[1]) * V::crossProduct(n[2], n[0]) +
              float(d[2]) * V::crossProduct(n[0], n[1]);
  return x / float(det);
}

void paintPicture(QPainter& p, int k, QSize size, const QFont& font) {
  const PlanesScene& s = planesScene(k);
  const View view(s);
  const double margin = std::max(14.0, 0.07 * std::min(size.width(), size.height()));
  const Fit f = fit(view, s, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin));
  p.drawImage(QPointF(0, 0), fills(view, s, f, size, 3));
  p.setRenderHint(QPainter::Antialiasing, true);
  // Outlines, then the cuts over them.
  for (int i = 0; i < 3; ++i) {
    const PlanePiece& pl = s.planes[i];
    const V corner[4] = {pl.c - pl.u - pl.v, pl.c + pl.u - pl.v, pl.c + pl.u + pl.v, pl.c - pl.u + pl.v};
    for (int e = 0; e < 4; ++e) segment(p, view, s, f, corner[e], corner[(e + 1) % 4], {i}, kEdge[i], 1.3);
  }
  for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
    if (auto c = cut(s.planes[i], s.planes[j])) segment(p, view, s, f, c->first, c->second, {i, j}, kCut, 2.4);
  // The point all three planes share.
  if (const auto x = commonPoint(s)) {
    const QPointF o = f.px(view.screen(*x));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kCut);
    p.drawEllipse(o, 4.2, 4.2);
    p.setBrush(Qt::NoBrush);
  }
  // The planes' names.
  for (int i = 0; i < 3; ++i) {
    const PlanePiece& pl = s.planes[i];
    const V at = pl.c + float(pl.label.x()) * pl.u + float(pl.label.y()) * pl.v;
    const fx::Box b = fx::layoutFormula(fx::parseMarkup(QStringLiteral("\\pi_%1").arg(i + 1)), font, p.device());
    const QPointF c = f.px(view.screen(at));
    fx::paintBox(p, b, QPointF(c.x() - b.width / 2, c.y() + (b.ascent - b.descent) / 2), kEdge[i].darker(120));
  }
}

}  // namespace
}  // namespace planes_pictures

const PlanesScene& planesScene(int k) {
  static const std::array<PlanesScene, 9> scenes = planes_pictures::makeScenes();
  return scenes[k >= 0 && k <= 8 ? k : 0];
}

QImage planesPicture(int k, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont f;
  f.setPointSizeF(12);
  planes_pictures::paintPicture(p, k, size, f);
  return img;
}

PlanesPicture::PlanesPicture(int k, QWidget* parent) : vb::Frame(parent), k_(k) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
}

void PlanesPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QSize inner = size() - QSize(2, 2);
  if (inner.isEmpty()) return;
  // Drawn once per size: the fills are blended pixel by pixel.
  if (cache_.size() != inner * devicePixelRatioF()) {
    cache_ = QImage(inner * devicePixelRatioF(), QImage::Format_RGB32);
    cache_.setDevicePixelRatio(devicePixelRatioF());
    cache_.fill(Qt::white);
    QPainter c(&cache_);
    planes_pictures::paintPicture(c, k_, inner, font());
  }
  p.drawImage(QPointF(1, 1), cache_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(170, 180, 200), 1));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace ch3
