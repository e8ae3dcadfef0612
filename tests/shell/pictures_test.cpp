// The stored pictures against the drawing code, the windows painting them on
// the design screen, and the start window's click places on several screens.
#include <QFile>
#include <QTest>
#include <algorithm>
#include <ostream>

#include "shell/mainform.h"
#include "shell/pictures.h"
#include "tests/shell/shell_fixture.h"
#include "shell/testframe.h"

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

TEST(PictureStore, HoldsWhatTheDrawingCodeDrawsNow) {
  const std::vector<shell::StoredPicture> fresh = shell::designPictures();
  for (const char* kind : {"background ", "face ", "icon ", "header ", "cover paper ", "cover words "})
    EXPECT_TRUE(std::any_of(fresh.begin(), fresh.end(), [&](const auto& p) { return p.name.startsWith(kind); }))
        << kind;
  for (const shell::StoredPicture& p : fresh) {
    SCOPED_TRACE(p.name.toStdString());
    const QImage s = shell::storedPicture(p.name);
    ASSERT_FALSE(s.isNull()) << "not in the store";
    EXPECT_TRUE(shell::fromStore(s));
    ASSERT_EQ(s.size(), p.image.size());
    EXPECT_EQ(s.offset(), p.image.offset());
    EXPECT_EQ(s.hasAlphaChannel(), p.image.hasAlphaChannel());
    EXPECT_EQ(differingPixels(s, p.image), 0);
  }
}

// A test window with nothing on its sheet.
class BareTest : public shell::TestFrame {
 public:
  static shell::TestFrameConfig config(const QString& caption, double headerHeight) {
    shell::TestFrameConfig c;
    c.formName = QStringLiteral("TBare");
    c.caption = caption;
    c.titleName = QStringLiteral("Label6");
    c.headerHeight = headerHeight;
    return c;
  }
  BareTest(const QString& caption, double headerHeight) : TestFrame(config(caption, headerHeight)) {}

 protected:
  void drawPaper() override {}
  ans::Score scorePaper(const ans::Answers&) override { return {}; }
};

TEST_F(ShellTest, TheDesignScreenPaintsStraightFromTheStore) {
  auto* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  ASSERT_TRUE(f);
  EXPECT_TRUE(shell::fromStore(f->picture()));
  for (int i = 0; i < 6; ++i)
    for (FaceState s : {FaceState::Normal, FaceState::Hover, FaceState::Pressed})
      EXPECT_TRUE(shell::fromStore(shell::buttonFace(i, f->Command1[i]->size(), s))) << i;

  // Chapter 1's header is higher than the other tests'.
  const std::pair<const char*, double> tests[] = {{"线性代数第一章测试题", 1800}, {"线性代数综合测试题", 1575}};
  for (const auto& [caption, header] : tests) {
    SCOPED_TRACE(caption);
    const QString title = QString::fromUtf8(caption);
    vb::forms::registerForm(QStringLiteral("TBare"), [title, header] { return new BareTest(title, header); });
    vb::Form* t = vb::forms::show(QStringLiteral("TBare"));
    ASSERT_TRUE(t);
    const QWidget* band = t->findChild<QWidget*>(QStringLiteral("Picture1"));
    const QWidget* cover = t->findChild<QWidget*>(QStringLiteral("Picture2"));
    EXPECT_TRUE(shell::fromStore(shell::headerPicture(band->size())));
    const shell::CoverPicture c = shell::coverPicture(title, cover->size());
    EXPECT_TRUE(shell::fromStore(c.paper));
    EXPECT_TRUE(shell::fromStore(c.words));
    EXPECT_EQ(c.paper.size(), cover->size());
    vb::forms::unload(QStringLiteral("TBare"));
    flushDeletes();
  }

  // Another screen is drawn for.
  vb::forms::unloadAll();
  flushDeletes();
  twips::setScreenSizePx(QSize(1366, 768));
  f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  EXPECT_FALSE(shell::fromStore(f->picture()));
  EXPECT_EQ(f->picture().size(), f->size());
}

// Kilobytes of the picture store this process holds in memory.
long storeResidentKb() {
  QFile maps(QStringLiteral("/proc/self/smaps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  long kb = 0;
  bool inStore = false;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains("-") && line.contains(" r")) inStore = line.endsWith("quilora-pictures.dat");
    if (inStore && line.startsWith("Rss:")) kb += line.mid(4).trimmed().split(' ').front().toLong();
  }
  return kb;
}

TEST_F(ShellTest, AHiddenCoverGivesItsPagesBackAndPaintsTheSameAgain) {
  const QString title = QString::fromUtf8("线性代数综合测试题");
  vb::forms::registerForm(QStringLiteral("TBare"), [title] { return new BareTest(title, 1575); });
  vb::Form* t = vb::forms::show(QStringLiteral("TBare"));
  ASSERT_TRUE(t);
  auto* cover = t->findChild<QWidget*>(QStringLiteral("Picture2"));
  ASSERT_TRUE(cover && cover->isVisible());
  const QImage shown = cover->grab().toImage();
  const long before = storeResidentKb();
  cover->hide();
  const long after = storeResidentKb();
  ASSERT_GT(before, 0);
  // The paper alone is some 2.5 MB.
  EXPECT_GT(before - after, 2000) << before << " KB, then " << after << " KB";
  cover->show();
  EXPECT_EQ(differingPixels(cover->grab().toImage(), shown), 0);
  vb::forms::unload(QStringLiteral("TBare"));
  flushDeletes();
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
  const QImage& pic = f->picture();
  // The window takes the screen less its frame; its picture, the client.
  ASSERT_EQ(f->frameGeometry(), QRect(QPoint(0, 0), GetParam()));
  ASSERT_EQ(pic.size(), f->size());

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
