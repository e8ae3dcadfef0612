#pragma once
// The pictures of the shell: the start window's background and button faces,
// the windows' icon, the test windows' header band and cover, the help box's
// bitmaps. All are drawn by the code here. Those of the design screen
// (1024 x 768 at 96 dpi) are drawn once at build time (app/picture_store.cpp)
// into a store beside the program (shell/picturestore.h), and the windows paint them from there; any other
// size or device pixel ratio is drawn when it is needed.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "shell/picturestore.h"

namespace shell {

// The background is designed on 1024 x 768 pixels. At another size it is
// scaled evenly by the smaller factor and laid out to fill the rest: banner,
// paper and grid reach across, the drawings keep to a centred column and the
// footer to the bottom.
constexpr QSize kBackgroundDesign(1024, 768);
QImage backgroundPicture(QSize size = kBackgroundDesign);
// The factor the background at `size` is scaled by, and its about link (the
// click area over the link's drawn text) in that size's pixels.
double backgroundScale(QSize size);
QRectF backgroundLinkArea(QSize size);

// Face of start button `index` (0..5) at a size in pixels.
enum class FaceState { Normal, Hover, Pressed };
QImage buttonFace(int index, QSize size, FaceState state = FaceState::Normal);

QIcon appIcon();

// The test windows' header band.
QImage headerPicture(QSize size);

// A test window's cover: paper, the same for every test, with the test's
// title and a hint on it, whose top left goes to `at`.
struct CoverPicture {
  QImage paper;
  QImage words;
  QPoint at;
};
CoverPicture coverPicture(const QString& title, QSize size);

// Bitmap resources by number: 101 (open box, 21 x 18) and 102 (folded box,
// 21 x 17); a null pixmap for any other number.
QPixmap loadResPicture(int id);

// The pictures of the design screen, as the build draws them into the store
// (shell/picturestore.h).
std::vector<StoredPicture> designPictures();

}  // namespace shell
