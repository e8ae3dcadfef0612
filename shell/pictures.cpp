#include "shell/pictures.h"

#include "shell/picturecache.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/controls.h"

namespace shell {
namespace {

const QColor kNavy(0x1d, 0x35, 0x57);
const QColor kNavyLight(0x2d, 0x52, 0x83);
const QColor kGold(0xc9, 0xa2, 0x27);
const QColor kPaleGold(0xe6, 0xd4, 0x9a);
const QColor kIvory(0xfb, 0xf7, 0xea);

const char* const kSans = "Noto Sans CJK SC";
const char* const kSerif = "Noto Serif CJK SC";

QFont face(const char* family, double px, bool bold = false, bool italic = false) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(std::max(1, qRound(px)));
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferNoHinting);  // the pictures are scaled
  return f;
}

QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// Square brackets (or determinant bars) around a grid of entries.
void drawMatrix(QPainter& p, QRectF box, const QStringList& cells, int cols, bool bars) {
  const int rows = static_cast<int>(cells.size()) / cols;
  const double arm = bars ? 0 : 8;
  p.drawLine(QPointF(box.left(), box.top()), QPointF(box.left(), box.bottom()));
  p.drawLine(QPointF(box.right(), box.top()), QPointF(box.right(), box.bottom()));
  if (!bars) {
    for (double y : {box.top(), box.bottom()}) {
      p.drawLine(QPointF(box.left(), y), QPointF(box.left() + arm, y));
      p.drawLine(QPointF(box.right() - arm, y), QPointF(box.right(), y));
    }
  }
  const double cw = (box.width() - 12) / cols, ch = box.height() / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      p.drawText(QRectF(box.left() + 6 + c * cw, box.top() + r * ch, cw, ch), Qt::AlignCenter, cells[r * cols + c]);
}

// The background's canvas at a size: the design scaled evenly, widened or
// heightened (in design units) to the size's proportions.
struct Canvas {
  double scale = 1;
  double width = kBackgroundDesign.width(), height = kBackgroundDesign.height();
  // Left edge of the centred design column; whole, so lines stay sharp.
  double column() const { return std::floor((width - kBackgroundDesign.width()) / 2); }
  // How far the footer moves down to keep to the bottom.
  double footer() const { return height - kBackgroundDesign.height(); }
};

Canvas canvasFor(QSize size) {
  Canvas c;
  if (size.isEmpty()) return c;
  c.scale = std::min(double(size.width()) / kBackgroundDesign.width(),
                     double(size.height()) / kBackgroundDesign.height());
  c.width = size.width() / c.scale;
  c.height = size.height() / c.scale;
  return c;
}

// The about link's click area in design units (840, 9480 twips: 56, 632
// pixels, 401 x 41), over the dot and the text.
constexpr QRectF kLinkArea(56, 632, 401, 41);

