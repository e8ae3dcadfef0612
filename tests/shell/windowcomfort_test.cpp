// What a student meets in every test window, with a small fixture window:
// Tab reads a grid of boxes as a whole (column vectors downward), the submit
// question keeps the paper on Enter, solution and report windows are
// secondary windows of the test window, the wheel scrolls three lines a
// notch while the bar keeps its steps; and report rows that wrap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "platform/formula/formula_fwd.h"
#include "platform/formula/matrix_box.h"
#include "shell/testframe.h"
#include "shell/wraprows.h"
#include "tests/shell/fixture_config.h"
#include "tests/shell/shell_fixture.h"

namespace comforttest {

// Problem 1: three column vectors of boxes side by side (TxtT2(1..12), four
// to a vector); problem 2: a 2 x 2 matrix of boxes and a box beside it
// (TxtT2(13..17)); then enough one-box problems to make the sheet long. Each
// problem has a solution button CmdT2(k) opening "TSol".
class ComfortTest : public shell::TestFrame {
 public:
  static constexpr int kProblems = 24;
  ComfortTest()
      : TestFrame(shelltest::fixtureConfig(QStringLiteral("TComfort"), shell::TestId::Ch3, QStringLiteral("TRep"))) {
    shell::Sheet& s = sheet();
    s.heading(QStringLiteral("Label36"), QStringLiteral("二、填空题"), 0);
    s.problem(QStringLiteral("FrameT(1)"), 360);
    s.text(QStringLiteral("1. 通解是"));
    for (int v = 0; v < 3; ++v)
      s.boxGrid(QString(), 4, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 1 + 4 * v, 4), 615);
    s.solution(QStringLiteral("CmdT2(1)"), QStringLiteral("TSol1"));
    s.problem(QStringLiteral("FrameT(2)"), 360);
    s.text(QStringLiteral("2. 逆矩阵是"));
    s.boxGrid(QString(), 2, 2, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 13, 4), 615);
    s.text(QStringLiteral("，秩是"));
    s.answer(QStringLiteral("TxtT2(17)"), 615);
    s.solution(QStringLiteral("CmdT2(2)"), QStringLiteral("TSol2"));
    for (int k = 3; k <= kProblems; ++k) {
      s.problem(vb::arrayName(QStringLiteral("FrameT"), k), 360);
      s.text(QString::number(k) + QStringLiteral(". 设"));
      s.answer(vb::arrayName(QStringLiteral("TxtT2"), 15 + k), 615);
      s.solution(vb::arrayName(QStringLiteral("CmdT2"), k), QStringLiteral("TSol%1").arg(k));
    }
  }

 protected:
  void drawPaper() override {}
  ans::Score scorePaper(const ans::Answers&) override { return {}; }
};

