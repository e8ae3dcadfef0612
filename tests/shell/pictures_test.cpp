// The start window's pictures kept in the cache, and the start window's
// click places on several screens.
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>

#include "shell/mainform.h"
#include "shell/picturecache.h"
#include "shell/pictures.h"
#include "tests/shell/shell_fixture.h"

using namespace shelltest;
using shell::FaceState;
using shell::MainForm;

namespace {

// Pixels that differ between two images of the same size.
int differingPixels(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int n = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) n += x.pixel(c, r) != y.pixel(c, r);
  return n;
}

// A cache of its own in a folder that goes with the test.
class PictureCache : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    shell::setPictureCacheDir(dir_.path());
  }
  void TearDown() override {
    shell::setPictureCacheDir(QString());
    ShellTest::TearDown();
  }
  // The picture through the cache, counting the drawings.
  QImage picture(const QByteArray& name, QColor colour) {
    return shell::cachedPicture(name, [this, colour] {
      ++drawn_;
      QImage img(40, 30, QImage::Format_RGB32);
      img.fill(colour);
      return img;
    });
  }
  QTemporaryDir dir_;
  int drawn_ = 0;
};

TEST_F(PictureCache, DrawsOnceAndPaintsFromTheFileAfter) {
  const QImage first = picture("square 40x30", Qt::red);
  EXPECT_EQ(drawn_, 1);
  EXPECT_TRUE(QFile::exists(shell::pictureCacheFile("square 40x30")));
  const QImage again = picture("square 40x30", Qt::red);
  EXPECT_EQ(drawn_, 1);
  EXPECT_EQ(again, first);
  // Another name is another picture.
  picture("square 41x30", Qt::red);
  EXPECT_EQ(drawn_, 2);
}

