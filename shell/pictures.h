#pragma once
// The pictures of the shell, drawn rather than stored: the start window's
// background and button faces, the windows' icon and the help box's bitmaps.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace shell {

// The background is designed on 1024 x 768 pixels; it is drawn scaled to any
// size, which is what stretching the picture over the client area means.
constexpr QSize kBackgroundDesign(1024, 768);
QImage backgroundPicture(QSize size = kBackgroundDesign);

// Face of start button `index` (0..5) at a size in pixels.
enum class FaceState { Normal, Hover, Pressed };
QImage buttonFace(int index, QSize size, FaceState state = FaceState::Normal);

QIcon appIcon();

// Bitmap resources by number: 101 (open box, 21 x 18) and 102 (folded box,
// 21 x 17); a null pixmap for any other number.
QPixmap loadResPicture(int id);

}  // namespace shell
