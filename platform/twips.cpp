#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QRectF>
#include <QWidget>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace twips {
namespace {
double g_dpi = 0;  // 0: ask the screen
QSize g_screenPx;

// Twips kept on the widget; only trusted while the pixels still match them
// (Qt layouts or the user may have moved the widget since). One property for
// all four sides, a side never set being NaN: setting a property looks its
// name up and sends an event, which for a sheet's hundreds of controls
// costs more than placing them.
const char* const kProp = "_twips";
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

std::array<double, 4> kept(const QWidget* w) {
  const QVariant v = w->property(kProp);
  if (!v.isValid()) return {kUnset, kUnset, kUnset, kUnset};
  const QRectF r = v.toRectF();
  return {r.x(), r.y(), r.width(), r.height()};
}

double stored(const QWidget* w, int i, int px) {
  const double tw = kept(w)[size_t(i)];
  if (!std::isnan(tw) && toPx(tw) == px) return tw;
  return fromPx(px);
}

void store(QWidget* w, std::initializer_list<std::pair<int, double>> sides) {
  std::array<double, 4> t = sides.size() == 4 ? std::array<double, 4>{} : kept(w);
  for (const auto& [i, tw] : sides) t[size_t(i)] = tw;
  w->setProperty(kProp, QRectF(t[0], t[1], t[2], t[3]));
}
void store(QWidget* w, int i, double tw) { store(w, {{i, tw}}); }
}  // namespace

double perPixel() {
  double dpi = g_dpi;
  if (dpi <= 0) {
    QScreen* s = QGuiApplication::primaryScreen();
    dpi = s ? s->logicalDotsPerInchY() : 96.0;
    if (dpi <= 0) dpi = 96.0;
  }
  return 1440.0 / dpi;
}

void setLogicalDpi(double dpi) { g_dpi = dpi; }

int toPx(double tw) { return static_cast<int>(std::lround(tw / perPixel())); }
double fromPx(int px) { return px * perPixel(); }

static QSize screenPx() {
  if (!g_screenPx.isEmpty()) return g_screenPx;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().size() : QSize(1024, 768);
}

double screenWidth() { return fromPx(screenPx().width()); }
double screenHeight() { return fromPx(screenPx().height()); }
void setScreenSizePx(QSize px) { g_screenPx = px; }
QSize pretendScreenSizePx() { return g_screenPx; }

double left(const QWidget* w) { return stored(w, 0, w->x()); }
double top(const QWidget* w) { return stored(w, 1, w->y()); }
double width(const QWidget* w) { return stored(w, 2, w->width()); }
double height(const QWidget* w) { return stored(w, 3, w->height()); }

void setLeft(QWidget* w, double v) {
  store(w, 0, v);
  w->move(toPx(v), w->y());
}
void setTop(QWidget* w, double v) {
  store(w, 1, v);
  w->move(w->x(), toPx(v));
}
void setWidth(QWidget* w, double v) {
  store(w, 2, v);
  w->resize(std::max(0, toPx(v)), w->height());
}
void setHeight(QWidget* w, double v) {
  store(w, 3, v);
  w->resize(w->width(), std::max(0, toPx(v)));
}
void move(QWidget* w, double l, double t) {
  store(w, {{0, l}, {1, t}});
  w->move(toPx(l), toPx(t));
}
void resize(QWidget* w, double wd, double ht) {
  store(w, {{2, wd}, {3, ht}});
  w->resize(std::max(0, toPx(wd)), std::max(0, toPx(ht)));
}
void place(QWidget* w, double l, double t, double wd, double ht) {
  store(w, {{0, l}, {1, t}, {2, wd}, {3, ht}});
  w->move(toPx(l), toPx(t));
  w->resize(std::max(0, toPx(wd)), std::max(0, toPx(ht)));
}

}  // namespace twips
