#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>
#include <optional>
#include <QWheelEvent>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/wheel.h"

namespace {

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A form that counts its loads, for the registry's semantics.
int g_loads = 0;
class CountingForm : public vb::Form {
 public:
  CountingForm() : vb::Form("Counting") { box = vb::makeTextBox(this, "Text1", 0, 0, 1500, 300); }
  void Form_Load() override { ++g_loads; }
  vb::TextBox* box;
};

}  // namespace

TEST(Twips, FifteenPerPixelAt96Dpi) {
  EXPECT_DOUBLE_EQ(twips::perPixel(), 15.0);
  EXPECT_EQ(twips::toPx(3615), 241);
  EXPECT_EQ(twips::toPx(15), 1);
  EXPECT_DOUBLE_EQ(twips::fromPx(1024), 15360);
  EXPECT_DOUBLE_EQ(twips::screenWidth(), 15360);
  EXPECT_DOUBLE_EQ(twips::screenHeight(), 11520);
  twips::setLogicalDpi(144);
  EXPECT_DOUBLE_EQ(twips::perPixel(), 10.0);
  EXPECT_DOUBLE_EQ(twips::screenWidth(), 10240);
  twips::setLogicalDpi(96);
}

TEST(Twips, ExactValuesSurviveWhilePixelsMatch) {
  QWidget parent;
  QWidget* w = new QWidget(&parent);
  twips::place(w, 3530.25, 1234.5, 3615, 765);
  EXPECT_DOUBLE_EQ(twips::left(w), 3530.25);
  EXPECT_DOUBLE_EQ(twips::top(w), 1234.5);
  EXPECT_DOUBLE_EQ(twips::width(w), 3615);
  // Moved by other means: the pixels win.
  w->move(10, 20);
  EXPECT_DOUBLE_EQ(twips::left(w), 150);
  EXPECT_DOUBLE_EQ(twips::top(w), 300);
  // Negative sizes never reach Qt.
  twips::setHeight(w, -500);
  EXPECT_EQ(w->height(), 0);
}

TEST(FormRegistry, LoadOnceReuseUnloadDestroys) {
  vb::registerFormClass<CountingForm>("Counting");
  g_loads = 0;
  EXPECT_EQ(vb::forms::find("Counting"), nullptr);  // looking never creates
  EXPECT_FALSE(vb::forms::isLoaded("Counting"));
  vb::Form* a = vb::forms::load("Counting");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(g_loads, 1);
  static_cast<CountingForm*>(a)->box->setText("kept");
  vb::Form* b = vb::forms::show("Counting");
  EXPECT_EQ(a, b);
  EXPECT_EQ(g_loads, 1);
  EXPECT_EQ(vb::forms::find<CountingForm>("Counting")->box->text(), "kept");
  QPointer<vb::Form> guard(a);
  vb::forms::unload("Counting");
  EXPECT_FALSE(vb::forms::isLoaded("Counting"));
  settle();
  EXPECT_TRUE(guard.isNull());
  vb::forms::unload("Counting");  // not loaded: nothing happens
  vb::Form* c = vb::forms::load("Counting");
  EXPECT_EQ(g_loads, 2);
  EXPECT_EQ(static_cast<CountingForm*>(c)->box->text(), "");
  vb::forms::unload("Counting");
  settle();
  EXPECT_EQ(vb::forms::load("NoSuchForm"), nullptr);
}

TEST(FormRegistry, CloseBoxUnloads) {
  vb::registerFormClass<CountingForm>("Counting");
  vb::Form* f = vb::forms::show("Counting");
  QPointer<vb::Form> guard(f);
  f->close();
  settle();
  EXPECT_FALSE(vb::forms::isLoaded("Counting"));
  EXPECT_TRUE(guard.isNull());
}

