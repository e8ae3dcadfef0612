#include "platform/wheel.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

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
  // A notch (120) is the desktop's lines, each a large change: a line of
  // the sheet's text.
  pending_ += 1LL * dy * QApplication::wheelScrollLines() * bar_->pageStep();
  const long long steps = pending_ / 120;
  pending_ -= steps * 120;
  const int before = bar_->value();
  bar_->setValue(static_cast<int>(std::clamp<long long>(before - steps, bar_->minimum(), bar_->maximum())));
  return bar_->value() - before;
}

bool WheelWndProc::eventFilter(QObject* obj, QEvent* e) {
  if (obj == bar_) {
    if (e->type() == QEvent::FocusIn)
      install();
    else if (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide)
      restore();
  }
  if (e->type() != QEvent::Wheel) return false;
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w || !window_ || w->window() != window_) return false;
  // Not while the bar is hidden: there is nothing to scroll yet. Over the
  // bar itself the notch rule holds too, not the bar's own single steps.
  const bool overArea =
      bar_ && !bar_->isHidden() && (w == bar_ || (area_ && (w == area_ || area_->isAncestorOf(w))));
  if (!hooked_ && !overArea) return false;
  auto* we = static_cast<QWheelEvent*>(e);
  wheel(we->angleDelta().y(), we->modifiers(), we->buttons());
  return true;
}

WheelWndProc* wheelWndProc(QWidget* window, QScrollBar* bar) { return new WheelWndProc(window, bar); }

}  // namespace vb
