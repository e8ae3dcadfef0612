// Form20's sheet as the student reaches it: the problems out of view are
// built when they come into view, in the places their frames kept, and come
// out as they would have been had they been there all along.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <numeric>

#include "chapter2/chapter2.h"
#include "chapter2/form/form20.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/submission.h"
#include "tests/tools/sheet_fixture.h"

namespace sheetreachtest {
namespace {

using sheettest::flush;

// Every frame of the sheet: the problems' and the headings'.
QStringList frames() {
  QStringList out;
  for (int k = 1; k <= 15; ++k) out << vb::arrayName(QStringLiteral("FrameT"), k);
  for (int k = 16; k <= 18; ++k) out << QStringLiteral("FrameCh2T%1").arg(k);
  for (int k = 0; k <= 2; ++k) out << vb::arrayName(QStringLiteral("Frame4"), k);
  return out;
}

class SheetReach : public sheettest::SheetTest<ch2::Form20, ch2::registerTestWindow> {
 protected:
  void SetUp() override {
    // The proof window's stand-in: the sheet only has to open it.
    vb::forms::registerForm(QStringLiteral("Frmch2t18"), [] { return new vb::Form(QStringLiteral("Frmch2t18")); });
    ASSERT_NO_FATAL_FAILURE(SheetTest::SetUp());
  }
  // A new window in place of the fixture's.
  void reopen() {
    vb::forms::unload(f->config().formName);
    flush();
    f = dynamic_cast<ch2::Form20*>(vb::forms::show(ch2::Form20::frameConfig().formName));
    ASSERT_NE(f, nullptr);
  }
  // Scrolls until the frame `name` shows, as the bar or the wheel would.
  void scrollTo(const QString& name) {
    auto* frame = f->findChild<QWidget*>(name);
    ASSERT_NE(frame, nullptr) << name.toStdString();
    f->bringIntoView(frame);
    flush();
  }
  bool built(const QString& name) const { return f->findChild<QWidget*>(name) != nullptr; }
  // Where every frame stands on the sheet.
  std::vector<QRect> framePlaces() const {
    std::vector<QRect> out;
    for (const QString& name : frames()) out.push_back(f->findChild<QWidget*>(name)->geometry());
    return out;
  }
  // What the student sees of every control of the sheet, in the sheet's
  // order, and the score the submission kept.
  QStringList seen() const {
    QStringList out;
    QWidget* sheet = f->sheet().sheetWidget();
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
      if (w->objectName().startsWith(QStringLiteral("qt_"))) continue;
      const QRect r(w->mapTo(sheet, QPoint(0, 0)), w->size());
      QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 shown=%7 enabled=%8 [%9]")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(w->isVisibleTo(f))
                         .arg(w->isEnabled())
                         .arg(vb::caption(w));
      if (qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" back=") + vb::backColor(w).name();
      out << line;
    }
    const shell::Submission& r = submitted();
    for (int points : r.TScore) out << QStringLiteral("problem %1").arg(points);
    for (int points : r.ZsdScore) out << QStringLiteral("knowledge point %1").arg(points);
    return out;
  }
};

TEST_F(SheetReach, ProblemsOutOfViewWaitAndKeepTheirPlaces) {
  generate(7);
  // The top of the sheet is built, the geometry problems wait in empty frames.
  EXPECT_TRUE(built(QStringLiteral("TxtT2(1)")));
  EXPECT_TRUE(f->sheet().waiting());
  for (const char* name : {"CmdCh2ZMT", "TxtCh2T18(0)", "OLECh2T18", "ch2T18JD"})
    EXPECT_FALSE(built(QString::fromLatin1(name))) << name;
  const std::vector<QRect> before = framePlaces();

  // In view, problem 18 is built, its button and its list working.
  scrollTo(QStringLiteral("FrameCh2T18"));
  ASSERT_TRUE(built(QStringLiteral("CmdCh2ZMT")));
  EXPECT_EQ(framePlaces(), before);
  f->findChild<QPushButton*>(QStringLiteral("CmdCh2ZMT"))->click();
  flush();
  vb::Form* proof = vb::forms::find(QStringLiteral("Frmch2t18"));
  ASSERT_NE(proof, nullptr);
  EXPECT_TRUE(proof->isVisible());
  msg::clearShown();
  QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("TxtCh2T18(0)")), QStringLiteral("9,"));
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_EQ(msg::shown()[0].text, QStringLiteral("您输入的语句序号超出范围，请更正！！"));

  // The rest, built, takes no other room than its frames kept.
  f->buildWaiting();
  EXPECT_FALSE(f->sheet().waiting());
  EXPECT_EQ(framePlaces(), before);
}

