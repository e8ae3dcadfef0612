// The stored looks of a sheet's fixed texts against their widgets' own
// drawing, and a window that paints from them against one that does not.
#include <QLineEdit>
#include <QTest>

#include "chapter1/chapter1.h"
#include "chapter1/form/form0.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "shell/pictures.h"
#include "platform/core/rng.h"
#include "shell/sheet.h"
#include "shell/sheetwidgets.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/test_windows.h"
#include "shell/storedlook.h"
#include "shell/testframe.h"

using namespace shelltest;

namespace {

int differingOpaquePixels(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size()) return -1;
  int n = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) n += x.pixel(c, r) != y.pixel(c, r);
  return n;
}

// Whether any pixel is not transparent.
bool hasInk(const QImage& look) {
  const QImage a = look.convertToFormat(QImage::Format_ARGB32);
  for (int r = 0; r < a.height(); ++r)
    for (int c = 0; c < a.width(); ++c)
      if (qAlpha(a.pixel(c, r)) != 0) return true;
  return false;
}

bool fromStore(const QWidget* w) {
  if (auto* m = qobject_cast<const shell::MathLabel*>(w)) return m->lookFromStore();
  if (auto* f = qobject_cast<const shell::SheetFormula*>(w)) return f->lookFromStore();
  if (auto* h = qobject_cast<const shell::HeadingLabel*>(w)) return h->lookFromStore();
  return false;
}

class StoredLooks : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ch1::registerTestWindow();
  }
  void TearDown() override {
    shell::useStoredLooks(true);
    ShellTest::TearDown();
  }

  // The chapter-1 test window with the paper of seed 1, as a student sees it.
  shell::TestFrame* paper() {
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QStringLiteral("Form0")));
    if (!f) return nullptr;
    rnd::setNextSeed(1);
    f->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    QCoreApplication::processEvents();
    return f;
  }
  void close() {
    vb::forms::unload(QStringLiteral("Form0"));
    flushDeletes();
  }
};

// Every test window's sheet and band: each fixed text is painted from the
// store, and the store holds what the widget draws now.
TEST_F(StoredLooks, HoldWhatTheWindowDrawsNow) {
  registerTestWindows();
  for (const auto& [name, generate] : kTestWindows) {
    SCOPED_TRACE(name);
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(name)));
    ASSERT_TRUE(f);
    rnd::setNextSeed(1);
    f->findChild<QAbstractButton*>(QString::fromLatin1(generate))->click();
    QCoreApplication::processEvents();
    // Also the problems the student has not reached yet.
    f->buildWaiting();
    const std::vector<QWidget*>& fixed = f->sheet().fixedTexts();
    // Words no paper writes are fixed texts, wherever the sheet's builder
    // made them.
    for (auto* m : f->sheet().sheetWidget()->findChildren<shell::MathLabel*>()) {
      const bool written = !m->objectName().isEmpty() && f->sheet().label(m->objectName()) == m;
      if (!m->text().isEmpty() && !written)
        EXPECT_NE(std::find(fixed.begin(), fixed.end(), m), fixed.end()) << m->text().toStdString();
    }
    std::vector<shell::StoredPicture> fresh = shell::sheetLooks(f->sheet());
    ASSERT_EQ(fresh.size(), fixed.size());
    for (size_t i = 0; i < fixed.size(); ++i)
      EXPECT_TRUE(fromStore(fixed[i])) << fixed[i]->objectName().toStdString() << " " << fresh[i].name.toStdString();
    // What papers often write: statement variants, small numbers.
    const std::vector<shell::StoredPicture> written =
        shell::writtenLooks(f->sheet(), [f] { return f->samplePaper(); });
    EXPECT_GT(written.size(), 100u);
    fresh.insert(fresh.end(), written.begin(), written.end());
    const std::vector<shell::StoredPicture> band = f->band().bandLooks();
    // Title, four field names, clock; the total at 0 to 100; the three
    // buttons each enabled or not, with the focus on none or on one of the
    // enabled (20 rows), the window active or not, the keyboard used or not.
    EXPECT_EQ(band.size(), 6u + 101u + 20u * 2u * 2u);
    fresh.insert(fresh.end(), band.begin(), band.end());
    // Each "解　答" button: enabled or not, its window active or not, the
    // keyboard used or not.
    const std::vector<shell::StoredPicture> buttons = shell::buttonLooks(f->sheet());
    EXPECT_EQ(buttons.size(), 8 * f->sheet().solutionButtons().size());
    for (vb::CommandButton* b : f->sheet().solutionButtons())
      EXPECT_TRUE(dynamic_cast<shell::SheetButton*>(b)->lookFromStore()) << b->objectName().toStdString();
    fresh.insert(fresh.end(), buttons.begin(), buttons.end());
    for (size_t i = 0; i < fresh.size(); ++i) {
      SCOPED_TRACE(fresh[i].name.toStdString());
      const QImage s = shell::storedPicture(fresh[i].name);
      ASSERT_FALSE(s.isNull()) << "not in the store";
      EXPECT_TRUE(shell::fromStore(s));
      EXPECT_EQ(s.offset(), fresh[i].image.offset());
      EXPECT_EQ(differingOpaquePixels(s, fresh[i].image), 0);
      EXPECT_TRUE(hasInk(s));
    }
    vb::forms::unload(QString::fromLatin1(name));
    flushDeletes();
  }
}

