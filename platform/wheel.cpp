#include "platform/wheel.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace vb {

WheelWndProc::WheelWndProc(QWidget* window, QScrollBar* bar) : QObject(window), window_(window), bar_(bar) {
  setObjectName(QStringLiteral("wheelWndProc"));
  bar->installEventFilter(this);
}

void WheelWndProc::install() {
  if (hooked_) return;  // a second install must not hook the hook
  hooked_ = true;
  pending_ = 0;
  if (!area_) qApp->installEventFilter(this);
}

void WheelWndProc::restore() {
  if (!hooked_) return;
  hooked_ = false;
  if (!area_) qApp->removeEventFilter(this);
}

void WheelWndProc::scrollOver(QWidget* area) {
  if (!area_ && !hooked_) qApp->installEventFilter(this);
  area_ = area;
}

int WheelWndProc::wheel(int dy, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  // With a key or a mouse button held the wheel scrolls nothing.
  if (mods != Qt::NoModifier || buttons != Qt::NoButton || !bar_) {
    pending_ = 0;
    return 0;
  }
  if ((pending_ > 0 && dy < 0) || (pending_ < 0 && dy > 0)) pending_ = 0;  // direction turned
  pending_ += dy;
  int notches = pending_ / 120;
  pending_ -= notches * 120;
  for (int i = 0; i < std::abs(notches); ++i)
    bar_->triggerAction(notches < 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
  return notches;
}

bool WheelWndProc::eventFilter(QObject* obj, QEvent* e) {
  if (obj == bar_) {
    if (e->type() == QEvent::FocusIn)
      install();
    else if (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide)
      restore();
    // The bar's own wheel handling (single steps) gives way to the notch rule.
    if (!hooked_ && e->type() == QEvent::Wheel) return false;
  }
  if (e->type() != QEvent::Wheel) return false;
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w || !window_ || w->window() != window_) return false;
  // Not while the bar is hidden: there is nothing to scroll yet.
  const bool overArea = area_ && bar_ && !bar_->isHidden() && (w == area_ || area_->isAncestorOf(w));
  if (!hooked_ && !overArea) return false;
  auto* we = static_cast<QWheelEvent*>(e);
  wheel(we->angleDelta().y(), we->modifiers(), we->buttons());
  return true;
}

WheelWndProc* wheelWndProc(QWidget* window, QScrollBar* bar) { return new WheelWndProc(window, bar); }

}  // namespace vb
