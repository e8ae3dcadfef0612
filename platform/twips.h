#pragma once
// The one place where twips (the unit of every position and size the windows
// are designed in) meet pixels.
#include <QRect>
#include <QSize>

class QWidget;

namespace twips {

// Twips per pixel from the logical DPI of the primary screen (15 at 96 dpi).
double perPixel();
// Tests and the sheet driver fix the DPI so numbers do not depend on the host.
void setLogicalDpi(double dpi);

int toPx(double tw);
double fromPx(int px);

// The screen's size in twips (the toolkit's Screen.Width / Screen.Height).
double screenWidth();
// The screen the windows were designed on: 1024 x 768 pixels at 96 dpi.
inline constexpr double kDesignScreenWidth = 15360, kDesignScreenHeight = 11520;
double screenHeight();
// Pretend the screen has this size in pixels (headless runs, tests); an empty
// size returns to the real screen.
void setScreenSizePx(QSize px);
// That pretend size, or an empty size while the real screen counts.
QSize pretendScreenSizePx();

// Position and size of a control, in twips, relative to its parent. The exact
// twips are kept beside the pixel geometry so that values like 3530.25 come
// back as they were set, while the pixels stay what the user sees.
double left(const QWidget* w);
double top(const QWidget* w);
double width(const QWidget* w);
double height(const QWidget* w);
void setLeft(QWidget* w, double v);
void setTop(QWidget* w, double v);
void setWidth(QWidget* w, double v);
void setHeight(QWidget* w, double v);
void move(QWidget* w, double left, double top);
void resize(QWidget* w, double width, double height);
void place(QWidget* w, double left, double top, double width, double height);

// For a top-level form the client area is what its Width and Height describe.
}  // namespace twips