// Every test window's paper, drawn from the looks and by the fonts, as far
// down as the sheet goes; a paper's labels find the looks of what it wrote
// where that recurs.
TEST_F(StoredLooks, PaintTheWindowAsItsFontsDo) {
  registerTestWindows();
  for (const auto& [name, generate] : kTestWindows) {
    SCOPED_TRACE(name);
    QImage shots[2];
    for (bool looks : {true, false}) {
      shell::useStoredLooks(looks);
      auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(name)));
      ASSERT_TRUE(f);
      rnd::setNextSeed(1);
      f->findChild<QAbstractButton*>(QString::fromLatin1(generate))->click();
      f->buildWaiting();
      QCoreApplication::processEvents();
      int written = 0;
      for (auto* m : f->sheet().sheetWidget()->findChildren<shell::MathLabel*>())
        if (f->sheet().label(m->objectName()) == m) written += m->lookFromStore();
      if (looks) {
        EXPECT_GT(written, 10);
      } else {
        EXPECT_EQ(written, 0);
        for (QWidget* w : f->sheet().fixedTexts()) EXPECT_FALSE(fromStore(w));
      }
      QWidget* sheet = f->sheet().sheetWidget();
      shots[looks] = sheet->grab(QRect(QPoint(0, 0), sheet->size())).toImage();
      vb::forms::unload(QString::fromLatin1(name));
      flushDeletes();
    }
    EXPECT_EQ(differingOpaquePixels(shots[0], shots[1]), 0);
  }
}

// The submitted paper, its "解　答" buttons enabled, and one of them with the
// focus, which no look holds.
TEST_F(StoredLooks, PaintTheButtonsAsTheStyleDoes) {
  QImage shots[2];
  for (bool looks : {true, false}) {
    shell::useStoredLooks(looks);
    shell::TestFrame* f = paper();
    ASSERT_TRUE(f);
    msg::queueAnswer(msg::Result::Yes);
    f->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    QCoreApplication::processEvents();
    const std::vector<vb::CommandButton*>& buttons = f->sheet().solutionButtons();
    ASSERT_GT(buttons.size(), 1u);
    ASSERT_TRUE(buttons[0]->isEnabled());
    EXPECT_EQ(dynamic_cast<shell::SheetButton*>(buttons[1])->lookFromStore(), looks);
    buttons[0]->setFocus();
    EXPECT_FALSE(dynamic_cast<shell::SheetButton*>(buttons[0])->lookFromStore());
    shots[looks] = f->grab().toImage();
    close();
  }
  EXPECT_EQ(differingOpaquePixels(shots[0], shots[1]), 0);
}

