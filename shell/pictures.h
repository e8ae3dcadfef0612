#pragma once
// The pictures of the shell: the start window's background and button faces,
// the windows' icon, the test windows' header band and cover, the help box's
// bitmaps. All are drawn by the code here, at the size and pixel ratio of
// the student's screen. The start window's, which need the fonts, are drawn
// once for a screen and kept in the user's cache (shell/picturecache.h), so
// that the start window opens no font; the band and the cover are painted
// straight into their windows.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include "platform/controls.h"

namespace shell {

// The background is designed on 1024 x 768 pixels. At another size it is
// scaled evenly by the smaller factor and laid out to fill the rest: banner,
// paper and grid reach across, the drawings keep to a centred column and the
// footer to the bottom. A picture of the cache: hold it no longer than a
// paint.
constexpr QSize kBackgroundDesign(1024, 768);
QImage backgroundPicture(QSize size = kBackgroundDesign);
// Copies `part` of the cached background of that size into `into` at `at`
// (copyCachedPicture()).
bool copyBackground(QSize size, const QRect& part, QImage& into, const QPoint& at);
// The factor the background at `size` is scaled by, and its about link (the
// click area over the link's drawn text) in that size's pixels.
double backgroundScale(QSize size);
QRectF backgroundLinkArea(QSize size);

// Face of start button `index` (0..5) at a size in pixels, from the cache.
enum class FaceState { Normal, Hover, Pressed };
QImage buttonFace(int index, QSize size, FaceState state = FaceState::Normal);

QIcon appIcon();

// The header band of a test window, or its cover when given a title: paper,
// the same for every test, with the test's title and a hint on it.
class PaintedBox : public vb::Frame {
 public:
  explicit PaintedBox(QWidget* parent, QString coverTitle = QString());

 protected:
  void paintEvent(QPaintEvent*) override;
  // A cover, once hidden, lets its words go: the first paper takes its
  // place for the rest of the window's life.
  void hideEvent(QHideEvent*) override;

 private:
  QString title_;
  QImage words_;
};

// Bitmap resources by number: 101 (open box, 21 x 18) and 102 (folded box,
// 21 x 17); a null pixmap for any other number.
QPixmap loadResPicture(int id);

}  // namespace shell