TEST(FormRegistry, OpenNewKeepsEarlierInstancesAndClosesItsOwn) {
  vb::registerFormClass<CountingForm>("Counting");
  g_loads = 0;
  vb::Form* first = vb::forms::openNew("Counting");
  static_cast<CountingForm*>(first)->box->setText("first");
  vb::Form* second = vb::forms::openNew("Counting");
  vb::Form* third = vb::forms::openNew("Counting");
  EXPECT_EQ(g_loads, 3);
  EXPECT_EQ(second->name(), "Counting");
  EXPECT_EQ(vb::forms::find("Counting#2"), second);
  EXPECT_EQ(vb::forms::find("Counting#3"), third);
  EXPECT_EQ(vb::forms::find<CountingForm>("Counting")->box->text(), "first");
  // The close box of the second unloads the second only; its key is reused.
  second->close();
  settle();
  EXPECT_EQ(vb::forms::find("Counting#2"), nullptr);
  EXPECT_EQ(vb::forms::find("Counting"), first);
  EXPECT_EQ(vb::forms::find("Counting#3"), third);
  EXPECT_EQ(vb::forms::openNew("Counting")->key(), "Counting#2");
  vb::forms::unloadAll();
  settle();
  EXPECT_TRUE(vb::forms::loadedNames().isEmpty());
}

TEST(FormRegistry, ProgramEndsWithLastVisibleWindowNotWithLastLoaded) {
  vb::registerFormClass<CountingForm>("Counting");
  vb::forms::registerForm("Holder", [] { return new vb::Form("Holder"); });
  vb::forms::registerForm("Other", [] { return new vb::Form("Other"); });
  int quits = 0;
  vb::forms::setQuitAction([&] { ++quits; });
  vb::forms::setQuitWhenNoneVisible(true);
  vb::forms::load("Holder");  // loaded, never shown: a key holder
  vb::forms::show("Counting");
  vb::forms::show("Other");
  vb::forms::unload("Other");
  settle();
  EXPECT_EQ(quits, 0);  // Counting is still visible
  vb::forms::find("Counting")->close();  // the close box
  settle();
  settle();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(vb::forms::isLoaded("Holder"));
  vb::forms::setQuitWhenNoneVisible(false);
  vb::forms::setQuitAction(nullptr);
  vb::forms::unloadAll();
  settle();
}

TEST(Controls, ArrayNamesAndKinds) {
  QWidget parent;
  vb::ControlArray<vb::TextBox> boxes;
  for (int i = 0; i < 3; ++i) boxes.set(i, vb::makeTextBox(&parent, vb::arrayName("TxtT2", i), 0, i * 400, 1000, 300));
  EXPECT_EQ(parent.findChild<QWidget*>("TxtT2(2)"), boxes[2]);
  EXPECT_EQ(boxes[7], nullptr);
  EXPECT_EQ(boxes.ubound(), 2);
  EXPECT_EQ(vb::kind(boxes[0]), "TextBox");
  auto* l = vb::makeLabel(&parent, "Label5", "100", 0, 0);
  EXPECT_EQ(vb::kind(l), "Label");
  vb::setBackColor(boxes[1], vb::rgb(0, 255, 0));
  EXPECT_EQ(vb::backColor(boxes[1]), QColor(0, 255, 0));
  vb::setCaption(boxes[1], "3/4");
  EXPECT_EQ(vb::caption(boxes[1]), "3/4");
}

// A minus sign is drawn where the caption has "-"; the caption itself, which
// other windows and the tests read, keeps the "-".
TEST(Controls, LabelsCanShowMinusSigns) {
  QWidget host;
  auto make = [&](const QString& text, bool minus) {
    auto* l = new vb::Label(text, &host);
    l->setFont(vb::songti(12, true));
    l->setMinusSign(minus);
    vb::autoSize(l);
    return l;
  };
  vb::Label* typeset = make(QStringLiteral("= -3,"), true);
  vb::Label* reference = make(QStringLiteral("= \u22123,"), false);
  vb::Label* plain = make(QStringLiteral("= -3,"), false);
  EXPECT_EQ(typeset->text(), QStringLiteral("= -3,"));
  EXPECT_EQ(vb::caption(typeset), QStringLiteral("= -3,"));
  EXPECT_EQ(typeset->size(), reference->size());
  EXPECT_EQ(typeset->grab().toImage(), reference->grab().toImage());
  EXPECT_NE(typeset->grab().toImage(), plain->grab().toImage());
  // A caption without "-" is untouched.
  EXPECT_EQ(make(QStringLiteral("12"), true)->grab().toImage(), make(QStringLiteral("12"), false)->grab().toImage());
}