TEST_F(SheetReach, AProblemBuiltLateComesOutAsIfBuiltAtOnce) {
  enum class Reached { AtOpening, AfterGenerating, AfterSubmitting };
  const struct {
    Reached when;
    const char* what;
  } cases[] = {{Reached::AtOpening, "at opening"},
               {Reached::AfterGenerating, "after generating"},
               {Reached::AfterSubmitting, "after submitting"}};
  QStringList first;
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(reopen());
    if (c.when == Reached::AtOpening) f->buildWaiting();
    ASSERT_NO_FATAL_FAILURE(generate(41));
    if (c.when == Reached::AfterGenerating) f->buildWaiting();
    // One answer in the first problem, the rest left empty.
    auto* answer = f->findChild<QLineEdit*>(QStringLiteral("TxtT2(1)"));
    ASSERT_NE(answer, nullptr) << c.what;
    answer->setText(QString::fromStdString(f->paper()->caption("LabT1Jd")));
    ASSERT_NO_FATAL_FAILURE(submit());
    if (c.when == Reached::AfterSubmitting) {
      EXPECT_TRUE(f->sheet().waiting()) << c.what;
      f->buildWaiting();
    }
    const QStringList now = seen();
    if (first.isEmpty()) {
      first = now;
      // Problem 1's points alone.
      const auto& points = submitted().TScore;
      EXPECT_EQ(points[1], 3);
      EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 3);
      continue;
    }
    ASSERT_EQ(now.size(), first.size()) << c.what;
    for (qsizetype i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], first[i]) << c.what;
  }
  // What the comparison stands on: a late problem's captions, zeros, marks
  // and solution button.
  const ch2::Paper* p = f->paper();
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LabT21502(2)"))->text(), QStringLiteral("0"));
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LabT21502(0)"))->text(),
            QString::fromStdString(p->caption("LabT21502(0)")));
  EXPECT_EQ(vb::backColor(f->findChild<QWidget*>(QStringLiteral("TxtT2(60)"))), QColor(255, 0, 0));
  auto* button = f->findChild<QPushButton*>(QStringLiteral("CmdT2(15)"));
  EXPECT_TRUE(button->isVisibleTo(f));
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(SheetReach, EnterMovesOnFromABoxBuiltLate) {
  const struct {
    const char* frame;  // scrolled to, which builds the box
    const char* from;
    const char* to;     // where the focus goes; the same box: it stays
  } cases[] = {
      {"FrameT(10)", "TxtT2(22)", "TxtT2(23)"},
      {"FrameT(13)", "TxtT2(57)", "TxtT2(58)"},
      {"FrameT(15)", "TxtT2(60)", "TxtT2(60)"},  // the sheet's chain ends here
      {"FrameCh2T16", "TxtCh2T16(7)", "TxtCh2T17(0)"},
      {"FrameCh2T17", "TxtCh2T17(4)", "TxtCh2T18(0)"},
      {"FrameCh2T18", "TxtCh2T18(1)", "TxtCh2T18(1)"},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(reopen());
    ASSERT_NO_FATAL_FAILURE(generate(3));
    f->activateWindow();
    QApplication::setActiveWindow(f);
    ASSERT_FALSE(built(QString::fromLatin1(c.from))) << c.from;
    ASSERT_NO_FATAL_FAILURE(scrollTo(QString::fromLatin1(c.frame)));
    auto* from = f->findChild<QLineEdit*>(QString::fromLatin1(c.from));
    ASSERT_NE(from, nullptr) << c.from;
    sheettest::pressEnter(from);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus ? focus->objectName() : QString(), QString::fromLatin1(c.to)) << c.from;
  }
}

}  // namespace
}  // namespace sheetreachtest
