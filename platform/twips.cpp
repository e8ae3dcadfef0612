#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace twips {
namespace {
double g_dpi = 0;  // 0: ask the screen
QSize g_screenPx;

// Twips kept on the widget; only trusted while the pixels still match them
// (Qt layouts or the user may have moved the widget since).
const char* const kProp[4] = {"_twLeft", "_twTop", "_twWidth", "_twHeight"};

double stored(const QWidget* w, int i, int px) {
  QVariant v = w->property(kProp[i]);
  if (v.isValid()) {
    double tw = v.toDouble();
    if (toPx(tw) == px) return tw;
  }
  return fromPx(px);
}

void store(QWidget* w, int i, double tw) { w->setProperty(kProp[i], tw); }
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
  store(w, 0, l);
  store(w, 1, t);
  w->move(toPx(l), toPx(t));
}
void resize(QWidget* w, double wd, double ht) {
  store(w, 2, wd);
  store(w, 3, ht);
  w->resize(std::max(0, toPx(wd)), std::max(0, toPx(ht)));
}
void place(QWidget* w, double l, double t, double wd, double ht) {
  move(w, l, t);
  resize(w, wd, ht);
}

}  // namespace twips