TEST(MsgBox, ScriptedAnswersAndRecord) {
  msg::clearShown();
  msg::queueAnswer(msg::Result::No);
  EXPECT_EQ(msg::msgBox("提交后就不能再修改了，确定提交吗？", msg::Buttons::YesNo, msg::Icon::None, "线性代数第1章自测题"),
            msg::Result::No);
  // Nothing queued: the first button, and the record says so.
  EXPECT_EQ(msg::msgBox("x", msg::Buttons::YesNo), msg::Result::Yes);
  ASSERT_EQ(msg::shown().size(), 2u);
  EXPECT_EQ(msg::shown()[0].title, "线性代数第1章自测题");
  EXPECT_TRUE(msg::shown()[0].answered);
  EXPECT_FALSE(msg::shown()[1].answered);
  EXPECT_EQ(msg::shown()[1].title, msg::appTitle());
}

// The real box: Enter presses the default button, a question that can lose
// work defaults to No, and the focus goes back to the box that had it.
TEST(MsgBox, EnterTakesTheDefaultAndTheFocusReturns) {
  msg::setScripted(false);
  CountingForm f;
  f.show();
  QApplication::setActiveWindow(&f);
  f.box->setFocus();
  settle();
  ASSERT_TRUE(f.box->hasFocus());
  struct Row {
    std::optional<msg::Result> byDefault;
    msg::Result expected;
  };
  for (const Row& r : {Row{std::nullopt, msg::Result::Yes}, Row{msg::Result::No, msg::Result::No}}) {
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &enter);
    });
    EXPECT_EQ(msg::msgBox("确定关闭吗？", msg::Buttons::YesNo, msg::Icon::Question, QString(), &f, r.byDefault),
              r.expected);
    settle();
    EXPECT_EQ(f.focusWidget(), f.box);
  }
  msg::setScripted(true);
}

// Keys that type nothing are no characters for the key handlers: Delete,
// the arrows, and shortcuts, though X11 hands Ctrl+A over as "\x01".
TEST(Controls, EditingKeysTypeNoCharacter) {
  struct Row {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int ascii;
  };
  const Row rows[] = {
      {Qt::Key_1, Qt::NoModifier, "1", '1'},
      {Qt::Key_Comma, Qt::NoModifier, QString(QChar(0xFF0C)), 0xFF0C},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {Qt::Key_Return, Qt::ControlModifier, "\n", 10},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), 0},
      {Qt::Key_Left, Qt::NoModifier, "", 0},
      {Qt::Key_Home, Qt::NoModifier, "", 0},
      {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), 0},
      {Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), 0},
      {Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), 0},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), 0},
      {Qt::Key_X, Qt::AltModifier, "x", 0},
  };
  for (const Row& r : rows) {
    const QKeyEvent e(QEvent::KeyPress, r.key, r.mods, r.text);
    EXPECT_EQ(vb::keyAscii(&e), r.ascii) << r.key;
  }
}

// Pasted text is offered to the box's check as a whole; refused, the box
// keeps what it had. Typed text and the program's own writing pass.
TEST(Controls, APasteTheCheckRefusesLeavesTheText) {
  CountingForm f;
  f.show();
  QApplication::setActiveWindow(&f);
  QStringList offered;
  f.box->setInsertCheck([&offered](const QString& in) {
    offered << in;
    return !in.contains(QLatin1Char('a'));
  });
  f.box->setText(QStringLiteral("1,2"));
  f.box->setFocus();
  f.box->setCursorPosition(3);
  const auto paste = [&f](const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(f.box, &ctrlV);
  };
  paste(QStringLiteral(",a"));
  EXPECT_EQ(f.box->text(), QStringLiteral("1,2"));
  paste(QStringLiteral(",3"));
  EXPECT_EQ(f.box->text(), QStringLiteral("1,2,3"));
  // A selection replaced by the paste: only the new text is offered.
  f.box->selectAll();
  paste(QStringLiteral("1,2,3a"));
  EXPECT_EQ(f.box->text(), QStringLiteral("1,2,3"));
  EXPECT_EQ(offered, (QStringList{",a", ",3", "a"}));
  // Typing goes to the key handlers, not to the check.
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(f.box, &a);
  EXPECT_EQ(f.box->text(), QStringLiteral("1,2,3a"));
  EXPECT_EQ(offered.size(), 3);
}