class WindowComfort : public shelltest::ShellTest {
 protected:
  ComfortTest* make() {
    vb::forms::registerForm(QStringLiteral("TComfort"), [] { return new ComfortTest(); });
    vb::forms::registerForm(QStringLiteral("TRep"), [] { return new shelltest::CountingForm(QStringLiteral("TRep")); });
    for (int k = 1; k <= ComfortTest::kProblems; ++k) {
      const QString name = QStringLiteral("TSol%1").arg(k);
      vb::forms::registerForm(name, [name] {
        auto* w = new vb::Form(name);
        w->resize(600, 400);
        return w;
      });
    }
    auto* f = dynamic_cast<ComfortTest*>(vb::forms::show(QStringLiteral("TComfort")));
    f->generate();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    shelltest::settle();
    return f;
  }
  static QWidget* c(QWidget* f, const QString& name) { return f->findChild<QWidget*>(name); }
  static void submitAnsweringYes(ComfortTest* f) {
    msg::queueAnswer(msg::Result::Yes);
    f->submit();
    shelltest::settle();
  }
  static QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

TEST_F(WindowComfort, TabRunsDownEachVectorThenToTheNextAndReadsAMatrixByRows) {
  ComfortTest* f = make();
  QStringList expected;
  for (int i = 1; i <= 17; ++i) expected << vb::arrayName(QStringLiteral("TxtT2"), i);
  c(f, QStringLiteral("TxtT2(1)"))->setFocus(Qt::TabFocusReason);
  QStringList seen{QApplication::focusWidget()->objectName()};
  while (seen.size() < expected.size()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    seen << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(seen, expected);
}

// Coming back to the test window from another one, the focus returns to the
// box the student left, and the sheet stays where the student scrolled it.
TEST_F(WindowComfort, FocusComingBackWithTheWindowLeavesTheSheetWhereItWas) {
  ComfortTest* f = make();
  QWidget* box = c(f, QStringLiteral("TxtT2(1)"));
  box->setFocus(Qt::TabFocusReason);
  shelltest::settle();
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  bar->setValue(bar->maximum());
  shelltest::settle();
  const int scrolled = bar->value();
  ASSERT_LT(box->mapTo(f, QPoint(0, box->height())).y(), f->viewTop()) << "the box is scrolled out of view";
  // Another window, with a box of its own, takes the focus and gives it back.
  QLineEdit other;
  other.show();
  other.activateWindow();
  QApplication::setActiveWindow(&other);
  other.setFocus(Qt::ActiveWindowFocusReason);
  shelltest::settle();
  ASSERT_EQ(QApplication::focusWidget(), &other);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  shelltest::settle();
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(bar->value(), scrolled);
}

// A box that kept the focus while the sheet was scrolled away from it comes
// back into view before an edit changes it: Delete, cut and an input
// method's commit, also in a grid of boxes; a key that does not edit leaves
// the sheet where it is.
TEST_F(WindowComfort, AnEditBringsTheScrolledAwayBoxBackFirst) {
  ComfortTest* f = make();
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  struct Case {
    const char* box;
    std::function<void(QWidget*)> send;
    QString after;  // the text "12" becomes
  };
  const Case cases[] = {
      {"TxtT2(39)",
       [](QWidget* b) {
         QTest::keyClick(b, Qt::Key_Home);
         QTest::keyClick(b, Qt::Key_Delete);
       },
       "2"},
      {"TxtT2(39)",
       [](QWidget* b) {
         QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
       },
       ""},
      {"TxtT2(6)",
       [](QWidget* b) {
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("３"));
         QApplication::sendEvent(b, &commit);
       },
       "1３2"},  // after End and Left
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.box);
    auto* box = qobject_cast<QLineEdit*>(c(f, QString::fromLatin1(k.box)));
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("12"));
    shelltest::settle();
    const bool low = box->mapTo(f, QPoint(0, 0)).y() > f->height() / 2;
    bar->setValue(low ? bar->minimum() : bar->maximum());
    const QRect away(box->mapTo(f, QPoint(0, 0)), box->size());
    ASSERT_TRUE(away.bottom() < f->viewTop() || away.top() >= f->viewBottom());
    // Keys that only move or copy leave it there.
    const int value = bar->value();
    for (QKeyCombination nav : {QKeyCombination(Qt::Key_End), QKeyCombination(Qt::Key_Left),
                                QKeyCombination(Qt::ControlModifier, Qt::Key_C)})
      QTest::keyClick(box, nav.key(), nav.keyboardModifiers());
    EXPECT_EQ(bar->value(), value);
    k.send(box);
    shelltest::settle();
    const QRect now(box->mapTo(f, QPoint(0, 0)), box->size());
    EXPECT_GE(now.top(), f->viewTop());
    EXPECT_LE(now.bottom() + 1, f->viewBottom());
    EXPECT_EQ(box->text(), k.after);
  }
}

// Submitting is final: the question's default is No, so Enter keeps the
// paper, its answers and its clock.
TEST_F(WindowComfort, EnterOnTheSubmitQuestionKeepsThePaper) {
  ComfortTest* f = make();
  qobject_cast<QLineEdit*>(c(f, QStringLiteral("TxtT2(5)")))->setText(QStringLiteral("3"));
  msg::clearShown();
  f->submit();  // nothing queued: the box's default button, as Enter takes it
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_FALSE(msg::shown()[0].answered);
  EXPECT_EQ(msg::shown()[0].answer, msg::Result::No);
  EXPECT_FALSE(f->scored());
  EXPECT_TRUE(f->paperGenerated());
  EXPECT_EQ(qobject_cast<QLineEdit*>(c(f, QStringLiteral("TxtT2(5)")))->text(), QStringLiteral("3"));
  EXPECT_TRUE(f->findChild<clk::Timer*>(QStringLiteral("Timer1"))->enabled());
  submitAnsweringYes(f);
  EXPECT_TRUE(f->scored());
}