// The band's buttons over the cover, where the generate button has the focus,
// the paper and the submitted paper; with the mouse over one of them no look
// holds, and the row draws itself: all three buttons, since each paints over
// its neighbour's edge.
TEST_F(StoredLooks, PaintTheBandButtonsAsTheStyleDoes) {
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    QImage shots[2];
    for (bool looks : {true, false}) {
      shell::useStoredLooks(looks);
      auto* f = stage == 0 ? dynamic_cast<shell::TestFrame*>(vb::forms::show(QStringLiteral("Form0"))) : paper();
      ASSERT_TRUE(f);
      QCoreApplication::processEvents();
      if (stage >= 2) {
        msg::queueAnswer(msg::Result::Yes);
        f->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QCoreApplication::processEvents();
      }
      QWidget* band = f->findChild<QWidget*>(QStringLiteral("Picture1"));
      const QList<shell::BandButton*> buttons = band->findChildren<shell::BandButton*>(Qt::FindDirectChildrenOnly);
      ASSERT_EQ(buttons.size(), 3);
      if (stage == 3) buttons[1]->setAttribute(Qt::WA_UnderMouse);
      EXPECT_EQ(buttons[0]->hasFocus(), stage == 0);
      for (const shell::BandButton* b : buttons)
        EXPECT_EQ(b->lookFromStore(), looks && stage < 3) << b->objectName().toStdString();
      shots[looks] = band->grab().toImage();
      close();
    }
    EXPECT_EQ(differingOpaquePixels(shots[0], shots[1]), 0);
  }
}

// The total a submit writes on the band: from the store, as its font draws
// it; and an empty total draws nothing either way.
TEST_F(StoredLooks, PaintTheTotalAsItsFontDoes) {
  QImage shots[2];
  QString totals[2];
  for (bool looks : {true, false}) {
    shell::useStoredLooks(looks);
    auto* f = dynamic_cast<ch1::Form0*>(paper());
    ASSERT_TRUE(f);
    auto* total = dynamic_cast<shell::BandLabel*>(f->findChild<QWidget*>(QStringLiteral("Label5")));
    ASSERT_TRUE(total);
    EXPECT_FALSE(total->lookFromStore());
    // Every other key: a total between the ends.
    bool take = true;
    for (const auto& [box, key] : f->paper()->keyAnswers()) {
      if (auto* b = f->findBox(QString::fromStdString(box)); b && take) b->setText(QString::fromStdString(key));
      take = !take;
    }
    msg::queueAnswer(msg::Result::Yes);
    f->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    QCoreApplication::processEvents();
    totals[looks] = total->text();
    EXPECT_EQ(total->lookFromStore(), looks);
    shots[looks] = f->findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage();
    close();
  }
  EXPECT_EQ(totals[0], totals[1]);
  EXPECT_GT(totals[1].toInt(), 0);
  EXPECT_LT(totals[1].toInt(), 100);
  EXPECT_EQ(differingOpaquePixels(shots[0], shots[1]), 0);
}

// Whatever the store did not draw is drawn: another text, font or colour, or
// a background other than white.
TEST_F(StoredLooks, LeaveAnythingElseToTheFonts) {
  const std::vector<std::pair<const char*, std::function<void(shell::MathLabel*)>>> changes = {
      {"text", [](shell::MathLabel* l) { l->setText(l->text() + QStringLiteral("一")); }},
      {"font", [](shell::MathLabel* l) { l->setFont(vb::songti(14)); }},
      {"colour", [](shell::MathLabel* l) { vb::setForeColor(l, QColor(200, 0, 0)); }},
      {"background", [](shell::MathLabel* l) { vb::setBackColor(l, QColor(255, 255, 200)); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    QImage shots[2];
    QSize sizes[2];
    for (bool looks : {true, false}) {
      shell::useStoredLooks(looks);
      shell::TestFrame* f = paper();
      ASSERT_TRUE(f);
      auto* l = f->findChild<shell::MathLabel*>(QStringLiteral("Label13"));  // "11.  行列式"
      ASSERT_TRUE(l);
      EXPECT_EQ(l->lookFromStore(), looks);
      change(l);
      l->resize(l->sizeHint());
      sizes[looks] = l->size();
      shots[looks] = l->grab().toImage();
      close();
    }
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_EQ(differingOpaquePixels(shots[0], shots[1]), 0);
  }
}

// Run at a pixel ratio of 2 (QT_SCALE_FACTOR): the looks are of one device
// pixel per pixel, so none is used and the window is drawn.
TEST_F(StoredLooks, StayUnusedAtAnotherPixelRatio) {
  if (qApp->devicePixelRatio() == 1.0) GTEST_SKIP() << "for a pixel ratio other than 1";
  const QImage drawn = paper()->grab().toImage();
  for (QWidget* w : dynamic_cast<shell::TestFrame*>(vb::forms::find(QStringLiteral("Form0")))->sheet().fixedTexts())
    EXPECT_FALSE(fromStore(w));
  close();
  shell::useStoredLooks(false);
  EXPECT_EQ(differingOpaquePixels(drawn, paper()->grab().toImage()), 0);
}

}  // namespace