void paintBackground(QPainter& p, const Canvas& cv) {
  const double W = cv.width, H = cv.height, X = cv.column();
  const double bandH = 196;

  QLinearGradient paper(0, 0, 0, H);
  paper.setColorAt(0, QColor(0xf8, 0xf5, 0xee));
  paper.setColorAt(1, QColor(0xea, 0xe4, 0xd5));
  p.fillRect(QRectF(0, 0, W, H), paper);

  // Graph paper below the band, in step with the column.
  for (int k = -static_cast<int>(X / 24); X + 24 * k <= W; ++k) {
    p.setPen(QPen(alpha(kNavy, k % 5 == 0 ? 26 : 12), 1));
    p.drawLine(QPointF(X + 24 * k + 0.5, bandH), QPointF(X + 24 * k + 0.5, H));
  }
  for (int y = 216; y <= H; y += 24) {
    p.setPen(QPen(alpha(kNavy, (y - 216) % 120 == 0 ? 26 : 12), 1));
    p.drawLine(QPointF(0, y + 0.5), QPointF(W, y + 0.5));
  }

  QLinearGradient band(0, 0, 0, bandH);
  band.setColorAt(0, QColor(0x17, 0x2b, 0x48));
  band.setColorAt(1, QColor(0x27, 0x4b, 0x78));
  p.fillRect(QRectF(0, 0, W, bandH), band);
  QRadialGradient glow(W / 2, 40, 420);
  glow.setColorAt(0, QColor(255, 255, 255, 34));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, W, bandH), glow);
  p.fillRect(QRectF(0, bandH, W, 3), kGold);
  p.fillRect(QRectF(0, bandH + 6, W, 1), alpha(kGold, 120));

  p.save();
  p.translate(X, 0);
  const double CW = kBackgroundDesign.width();
  // Quiet mathematics on both sides of the title.
  p.setPen(QPen(QColor(255, 255, 255, 46), 2));
  p.setFont(face(kSerif, 22, false, true));
  drawMatrix(p, QRectF(56, 44, 150, 108), {"2", "−1", "0", "1", "3", "4", "0", "5", "1"}, 3, false);
  drawMatrix(p, QRectF(786, 62, 84, 72), {"a", "b", "c", "d"}, 2, true);
  p.drawText(QRectF(878, 62, 140, 72), Qt::AlignLeft | Qt::AlignVCenter, "= ad − bc");
  p.setFont(face(kSerif, 18, false, true));
  p.drawText(QRectF(228, 36, 140, 30), Qt::AlignLeft | Qt::AlignVCenter, "Ax = b");
  p.drawText(QRectF(800, 140, 180, 30), Qt::AlignLeft | Qt::AlignVCenter, "Ax = λx");

  p.setPen(kIvory);
  p.setFont(face(kSerif, 64, true));
  p.drawText(QRectF(0, 20, CW, 100), Qt::AlignCenter, "Quilora");

  const QString subtitle = QStringLiteral("线性代数自测系统");
  QFont sub = face(kSerif, 26);
  sub.setLetterSpacing(QFont::AbsoluteSpacing, 8);
  p.setFont(sub);
  p.setPen(kPaleGold);
  p.drawText(QRectF(0, 116, CW, 46), Qt::AlignCenter, subtitle);
  const double half = QFontMetricsF(sub).horizontalAdvance(subtitle) / 2 + 20;
  p.setPen(QPen(alpha(kGold, 200), 1.5));
  p.drawLine(QPointF(CW / 2 - half - 70, 140), QPointF(CW / 2 - half, 140));
  p.drawLine(QPointF(CW / 2 + half, 140), QPointF(CW / 2 + half + 70, 140));

  // Footer; the about link lies in kLinkArea.
  p.translate(0, cv.footer());
  p.setPen(QPen(alpha(kNavy, 70), 1));
  p.drawLine(QPointF(40, 612.5), QPointF(CW - 40, 612.5));
  const QPointF dot(78, 652.5);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kNavy, 2));
  p.setBrush(alpha(kGold, 60));
  p.drawEllipse(dot, 13, 13);
  p.setBrush(Qt::NoBrush);
  p.setFont(face(kSerif, 18, true));
  p.drawText(QRectF(dot.x() - 13, dot.y() - 13, 26, 26), Qt::AlignCenter, "i");
  p.setFont(face(kSans, 20, true));
  p.drawText(QRectF(102, kLinkArea.top(), 350, kLinkArea.height()), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Varnholt简介"));

  p.setPen(alpha(kNavy, 150));
  p.setFont(face(kSans, 14));
  p.drawText(QRectF(480, 632, 504, 41), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("行列式 · 矩阵 · 线性方程组 · 向量组 · 二次型"));
  p.restore();
}

QImage drawBackground(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  if (size.isEmpty()) return img;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const Canvas cv = canvasFor(size);
  p.scale(cv.scale, cv.scale);
  paintBackground(p, cv);
  return img;
}

struct FaceText {
  const char* badge;
  const char* title;
  const char* topic;
};
const FaceText kFaces[6] = {
    {"1", "第一章测试题", "行列式"},
    {"2", "第二章测试题", "矩阵及其运算"},
    {"3", "第三章测试题", "初等变换与线性方程组"},
    {"4", "第四章测试题", "向量组的线性相关性"},
    {"5", "第五章测试题", "相似矩阵及二次型"},
    {"∑", "综合测试题", "五章综合 · 题库抽题"},
};