// A file the program cannot trust is drawn afresh and replaced; a cache it
// cannot write costs a drawing at every start, never a failure.
TEST_F(PictureCache, DrawsAfreshOverAFileItCannotTrust) {
  const QByteArray name = "square 40x30";
  const QString file = shell::pictureCacheFile(name);
  const struct {
    const char* what;
    std::function<void(QByteArray&)> spoil;
  } cases[] = {
      // The head's stamp (after magic, sizes and format) says who drew it.
      {"drawn by another build or under other fonts", [](QByteArray& b) { b[24] = char(b[24] ^ 1); }},
      {"another program's file", [](QByteArray& b) { b = QByteArray("\x89PNG\r\n\x1a\n", 8) + b.mid(8); }},
      {"cut short", [](QByteArray& b) { b.chop(100); }},
      {"empty", [](QByteArray& b) { b.clear(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    picture(name, Qt::red);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    c.spoil(bytes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    drawn_ = 0;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    EXPECT_EQ(picture(name, Qt::blue), img);
    EXPECT_EQ(drawn_, 1);
    EXPECT_EQ(picture(name, Qt::blue), img);
    EXPECT_EQ(drawn_, 1) << "not kept again";
  }
  // A folder that cannot be made: a file stands where it would go.
  QFile blocker(dir_.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  shell::setPictureCacheDir(dir_.filePath(QStringLiteral("blocked/pictures")));
  drawn_ = 0;
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::green);
  EXPECT_EQ(picture(name, Qt::green), img);
  EXPECT_EQ(picture(name, Qt::green), img);
  EXPECT_EQ(drawn_, 2);
}

// A part of a cached picture read straight into a buffer, there only: and
// nothing written where the picture cannot be trusted or does not fit.
TEST_F(PictureCache, CopiesPartOfAPictureIntoABufferWhereItFits) {
  picture("square 40x30", Qt::red);
  const auto buffer = [](QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage img(50, 40, format);
    img.fill(Qt::blue);
    return img;
  };
  QImage into = buffer();
  ASSERT_TRUE(shell::copyCachedPicture("square 40x30", QRect(10, 5, 20, 10), into, QPoint(3, 4)));
  QImage expected = buffer();
  QPainter(&expected).fillRect(QRect(3, 4, 20, 10), Qt::red);
  EXPECT_EQ(differingPixels(into, expected), 0);

  const struct {
    const char* what;
    std::function<bool(QImage&)> copy;
  } refused[] = {
      {"a part beyond the picture",
       [](QImage& b) { return shell::copyCachedPicture("square 40x30", QRect(30, 25, 20, 10), b, QPoint(0, 0)); }},
      {"beyond the buffer",
       [](QImage& b) { return shell::copyCachedPicture("square 40x30", QRect(0, 0, 20, 10), b, QPoint(40, 35)); }},
      {"a buffer of another pixel format",
       [&buffer](QImage& b) {
         b = buffer(QImage::Format_RGB16);
         return shell::copyCachedPicture("square 40x30", QRect(0, 0, 20, 10), b, QPoint(0, 0));
       }},
      {"a shared buffer",
       [](QImage& b) {
         const QImage other = b;
         return shell::copyCachedPicture("square 40x30", QRect(0, 0, 20, 10), b, QPoint(0, 0));
       }},
      {"a picture not in the cache",
       [](QImage& b) { return shell::copyCachedPicture("square 41x30", QRect(0, 0, 20, 10), b, QPoint(0, 0)); }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    QImage b = buffer();
    EXPECT_FALSE(c.copy(b));
    EXPECT_EQ(differingPixels(b, buffer(b.format())), 0);
  }
  // One drawn by another build or under other fonts.
  QFile f(shell::pictureCacheFile("square 40x30"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(24));
  ASSERT_EQ(f.write("?"), 1);
  f.close();
  QImage b = buffer();
  EXPECT_FALSE(shell::copyCachedPicture("square 40x30", QRect(0, 0, 20, 10), b, QPoint(0, 0)));
  EXPECT_EQ(differingPixels(b, buffer()), 0);
}

// The start window from the cache shows what it shows drawn: background
// (read into the window's own buffer, and painted into a picture of it),
// faces in each state, the icon.
TEST_F(PictureCache, TheStartWindowPaintsTheSameFromTheCache) {
  std::vector<QImage> shots[2];
  for (std::vector<QImage>& shot : shots) {
    auto* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTRY_VERIFY(!f->windowIcon().isNull());
    shot.push_back(f->screen()->grabWindow(f->winId()).toImage());
    // A part of it only, as when a dialog over it goes.
    f->repaint(QRect(100, 80, 300, 200));
    shot.push_back(f->screen()->grabWindow(f->winId()).toImage());
    shot.push_back(f->grab().toImage());
    shot.push_back(f->windowIcon().pixmap(32).toImage());
    for (int i = 0; i < 6; ++i)
      for (FaceState s : {FaceState::Normal, FaceState::Hover, FaceState::Pressed})
        shot.push_back(shell::buttonFace(i, f->Command1[i]->size(), s));
    vb::forms::unloadAll();
    flushDeletes();
  }
  ASSERT_EQ(shots[0].size(), shots[1].size());
  for (size_t i = 0; i < shots[0].size(); ++i) EXPECT_EQ(differingPixels(shots[0][i], shots[1][i]), 0) << i;
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1u + 3u + 18u);
}

class StartWindowScreens : public ShellTest, public ::testing::WithParamInterface<QSize> {};

// The drawn "Varnholt简介": navy ink in the lower half, right of the "i" dot
// (the widest gap between inked columns there).
QRect linkText(const QImage& pic) {
  const QColor navy(0x1d, 0x35, 0x57);
  auto ink = [&](int x, int y) {
    const QColor c = pic.pixelColor(x, y);
    return std::abs(c.red() - navy.red()) + std::abs(c.green() - navy.green()) + std::abs(c.blue() - navy.blue()) < 60;
  };
  std::vector<int> top(pic.width(), -1), bottom(pic.width(), -1);
  for (int x = 0; x < pic.width(); ++x)
    for (int y = pic.height() / 2; y < pic.height(); ++y)
      if (ink(x, y)) {
        if (top[x] < 0) top[x] = y;
        bottom[x] = y;
      }
  std::vector<int> cols;
  for (int x = 0; x < pic.width(); ++x)
    if (top[x] >= 0) cols.push_back(x);
  if (cols.size() < 2) return QRect();
  size_t start = 0;
  int widest = 0;
  for (size_t i = 1; i < cols.size(); ++i)
    if (cols[i] - cols[i - 1] > widest) widest = cols[i] - cols[i - 1], start = i;
  QRect r;
  for (size_t i = start; i < cols.size(); ++i) r |= QRect(cols[i], top[cols[i]], 1, bottom[cols[i]] - top[cols[i]] + 1);
  return r;
}

// The banner's lowest row: the last row in the top two fifths whose blue is
// well below the paper's (the band, its gold rules).
int bannerBottom(const QImage& pic) {
  int last = -1;
  for (int y = 0; y < pic.height() * 2 / 5; ++y) {
    long blue = 0;
    for (int x = 0; x < pic.width(); ++x) blue += qBlue(pic.pixel(x, y));
    if (blue < 200L * pic.width()) last = y;
  }
  return last;
}

TEST_P(StartWindowScreens, LinkAndButtonsAreClickedWhereDrawn) {
  twips::setScreenSizePx(GetParam());
  auto* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  ASSERT_TRUE(f);
  // The window takes the screen less its frame; its picture, the client.
  ASSERT_EQ(f->frameGeometry(), QRect(QPoint(0, 0), GetParam()));
  const QImage pic = shell::backgroundPicture(f->size()).copy(f->rect());

  auto clickAt = [f](QPoint p) {
    QWidget* w = f->childAt(p);
    if (!w) w = f;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(f, p));
  };

  const QRect link = linkText(pic);
  ASSERT_GT(link.width(), 60);
  ASSERT_GT(link.height(), 10);
  clickAt(link.center());
  vb::Form* about = vb::forms::find(QStringLiteral("Frmzhongxjj"));
  ASSERT_TRUE(about) << "no window from a click at the link's text";
  EXPECT_TRUE(about->isVisible());

  const int banner = bannerBottom(pic);
  ASSERT_GT(banner, 150);
  const char* forms[6] = {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const QRect b = f->Command1[i]->geometry();
    EXPECT_GT(b.top(), banner) << "on the banner";
    EXPECT_FALSE(b.intersects(link));
    clickAt(b.center());
    EXPECT_EQ(CountingForm::loads()[QString::fromLatin1(forms[i])], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StartWindowScreens,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768), QSize(1600, 1000),
                                           QSize(1920, 1080)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
