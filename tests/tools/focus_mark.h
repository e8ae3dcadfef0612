#pragma once
// Whether a control shows it has the focus: its look with the focus against
// its look without, pixel by pixel. A mark a student sees changes a ring of
// pixels around the control (at least two pixels wide on a side, so at least
// one whole perimeter's worth) by a strong contrast, not a faint dotted line.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>

namespace focustest {

// The control as it is drawn now.
inline QImage look(QWidget* w) {
  QCoreApplication::processEvents();
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels whose colour differs by more than `contrast` (the sum of the three
// channels' differences) between two looks of one size.
inline int changed(const QImage& a, const QImage& b, int contrast = 150) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > contrast;
    }
  return n;
}

// The pixels of `w` that the focus changes: its window is shown and active,
// the focus put elsewhere (on `away`, or nowhere), then on `w`.
inline int markPixels(QWidget* w, QWidget* away = nullptr) {
  QWidget* window = w->window();
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  if (away)
    away->setFocus(Qt::TabFocusReason);
  else if (QWidget* f = QApplication::focusWidget())
    f->clearFocus();
  const QImage without = look(w);
  w->setFocus(Qt::TabFocusReason);
  return changed(without, look(w));
}

// What a visible mark changes at least: one perimeter of the control.
inline int visibleMark(const QWidget* w) { return 2 * (w->width() + w->height()); }

}  // namespace focustest