QImage drawButtonFace(int index, QSize size, FaceState state) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  if (size.isEmpty() || index < 0 || index > 5) return img;
  const FaceText& t = kFaces[index];
  const double W = size.width(), H = size.height(), s = H / 51.0;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  QColor top = kNavyLight, bottom = kNavy;
  if (state == FaceState::Hover) {
    top = QColor(0x3b, 0x68, 0xa3);
    bottom = QColor(0x26, 0x47, 0x70);
  } else if (state == FaceState::Pressed) {
    top = QColor(0x17, 0x2c, 0x4a);
    bottom = QColor(0x22, 0x41, 0x6a);
  }
  QLinearGradient g(0, 0, 0, H);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  const QRectF body(0.75, 0.75, W - 1.5, H - 1.5);
  const double r = 8 * s;
  p.setPen(QPen(alpha(kGold, state == FaceState::Hover ? 255 : 170), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(body, r, r);
  if (state != FaceState::Pressed) {
    p.setPen(QPen(QColor(255, 255, 255, 46), 1));
    p.drawLine(QPointF(r, 2.5), QPointF(W - r, 2.5));
  }
  if (state == FaceState::Pressed) p.translate(0, 1);

  const QPointF c(H / 2 + 2 * s, H / 2);
  const double br = 16 * s;
  QLinearGradient gold(0, c.y() - br, 0, c.y() + br);
  gold.setColorAt(0, QColor(0xee, 0xd2, 0x74));
  gold.setColorAt(1, QColor(0xb8, 0x90, 0x1c));
  p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
  p.setBrush(gold);
  p.drawEllipse(c, br, br);
  p.setPen(kNavy);
  p.setFont(face(kSerif, 19 * s, true));
  p.drawText(QRectF(c.x() - br, c.y() - br, 2 * br, 2 * br), Qt::AlignCenter, QString::fromUtf8(t.badge));

  const double x = c.x() + br + 10 * s, textW = W - x - 22 * s;
  p.setPen(Qt::white);
  p.setFont(face(kSans, 17 * s, true));
  p.drawText(QRectF(x, 4 * s, textW, 26 * s), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.title));
  p.setPen(kPaleGold);
  p.setFont(face(kSans, 11 * s));
  p.drawText(QRectF(x, 29 * s, textW, 17 * s), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.topic));

  // A small chevron: the face is a door into the test.
  p.setPen(QPen(alpha(kGold, 220), 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath chev;
  chev.moveTo(W - 17 * s, H / 2 - 6 * s);
  chev.lineTo(W - 11 * s, H / 2);
  chev.lineTo(W - 17 * s, H / 2 + 6 * s);
  p.setBrush(Qt::NoBrush);
  p.drawPath(chev);
  return img;
}

QImage drawIcon(int n) {
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, n);
  g.setColorAt(0, kNavyLight);
  g.setColorAt(1, kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, n, n), n * 0.18, n * 0.18);
  p.setPen(kGold);
  p.setFont(face(kSerif, n * 0.72, true));
  p.drawText(QRectF(0, -n * 0.04, n, n), Qt::AlignCenter, "Q");
  return img;
}

void paintHeader(QPainter& p, QSize size) {
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, QColor(226, 236, 250));
  g.setColorAt(1, QColor(184, 204, 236));
  p.fillRect(QRect(QPoint(0, 0), size), g);
  p.setPen(QPen(QColor(120, 150, 200), 1));
  p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
}

void paintCoverPaper(QPainter& p, QSize size) {
  // The light runs over a length set by the width alone, so covers of
  // different heights share their pixels.
  QLinearGradient g(0, 0, size.width(), size.width() * 0.6);
  g.setColorAt(0, QColor(242, 246, 252));
  g.setColorAt(1, QColor(214, 226, 244));
  p.fillRect(QRect(QPoint(0, 0), size), g);
  // Faint grid of a coordinate plane.
  p.setPen(QPen(QColor(200, 214, 236), 1));
  for (int x = 0; x < size.width(); x += 40) p.drawLine(x, 0, x, size.height());
  for (int y = 0; y < size.height(); y += 40) p.drawLine(0, y, size.width(), y);
}

// The title above the cover's centre point and the hint below it, on a
// layer of their own (text drawn straight over the paper blends otherwise);
// the image's offset places it from the centre point.
QImage drawCoverWords(const QString& title, qreal dpr) {
  const QString hint = QStringLiteral("点击上方“生成试题”开始答题");
  const QFont big = vb::songti(30, true), small = vb::songti(14);
  const double wide =
      std::max(QFontMetricsF(big).horizontalAdvance(title), QFontMetricsF(small).horizontalAdvance(hint));
  const QPoint centre(static_cast<int>(std::ceil(wide / 2)) + 8, 60);
  QImage img(QSize(2 * centre.x(), 110) * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(big);
    p.setPen(QColor(40, 70, 130));
    p.drawText(QRectF(0, 0, 2 * centre.x(), 60), Qt::AlignCenter, title);
    p.setFont(small);
    p.setPen(QColor(80, 100, 140));
    p.drawText(QRectF(0, 70, 2 * centre.x(), 40), Qt::AlignCenter, hint);
  }
  img.setOffset(-centre);
  return img;
}