TEST(Clock, FakeClockFiresTimersInOrderAndPastMidnight) {
  clk::FakeClock fake(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 50)));
  clk::setClock(&fake);
  clk::Timer t(nullptr, 120);
  int ticks = 0;
  QObject::connect(&t, &clk::Timer::Timer_Timer, [&] { ++ticks; });
  const qint64 start = clk::clock().monotonicMs();
  fake.advance(1000);
  EXPECT_EQ(ticks, 0);  // not enabled yet
  t.setEnabled(true);
  fake.advance(1200);
  EXPECT_EQ(ticks, 10);
  fake.advance(20000);
  EXPECT_EQ(clk::timeText(), "00:00:12");  // the day turned over
  EXPECT_EQ(clk::clock().monotonicMs() - start, 22200);
  // Ten hours: time moves, the backlog of ticks is coalesced.
  ticks = 0;
  fake.advance(10LL * 3600 * 1000);
  EXPECT_GT(ticks, 0);
  EXPECT_LE(ticks, 101);
  EXPECT_EQ(clk::timeText(), "10:00:12");
  t.setEnabled(false);
  ticks = 0;
  fake.advance(5000);
  EXPECT_EQ(ticks, 0);
  clk::setClock(nullptr);
}

// A notch scrolls the desktop's lines, each a large change; finer wheels in
// proportion; the bar's own arrows and page clicks keep their steps.
TEST(Wheel, NotchesMoveTheDesktopsLinesOfLargeChangesOnlyWhileBarHasFocus) {
  vb::Form form("WheelForm");
  auto* bar = vb::makeVScroll(&form, "VScroll1", 9000, 0, 255, 3000, 0, 32767, 200, 500, 100);
  auto* box = vb::makeTextBox(&form, "Text1", 0, 0, 1000, 300);
  vb::WheelWndProc* hook = vb::wheelWndProc(&form, bar);
  const int notch = QApplication::wheelScrollLines() * 500;
  struct Case {
    int delta;
    Qt::KeyboardModifiers mods;
    int expectMove;
  };
  hook->install();
  const Case cases[] = {
      {-120, Qt::NoModifier, notch},  {120, Qt::NoModifier, -notch},
      {-40, Qt::NoModifier, notch / 3}, {-40, Qt::NoModifier, notch / 3}, {-40, Qt::NoModifier, notch / 3},
      {-120, Qt::ControlModifier, 0}, {-120, Qt::ShiftModifier, 0},   {-240, Qt::NoModifier, 2 * notch},
      // A touchpad's ticks add up; when the direction turns, what was left
      // of the other way is dropped.
      {-1, Qt::NoModifier, notch / 120}, {2, Qt::NoModifier, -(2 * notch) / 120},
  };
  for (const Case& c : cases) {
    const int before = bar->value();
    EXPECT_EQ(hook->wheel(c.delta, c.mods, Qt::NoButton), c.expectMove) << c.delta;
    EXPECT_EQ(bar->value(), before + c.expectMove) << c.delta;
  }
  // Arrows and the trough move the small and the large change.
  const int at = bar->value();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), at + 200);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), at + 700);
  bar->setValue(1600);
  hook->restore();
  EXPECT_FALSE(hook->hooked());
  // Events through Qt: without the hook the wheel over the form moves nothing.
  form.show();
  QWheelEvent we(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &we);
  EXPECT_EQ(bar->value(), 1600);
  form.activateWindow();
  bar->setFocus();
  settle();
  ASSERT_TRUE(bar->hasFocus());
  EXPECT_TRUE(hook->hooked());
  QWheelEvent we2(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &we2);
  EXPECT_EQ(bar->value(), 1600 + notch);
  box->setFocus();
  settle();
  EXPECT_FALSE(hook->hooked());
  // Over the bar itself a notch is the same, with or without the focus.
  QWheelEvent we3(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(bar, &we3);
  EXPECT_EQ(bar->value(), 1600);
}