// On a screen with room, each solution window opens clear of its button and
// of the one opened before; all stay above the test window, and Esc closes
// them. The report is a secondary window too.
TEST_F(WindowComfort, SolutionAndReportWindowsAreSecondaryWindowsOfTheTestWindow) {
  twips::setScreenSizePx(QSize(1920, 1080));
  ComfortTest* f = make();
  submitAnsweringYes(f);
  QWidget* previous = nullptr;
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    auto* button = qobject_cast<QPushButton*>(c(f, vb::arrayName(QStringLiteral("CmdT2"), k)));
    f->bringIntoView(button);
    button->click();
    shelltest::settle();
    vb::Form* w = vb::forms::find(QStringLiteral("TSol%1").arg(k));
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    EXPECT_EQ(w->windowHandle()->transientParent(), f->windowHandle());
    EXPECT_FALSE(w->frameGeometry().intersects(onScreen(button)));
    if (previous) EXPECT_FALSE(w->frameGeometry().intersects(previous->frameGeometry()));
    previous = w;
  }
  vb::Form* last = vb::forms::find(QStringLiteral("TSol2"));
  last->activateWindow();
  QApplication::setActiveWindow(last);
  QTest::keyClick(last, Qt::Key_Escape);
  shelltest::settle();
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("TSol2")));
  EXPECT_TRUE(vb::forms::isLoaded(QStringLiteral("TSol1")));

  f->openReport();
  shelltest::settle();
  vb::Form* report = vb::forms::find(QStringLiteral("TRep"));
  ASSERT_TRUE(report);
  EXPECT_EQ(report->windowHandle()->transientParent(), f->windowHandle());
  report->activateWindow();
  QApplication::setActiveWindow(report);
  QTest::keyClick(report, Qt::Key_Escape);
  shelltest::settle();
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("TRep")));
}

// A wheel notch over the sheet: the desktop's lines (three), each the
// large change of 300 twips; the bar's arrows and trough keep 100 and 300.
TEST_F(WindowComfort, AWheelNotchScrollsThreeLinesAndTheBarKeepsItsSteps) {
  ComfortTest* f = make();
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  ASSERT_EQ(bar->pageStep(), 300);
  ASSERT_GT(bar->maximum(), bar->minimum() + 2000);
  const int start = bar->value();
  QWidget* over = c(f, QStringLiteral("Frame1"));
  const QPointF p(20, 20);
  QWheelEvent notch(p, over->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &notch);
  EXPECT_EQ(bar->value(), start + QApplication::wheelScrollLines() * 300);
  const int at = bar->value();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), at + 100);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), at + 400);
}

// Rows of labels wrapped at a right edge: a long list wraps under itself,
// the words after it go on after its last line or on a new line, what
// stands below moves down, and a row that fits is left alone.
TEST(WrapRows, ARowRunningPastTheEdgeWrapsAndPushesTheRestDown) {
  QWidget page;
  page.resize(420, 400);
  page.setFont(vb::songti(12, true));
  auto label = [&page](const QString& text, int x, int y) {
    auto* l = new QLabel(text, &page);
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  QLabel* lead = label(QStringLiteral("对"), 10, 10);
  QLabel* list = label(QStringLiteral("向量的运算、向量组的线性相关性、最大无关组、方程组解的结构、过渡矩阵"), 30, 10);
  QLabel* words = label(QStringLiteral("等知识点掌握较差，需要加强。"), list->geometry().right() + 4, 10);
  QLabel* next = label(QStringLiteral("计算能力"), 10, 42);
  QLabel* fits = label(QStringLiteral("很好。"), 10, 74);
  const int nextTop = next->y(), fitsLeft = fits->x();
  const int grown = shell::wrapRows(&page, 400);
  for (QLabel* l : {lead, list, words, next, fits}) EXPECT_LE(l->geometry().right(), 400) << l->text().toStdString();
  EXPECT_EQ(lead->pos(), QPoint(10, 10));
  EXPECT_EQ(list->x(), 30);
  EXPECT_GT(list->height(), lead->height());
  EXPECT_EQ(list->text(), QStringLiteral("向量的运算、向量组的线性相关性、最大无关组、方程组解的结构、过渡矩阵"));
  EXPECT_GT(words->y(), list->y());  // on a later line than the list starts
  EXPECT_GE(words->x(), 30);
  EXPECT_GT(grown, 0);
  EXPECT_EQ(next->y(), nextTop + grown);
  EXPECT_GE(next->y(), std::max(list->geometry().bottom(), words->geometry().bottom()));
  EXPECT_EQ(fits->x(), fitsLeft);
  EXPECT_EQ(shell::wrapRows(&page, 400), 0);  // nothing runs past any more
}

}  // namespace comforttest