QPoint coverCentre(QSize size) { return QPoint(size.width() / 2, qRound(size.height() * 0.42)); }

// The start window's pictures, by their names in the cache.
constexpr int kIconSizes[] = {16, 32, 64};

QByteArray sized(const char* what, QSize s) {
  return QByteArray(what) + ' ' + QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height());
}
QByteArray faceName(int index, FaceState state, QSize s) {
  const char* const states[] = {"normal", "hover", "pressed"};
  return sized("face", s) + ' ' + QByteArray::number(index) + ' ' + states[static_cast<int>(state)];
}

// A window on the design screen is smaller than it by its frame and the
// desktop's panels: it shows the design's picture with the right and bottom
// edges cut off, where there is only paper (the footer ends 95 pixels above
// the bottom).
constexpr QSize kMostCut(16, 80);
QSize laidOutFor(QSize size) {
  const QSize d = kBackgroundDesign;
  return size.boundedTo(d) == size && size.expandedTo(d - kMostCut) == size ? d : size;
}

}  // namespace

QImage backgroundPicture(QSize size) {
  const QSize laid = laidOutFor(size);
  return cachedPicture(sized("background", laid), [laid] { return drawBackground(laid); });
}

bool copyBackground(QSize size, const QRect& part, QImage& into, const QPoint& at) {
  return copyCachedPicture(sized("background", laidOutFor(size)), part, into, at);
}

double backgroundScale(QSize size) { return canvasFor(laidOutFor(size)).scale; }

QRectF backgroundLinkArea(QSize size) {
  const Canvas cv = canvasFor(laidOutFor(size));
  const QRectF r = kLinkArea.translated(cv.column(), cv.footer());
  return QRectF(r.topLeft() * cv.scale, r.size() * cv.scale);
}

QImage buttonFace(int index, QSize size, FaceState state) {
  return cachedPicture(faceName(index, state, size), [=] { return drawButtonFace(index, size, state); });
}

QIcon appIcon() {
  QIcon icon;
  for (int n : kIconSizes)
    icon.addPixmap(QPixmap::fromImage(cachedPicture(sized("icon", QSize(n, n)), [n] { return drawIcon(n); })));
  return icon;
}

PaintedBox::PaintedBox(QWidget* parent, QString coverTitle) : vb::Frame(parent), title_(std::move(coverTitle)) {
  // The picture covers every pixel, so what lies underneath (the sheet
  // under the cover, its top under the band) is never painted for nothing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedBox::paintEvent(QPaintEvent*) {
  // Painted straight at the screen's pixel ratio: a picture of the window's
  // size kept for it would cost more memory than painting it costs time.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (title_.isEmpty()) return paintHeader(p, size());
  paintCoverPaper(p, size());
  if (words_.isNull() || words_.devicePixelRatio() != devicePixelRatioF())
    words_ = drawCoverWords(title_, devicePixelRatioF());
  p.drawImage(coverCentre(size()) + words_.offset(), words_);
}

void PaintedBox::hideEvent(QHideEvent*) { words_ = QImage(); }

QPixmap loadResPicture(int id) {
  if (id != 101 && id != 102) return QPixmap();
  const QColor panel(141, 188, 248), outline(101, 152, 234), faceColor(221, 233, 251);
  QImage img(21, id == 101 ? 18 : 17, QImage::Format_RGB888);
  img.fill(panel);
  QPainter p(&img);
  // A window outline: frame, a title bar two pixels deep, a light face.
  auto window = [&](int x0, int y0, int x1, int y1) {
    p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), outline);
    p.fillRect(QRect(QPoint(x0 + 1, y0 + 3), QPoint(x1 - 1, y1 - 1)), faceColor);
  };
  if (id == 101) {
    window(7, 1, 19, 11);
    window(1, 6, 13, 16);
  } else {
    window(3, 2, 17, 14);
  }
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace shell
