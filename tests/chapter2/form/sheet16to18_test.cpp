// Problems 16 to 18 on Form20's sheet: names and layout of the grids, the
// typing checks of the step list, the proof button and what a submission
// colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chapter2/chapter2.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "chapter2/form/form20.h"
#include "platform/formula/formula_view.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace sheet16to18test {
namespace {

// Drives problems 16 to 18 on a generated sheet by typing, clicking and submitting, then reads
// back texts, positions, focus, message boxes, colours and the score. The fixture opens the form
// and generates a paper before each test, and the two texts here are compared with the messages
// recorded by msg. Because that record is shared, it is cleared before a test counts messages, and
// the answer to a question must be queued before the click that asks it.
const QString kIllegal = QStringLiteral("你输入了非法字符，请更正！！");
const QString kRange = QStringLiteral("您输入的语句序号超出范围，请更正！！");

using sheettest::flush;

class Sheet16to18 : public sheettest::SheetTest<ch2::Form20, ch2::registerTestWindow> {
 protected:
  // The window name is registered before the form opens, so the proof button finds something to
  // show. Messages raised while opening and generating are dropped last, so each test starts from
  // an empty record.
  void SetUp() override {
    // The proof window's stand-in: the sheet only has to open it.
    vb::forms::registerForm(QStringLiteral("Frmch2t18"), [] { return new vb::Form(QStringLiteral("Frmch2t18")); });
    // A fatal failure inside a called function only returns from that function; the wrapper stops
    // this set-up as well, before it uses a form that did not open.
    ASSERT_NO_FATAL_FAILURE(SheetTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(generate(7));
    msg::clearShown();
  }
  QLineEdit* list() const { return c<QLineEdit>(QStringLiteral("TxtCh2T18(0)")); }
};

TEST_F(Sheet16to18, CarriesItsTextsFramesAndStatements) {
  EXPECT_EQ(c<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("四、几何题（每小题5分，共15分）"));
  EXPECT_EQ(c<QPushButton>(QStringLiteral("CmdCh2ZMT"))->text(), QStringLiteral("证明题操作区"));
  for (const char* frame : {"FrameCh2T16", "FrameCh2T17", "FrameCh2T18"}) EXPECT_TRUE(c(frame)->isVisible()) << frame;
  // Skipping 7 characters leaves the problem number: "OLECh2T16" + 7 is "16", which the formula
  // text must start with.
  for (const char* doc : {"OLECh2T16", "OLECh2T17", "OLECh2T18"})
    EXPECT_TRUE(c<fx::FormulaView>(QString::fromLatin1(doc))->markup().startsWith(QString::fromLatin1(doc + 7)))
        << doc;  // "16. ...", "17. ...", "18. ..."
  EXPECT_TRUE(c(QStringLiteral("ch2T18JD"))->isHidden());
  // The design's two orders.
  EXPECT_EQ(c<QLabel>(QStringLiteral("ch2T18JD"))->text(), QStringLiteral("1,2,3,4,5,6,7#2,3,4,5,1,6,7"));
  for (const auto& [label, text] : f->paper()->labels()) {
    // The match is case sensitive, so the name ch2T18JD, with its small c, is not picked up here.
    if (QString::fromStdString(label).contains(QStringLiteral("Ch2T1"))) {
      EXPECT_EQ(c<QLabel>(QString::fromStdString(label))->text(), QString::fromStdString(text)) << label;
    }
  }
}

TEST_F(Sheet16to18, GridsPutTheVerticesAndMatricesByColumns) {
  // Vertex k is column k: its x above its y.
  for (int k = 0; k < 4; ++k) {
    // The boxes are numbered in pairs, x at 2k and y at 2k + 1, so vertex 3 owns boxes 6 and 7.
    const QRect x = at(vb::arrayName(QStringLiteral("TxtCh2T16"), 2 * k));
    const QRect y = at(vb::arrayName(QStringLiteral("TxtCh2T16"), 2 * k + 1));
    EXPECT_EQ(x.left(), y.left()) << k;
    EXPECT_LT(x.bottom(), y.top()) << k;
    if (k > 0) {
      EXPECT_GT(x.left(), at(vb::arrayName(QStringLiteral("TxtCh2T16"), 2 * k - 2)).right()) << k;
    }
  }
  // These grids number their cells down each column: 0 and 1 fill the first column, 2 and 3 the
  // second.
  for (const char* base : {"TxtCh2T17", "LabCh2T17", "LabCh2T18"}) {
    const auto cell = [&](int i) { return at(vb::arrayName(QString::fromLatin1(base), i)); };
    EXPECT_LT(cell(0).right(), cell(2).left()) << base;  // (0) and (2) share the first row
    EXPECT_EQ(cell(0).center().y(), cell(2).center().y()) << base;
    EXPECT_LT(cell(0).bottom(), cell(1).top()) << base;  // (1) under (0)
    EXPECT_LT(cell(1).right(), cell(3).left()) << base;
  }
}

TEST_F(Sheet16to18, ATypedLetterIsReportedOnceAndKept) {
  QTest::keyClicks(list(), QStringLiteral("5a"));
  EXPECT_EQ(shownTexts(), QStringList{kIllegal});
  EXPECT_EQ(msg::shown().front().title, msg::appTitle());  // no title of its own
  EXPECT_EQ(list()->text(), QStringLiteral("5a"));
}

TEST_F(Sheet16to18, DigitsCommasAndBackspacePassQuietly) {
  QTest::keyClicks(list(), QStringLiteral("2,3,4,1,5,6,7"));
  QTest::keyClick(list(), Qt::Key_Backspace);
  QTest::keyClicks(list(), QStringLiteral("7"));
  EXPECT_TRUE(msg::shown().empty()) << shownTexts().join('|').toStdString();
}

TEST_F(Sheet16to18, AnItemOutOfRangeIsReportedWhenItsCommaIsTyped) {
  const struct {
    const char* typed;
    // How many range messages the whole typing raises. 9 and 0 lie outside 1 to 7, and the empty
    // item in "1,," counts as out of range too. A lone "8" raises none, because no comma has
    // closed it yet.
    int messages;
  } cases[] = {{"9,", 1}, {"1,0,", 1}, {"7,", 0}, {"1,,", 1}, {"99999,", 1}, {"8", 0}};
  for (const auto& c : cases) {
    // The box is emptied before the record is cleared, so a message raised by the emptying cannot
    // be counted for the next case.
    list()->clear();
    msg::clearShown();
    QTest::keyClicks(list(), QString::fromLatin1(c.typed));
    EXPECT_EQ(shownTexts().count(kRange), c.messages) << c.typed;
    EXPECT_EQ(list()->text(), QString::fromLatin1(c.typed));
  }
}

TEST_F(Sheet16to18, ALongListIsCheckedWithoutHarm) {
  QString items;
  for (int i = 0; i < 30; ++i) items += QStringLiteral("7,");
  QTest::keyClicks(list(), items);
  EXPECT_TRUE(msg::shown().empty());
  // Here the text arrives in one change and holds two bad items, 99999 and a number of 10000
  // digits that fits no built-in integer. One message is expected for the whole text, not one per
  // item.
  list()->setText(items + QStringLiteral("99999,") + QString(10000, QChar('1')) + QStringLiteral(","));
  EXPECT_EQ(shownTexts(), QStringList{kRange});
}

TEST_F(Sheet16to18, EnterInTheListMovesToTheLine) {
  list()->setFocus();
  QTest::keyClick(list(), Qt::Key_Return);
  // Enter also reaches the box as a key press, and must not be reported as an illegal character.
  EXPECT_TRUE(msg::shown().empty());
  EXPECT_TRUE(c(QStringLiteral("TxtCh2T18(1)"))->hasFocus());
}

TEST_F(Sheet16to18, TheProofButtonOpensTheProofWindowAndGenerateUnloadsIt) {
  click(QStringLiteral("CmdCh2ZMT"));
  vb::Form* w = vb::forms::find(QStringLiteral("Frmch2t18"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  msg::queueAnswer(msg::Result::Yes);
  click(QStringLiteral("Command2"));
  click(QStringLiteral("Command1"));
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Frmch2t18")));
}

TEST_F(Sheet16to18, SubmittingColoursTheBoxesByTheRules) {
  std::map<std::string, std::string> keys;
  ch2::keyAnswers16to18(*f->paper(), keys);
  // Every box first gets its key answer, so the list overwritten below is the only wrong entry.
  for (const auto& [box, text] : keys) c<QLineEdit>(QString::fromStdString(box))->setText(QString::fromStdString(text));
  // The list with an item out of range: problem 18 is lost and its line left white.
  list()->setText(QStringLiteral("8,1,2,3,4,5,6"));
  msg::queueAnswer(msg::Result::Yes);
  click(QStringLiteral("Command2"));
  const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
  for (const auto& [box, text] : keys) {
    const QString name = QString::fromStdString(box);
    // The list itself turns red and its line stays white although it holds the right answer; the
    // other boxes turn green.
    const QColor want = name == QStringLiteral("TxtCh2T18(0)") ? red : name == QStringLiteral("TxtCh2T18(1)") ? white : green;
    EXPECT_EQ(vb::backColor(c(name)), want) << box;
  }
  // The heading gives 5 points a problem. Problems 16 and 17 are right and 18 is lost, so 5 + 5 +
  // 0 = 10.
  EXPECT_EQ(submitted().ZsdScore[7], 10);
}

TEST_F(Sheet16to18, AClickOnAFrameOrTheHeadingHandsTheFocusToTheScrollBar) {
  for (const char* target : {"FrameCh2T16", "FrameCh2T17", "FrameCh2T18", "Label13"}) {
    f->activateWindow();
    QApplication::setActiveWindow(f);
    list()->setFocus();
    flush();
    // The focus must have left the scroll bar after the previous target, or the check after the
    // click would pass without the click doing anything.
    ASSERT_FALSE(c(QStringLiteral("VScroll1"))->hasFocus()) << target;
    // The frame's own corner, clear of the pieces on it.
    QTest::mouseClick(c(QString::fromLatin1(target)), Qt::LeftButton, {}, QPoint(2, 2));
    flush();
    EXPECT_TRUE(c(QStringLiteral("VScroll1"))->hasFocus()) << target;
  }
}

}  // namespace
}  // namespace sheet16to18test
