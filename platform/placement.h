#pragma once
// Where windows stand on the screen: whole inside the part of it that panels
// leave free, and a secondary window (a solution, report or proof window)
// above the window that opened it, clear of the button that opened it and of
// the window opened before it.
//
//   vb::keepOnScreen(this);            // in a window's constructor
//   vb::setOpener(window, button);     // before the window is first shown
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace vb {

// The part of the window's screen that windows may take, in pixels; the
// pretend screen of the tests and the sheet driver when one is set.
QRect availableArea(const QWidget* window);
// The frame the window manager puts around `window`; for a window it has not
// framed yet, the frame it gave the last one.
QMargins frameMargins(const QWidget* window);
// The largest client size whose frame fits availableArea().
QSize roomFor(const QWidget* window);

// Keeps `window` whole inside availableArea(): each time it is shown, and
// again once the window manager has framed it, a window too large is made
// smaller and one reaching past an edge is moved in.
void keepOnScreen(QWidget* window);

// Makes `window` a secondary window of the window holding `control` (the
// button that opens it): the window manager keeps it above that window, Esc
// closes it, and where the screen has room it is first shown where it covers
// neither `control` nor the secondary window that window showed before it.
// Call it before the window is first shown; a second call changes nothing.
void setOpener(QWidget* window, QWidget* control);

// The top left corner of a frame of `size` in `area`: `wanted` (moved into
// the area) when the frame there covers none of `keepClear`, else the
// nearest corner that covers none, found along the edges of the area and of
// the rectangles; failing that, the nearest that covers none but the last,
// and so on.
QPoint clearPlace(QSize size, const QRect& area, QPoint wanted, const std::vector<QRect>& keepClear);

}  // namespace vb
