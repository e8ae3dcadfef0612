#pragma once
// Mouse wheel for the scrolling windows: while the window's scroll bar has the
// focus, each wheel notch anywhere over the window moves that bar by as many
// large changes as the desktop scrolls lines a notch (three by default), a
// finer wheel or a touchpad in proportion. Each window has its own filter, installed on focus-in and removed on
// focus-out, so a closed window takes nothing stale with it. A window can also
// name an area (a test window's sheet) over which the wheel moves the bar the
// same way whatever has the focus.
#include <QObject>
#include <QPointer>

class QScrollBar;
class QWidget;

namespace vb {

class WheelWndProc : public QObject {
  Q_OBJECT
 public:
  // Parented to the window; the scroll bar's focus switches it on and off.
  WheelWndProc(QWidget* window, QScrollBar* bar);
  bool hooked() const { return hooked_; }
  void install();
  void restore();
  // The wheel over `area` (or anything inside it) always moves the bar.
  void scrollOver(QWidget* area);
  // One wheel event's vertical delta (120 a notch); returns how far it moved
  // the bar's value.
  int wheel(int angleDeltaY, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QScrollBar> bar_;
  QPointer<QWidget> area_;
  bool hooked_ = false;
  // What fine deltas have scrolled short of a whole step of the value, in
  // 120ths of a step.
  long long pending_ = 0;
};

// Makes the mouse wheel scroll `bar` while it has the focus.
WheelWndProc* wheelWndProc(QWidget* window, QScrollBar* bar);

}  // namespace vb
