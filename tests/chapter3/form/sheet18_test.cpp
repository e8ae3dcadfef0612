// Problem 18 on Form30's sheet: only the drawn variant's frame shows, first
// under its heading; the key labels and the figure of variant 3; the typing
// checks of the step lists; the proof buttons; what a submission colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chapter3/chapter3.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "chapter3/form/form30.h"
#include "platform/formula/formula_view.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace sheet18test {
namespace {

const QString kIllegal = QStringLiteral("你输入了非法字符，请更正！！");
const QString kRange = QStringLiteral("您输入的语句序号超出范围，请更正！！");
// Indexed by variant - 1. The second name has no underscore before its last digit, so the names
// are listed and not built from the number.
const QStringList kProofWindows = {QStringLiteral("Frmch3t18_1"), QStringLiteral("Frmch3t182"),
                                   QStringLiteral("Frmch3t18_3")};

using sheettest::flush;

QString element(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
QString frame(int variant) { return QStringLiteral("FrameCh3T18_%1").arg(variant); }

// In this fixture generate(3) asks for variant 3. It hides the inherited generate, whose argument
// is a seed in the other sheet tests.
class Sheet18 : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {
 protected:
  // Each factory captures its own copy of the window name, because it runs long after the loop
  // variable is gone.
  void SetUp() override {
    // The proof windows' stand-ins: the sheet only has to open them.
    for (const QString& w : kProofWindows) vb::forms::registerForm(w, [w] { return new vb::Form(w); });
    SheetTest::SetUp();
  }

  // A paper of the variant: the first seed that draws it.
  void generate(int variant) {
    // Draws through the form itself, so when the loop stops the sheet already shows the paper that
    // was looked for.
    for (unsigned seed = 1; seed < 200; ++seed) {
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      if (f->paper()->T18Variant == variant) break;
    }
    // Fails when none of the 199 seeds drew the variant. An ASSERT returns from this helper only,
    // so the calling test still runs on.
    ASSERT_EQ(f->paper()->T18Variant, variant);
    // Messages from the search are dropped, so a test sees only those it causes itself.
    msg::clearShown();
  }

  QLineEdit* box(const QString& name) const { return c<QLineEdit>(name); }
  // A widget reports hasFocus() only while its window is the active one, so the form is activated
  // first and the pending events are handled before anyone checks.
  void focusInWindow(QWidget* w) const {
    f->activateWindow();
    QApplication::setActiveWindow(f);
    w->setFocus();
    flush();
  }
};

TEST_F(Sheet18, OnlyTheDrawnVariantShowsAndStandsFirstUnderTheHeading) {
  EXPECT_EQ(c<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("五、证明题（5分）"));
  // Variant 3 comes first and last, so a frame that has been hidden must also come back.
  for (int variant : {3, 2, 1, 3}) {
    generate(variant);
    const QRect head = at(QStringLiteral("Label13"));
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(c(frame(v))->isVisible(), v == variant) << variant << " " << v;
    const QRect shown = at(frame(variant));
    EXPECT_GT(shown.top(), head.bottom()) << variant;
    EXPECT_LT(shown.top() - head.bottom(), 40) << variant;  // the gap after a heading, no hidden frame between
    EXPECT_TRUE(c<fx::FormulaView>(QStringLiteral("OLECh3T18_%1").arg(variant))->markup().startsWith("18. "));
    EXPECT_EQ(c<QPushButton>(QStringLiteral("CmdCh3ZMT%1").arg(variant))->text(), QStringLiteral("证明题操作区"));
    // The key labels show the proof windows' keys.
    for (int v = 1; v <= 3; ++v) {
      auto* key = c<QLabel>(QString::fromLatin1(ch3::t18::keyLabel(v)));
      // isHidden() asks about the label's own state. isVisible() would be false as well for a
      // label that merely sits in a hidden frame, and so prove less.
      EXPECT_TRUE(key->isHidden());
      // Only the end is compared, so the label may carry text before the key. All three are
      // checked whichever variant was drawn.
      EXPECT_EQ(key->text().endsWith(QString::fromStdString(ch3::t18::keyCaption(v))), true) << v;
    }
  }
}

TEST_F(Sheet18, Variant3ShowsItsFigureTargetAndMatrixBoxes) {
  generate(3);
  const ch3::Paper& p = *f->paper();
  // Elements 1 to 8 are the coordinates of the four corners; 0 and 9 belong to the line with the
  // target.
  for (int i = 0; i <= 9; ++i) {
    const QString name = element("Labch3T18_3", i);
    EXPECT_EQ(c<QLabel>(name)->text().toStdString(), p.caption(name.toStdString())) << i;
    EXPECT_TRUE(c(name)->isVisible()) << i;
  }
  EXPECT_EQ(c(QStringLiteral("Labch3T18_3(9)"))->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // Label 0 goes on right after the target.
  EXPECT_LE(std::abs(at(QStringLiteral("Labch3T18_3(0)")).left() - at(QStringLiteral("Labch3T18_3(9)")).right()), 2);
  // Each corner reads "A(x,y)" from left to right, inside the picture.
  for (int k = 0; k < 4; ++k) {
    // Corner k takes elements 2k + 1 and 2k + 2 with the comma Label10(k) between them; for k = 2
    // these are elements 5 and 6 and Label10(2).
    const QRect x = at(element("Labch3T18_3", 2 * k + 1)), comma = at(element("Label10", k)),
                y = at(element("Labch3T18_3", 2 * k + 2));
    EXPECT_EQ(c<QLabel>(element("Label10", k))->text(), QStringLiteral(","));
    // QRect::right() is the last pixel inside, so labels that just touch give right = left - 1.
    // The + 1 lets them overlap by up to two pixels.
    EXPECT_LE(x.right(), comma.left() + 1) << k;
    EXPECT_LE(comma.right(), y.left() + 1) << k;
    EXPECT_EQ(x.top(), y.top()) << k;
    // The picture is the parent of the coordinate labels; its rectangle is mapped to the form so
    // that it can be compared with theirs.
    const QRect picture = QRect(c(element("Labch3T18_3", 2 * k + 1))->parentWidget()->mapTo(f, QPoint(0, 0)),
                                c(element("Labch3T18_3", 2 * k + 1))->parentWidget()->size());
    EXPECT_TRUE(picture.contains(x) && picture.contains(y)) << k;
  }
  // Boxes 1, 2 are the first column, 3, 4 the second.
  const auto cell = [this](int i) { return at(element("TxtCh3T18_3", i)); };
  EXPECT_EQ(cell(1).left(), cell(2).left());
  EXPECT_LT(cell(1).bottom(), cell(2).top());
  EXPECT_EQ(cell(1).top(), cell(3).top());
  EXPECT_LT(cell(1).right(), cell(3).left());
  EXPECT_EQ(cell(3).left(), cell(4).left());
  EXPECT_EQ(cell(2).top(), cell(4).top());
}

TEST_F(Sheet18, TheCornerTextsOfAnyFigureStayApart) {
  int figures = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    rnd::setNextSeed(seed);
    f->generate();
    // Only variant 3 has a figure, so the other papers are passed over.
    if (f->paper()->T18Variant != 3) continue;
    ++figures;
    // Each rectangle is the union of a corner's x and y labels and so takes in the comma between
    // them.
    QRect corner[4];
    for (int k = 0; k < 4; ++k)
      corner[k] = at(element("Labch3T18_3", 2 * k + 1)) | at(element("Labch3T18_3", 2 * k + 2));
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(corner[i].intersects(corner[j])) << seed << " " << i << j;
  }
  // Without this the test would also pass if hardly any seed drew variant 3 and nothing had been
  // compared.
  EXPECT_GT(figures, 20);
}

TEST_F(Sheet18, TypingInTheWatchedListsWarnsButNeverChangesTheText) {
  generate(1);
  // The messages are listed in the order they appear. A number is judged at its comma: "99999,"
  // warns once and not at each digit. An empty entry counts as out of range, as in "1,,". The
  // limits differ by box: 19 passes in the first list, while in variant 3 7 passes and 8 does not.
  const struct {
    const char* box;
    const char* typed;
    QStringList messages;
  } cases[] = {
      {"TxtCh3T18_1", "5a", {kIllegal}},
      {"TxtCh3T18_1", "20,", {kRange}},
      {"TxtCh3T18_1", "19,1,", {}},
      {"TxtCh3T18_1", "1,,", {kRange}},
      {"TxtCh3T18_1", "99999,", {kRange}},
      {"TxtCh3T18_1", "3 ", {kIllegal}},
      {"TxtCh3T18_2", "5a,20,", {}},  // the second variant's box is not watched
      {"TxtCh3T18_3(0)", "8,", {kRange}},
      {"TxtCh3T18_3(0)", "7,x", {kIllegal}},
      {"TxtCh3T18_3(1)", "-1/2x", {}},  // the matrix boxes take any key
  };
  for (const auto& t : cases) {
    QLineEdit* b = box(QString::fromLatin1(t.box));
    // The box is emptied before the messages are cleared, so anything the emptying raises is not
    // counted for this case.
    b->clear();
    msg::clearShown();
    // The keys arrive one at a time, so each intermediate text goes through the check too.
    QTest::keyClicks(b, QString::fromLatin1(t.typed));
    EXPECT_EQ(shownTexts(), t.messages) << t.box << " " << t.typed;
    EXPECT_EQ(b->text(), QString::fromLatin1(t.typed));
    // No title of its own.
    for (const msg::Shown& m : msg::shown()) EXPECT_EQ(m.title, msg::appTitle());
  }
}

TEST_F(Sheet18, HostileListsAreCheckedWithoutHarm) {
  generate(1);
  // Thirty valid entries raise nothing: neither the length of the list nor a repeated number is a
  // reason to warn.
  QString thirty;
  for (int i = 0; i < 30; ++i) thirty += QStringLiteral("7,");
  QTest::keyClicks(box(QStringLiteral("TxtCh3T18_1")), thirty);
  EXPECT_TRUE(msg::shown().empty());
  // The whole text arrives in one change, with a number of 10000 digits that fits no integer type.
  // It has to end in a single range message. The text stays below the 32767 characters a QLineEdit
  // accepts by default.
  box(QStringLiteral("TxtCh3T18_1"))->setText(thirty + QString(10000, QChar('1')) + QStringLiteral(","));
  EXPECT_EQ(shownTexts(), QStringList{kRange});
  // The answer is queued before the click because the question comes up while the click is being
  // handled.
  msg::queueAnswer(msg::Result::Yes);
  click(QStringLiteral("Command2"));
  EXPECT_EQ(vb::backColor(c(QStringLiteral("TxtCh3T18_1"))), QColor(255, 0, 0));
  EXPECT_EQ(submitted().TScore[18], 0);
}

TEST_F(Sheet18, EnterKeepsTheFirstListAndWalksTheFiveBoxesOfVariant3) {
  generate(1);
  QLineEdit* first = box(QStringLiteral("TxtCh3T18_1"));
  focusInWindow(first);
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(first->hasFocus());

  generate(3);
  focusInWindow(box(element("TxtCh3T18_3", 0)));
  // The walk goes from the step list, element 0, through the matrix boxes 1 to 4.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(box(element("TxtCh3T18_3", i)), Qt::Key_Return);
    EXPECT_TRUE(box(element("TxtCh3T18_3", i + 1))->hasFocus()) << i;
  }
  // The last box has no successor and keeps the focus.
  QTest::keyClick(box(element("TxtCh3T18_3", 4)), Qt::Key_Return);
  EXPECT_TRUE(box(element("TxtCh3T18_3", 4))->hasFocus());
  // Enter must not count as an illegal character in the watched lists.
  EXPECT_TRUE(msg::shown().empty());
}

TEST_F(Sheet18, ProofButtonsOpenTheirWindowsAndGenerateUnloadsThem) {
  for (int v = 1; v <= 3; ++v) {
    generate(v);
    click(QStringLiteral("CmdCh3ZMT%1").arg(v));
    vb::Form* w = vb::forms::find(kProofWindows[v - 1]);
    ASSERT_NE(w, nullptr) << v;
    EXPECT_TRUE(w->isVisible());
    // The same variant is drawn again, so the window goes because of the new paper and not because
    // of a change of variant.
    generate(v);
    EXPECT_FALSE(vb::forms::isLoaded(kProofWindows[v - 1])) << v;
  }
}

TEST_F(Sheet18, SubmittingColoursTheDrawnVariantsBoxes) {
  const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
  // A wrong list gives no points and leaves the matrix boxes white, so they are not judged at all.
  // An empty list only loses its own 2 of the 5 points: the matrix is still judged and earns 3.
  const struct {
    const char* list;  // nullptr: the key
    int points;
    QColor list0, matrix;
  } cases[] = {{nullptr, 5, green, green}, {"8", 0, red, white}, {"", 3, red, green}};
  for (const auto& t : cases) {
    generate(3);
    // keyAnswers18 fills the map with box names and right answers. All are typed in first, and the
    // case then overwrites the list alone.
    std::map<std::string, std::string> keys;
    ch3::keyAnswers18(*f->paper(), keys);
    for (const auto& [name, text] : keys) box(QString::fromStdString(name))->setText(QString::fromStdString(text));
    // nullptr keeps the key, while "" is a real entry that empties the box.
    if (t.list) box(element("TxtCh3T18_3", 0))->setText(QString::fromLatin1(t.list));
    msg::queueAnswer(msg::Result::Yes);
    click(QStringLiteral("Command2"));
    EXPECT_EQ(submitted().TScore[18], t.points) << (t.list ? t.list : "key");
    EXPECT_EQ(vb::backColor(c(element("TxtCh3T18_3", 0))), t.list0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(vb::backColor(c(element("TxtCh3T18_3", i))), t.matrix) << i;
    // The other variants' boxes are not judged.
    EXPECT_EQ(vb::backColor(c(QStringLiteral("TxtCh3T18_1"))), white);
  }
}

TEST_F(Sheet18, AClickOnTheFrameHandsTheFocusToTheScrollBarButNotOnTheHeading) {
  generate(2);
  const struct {
    QString target;
    bool focus;
  } cases[] = {{frame(2), true}, {QStringLiteral("Label13"), false}};
  for (const auto& t : cases) {
    // The focus goes back to the list before each click, so the second case does not inherit the
    // scroll bar's focus from the first.
    focusInWindow(box(QStringLiteral("TxtCh3T18_2")));
    ASSERT_FALSE(c(QStringLiteral("VScroll1"))->hasFocus());
    QTest::mouseClick(c(t.target), Qt::LeftButton, {}, QPoint(2, 2));
    flush();
    EXPECT_EQ(c(QStringLiteral("VScroll1"))->hasFocus(), t.focus) << t.target.toStdString();
  }
}

}  // namespace
}  // namespace sheet18test
