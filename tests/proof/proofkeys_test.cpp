// The proof window as a student meets it: clicks and keys on the two lists
// and the buttons that act on a selection, the focus marks, and the window
// as a secondary window of its test window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "chapter2/chapter2.h"
#include "chapter2/form/form20.h"
#include "proof/window/proofwindow.h"
#include "tests/proof/input_host.h"
#include "tests/tools/focus_mark.h"
#include "tests/tools/sheet_fixture.h"

namespace proofkeys {

using proof::ProofWindow;
using sheettest::flush;

class ProofKeys : public sheettest::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    ch2::registerTestWindow();
    proof::registerForms();
  }
  // Display position p shows step kOrder[p]: 1 shows step 3, 2 step 0, ...
  static constexpr std::array<int, 26> kOrder{0, 3, 0, 6, 1, 5, 2, 4};
  std::unique_ptr<ProofWindow> window() {
    auto w = std::make_unique<ProofWindow>(*proof::descriptor("Frmch2t18"), std::make_unique<prooftest::InputHost>(proof::ProofInput{.order = kOrder}));
    w->Form_Load();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    flush();
    return w;
  }
  static void key(QWidget* to, int k) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier), up(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(to, &down);
    QApplication::sendEvent(to, &up);
  }
  static bool enabled(ProofWindow* w, int command) {
    return w->ctl(QStringLiteral("Command%1").arg(command))->isEnabled();
  }
};

// Each step a click or a key in an area, then what the list, its selection
// and the buttons show: append (→) only with a marked step, up, down and
// take out (↑ ↓ ×) only with a marked item, hand back (↵) always.
TEST_F(ProofKeys, ClicksKeysAndTheButtonsThatActOnASelection) {
  const auto owned = window();
  ProofWindow* w = owned.get();
  QWidget* steps = w->ctl(QStringLiteral("Frame1(0)"));
  QWidget* list = w->ctl(QStringLiteral("Frame1(1)"));
  const struct Row {
    const char* action;  // sN: click the step showing N, mN: its list item, +: append, x: take out,
                         // S/L then a key: into the steps or the list
    const char* listed;
    int selected;  // display number of the marked item, 0 for none
    bool append, move;
  } rows[] = {
      {"", "", 0, false, false},
      {"s5", "", 0, true, false},
      {"+", "5", 0, false, false},
      {"s2", "5", 0, true, false},
      {"s7", "5", 0, true, false},
      {"+", "5,2,7", 0, false, false},
      {"m2", "5,2,7", 2, false, true},
      {"m2", "5,2,7", 2, false, true},  // a second click keeps it selected
      {"LEnd", "5,2,7", 7, false, true},
      {"LHome", "5,2,7", 5, false, true},
      {"x", "2,7", 0, false, false},
      {"SEnd", "2,7", 0, false, false},
      {"SEnter", "2,7", 0, false, false},  // listed already: once only
      {"SHome", "2,7", 0, false, false},
      {"SEnter", "2,7,1", 0, false, false},
  };
  for (const Row& r : rows) {
    const std::string a = r.action;
    if (a == "+") {
      w->Command1_Click();
    } else if (a == "x") {
      w->Command4_Click();
    } else if (a[0] == 's') {
      w->Frame2_Click(w->list().stepAt(std::stoi(a.substr(1))));
    } else if (a[0] == 'm') {
      w->Frame2_Click(proof::mirror(w->descriptor(), w->list().stepAt(std::stoi(a.substr(1)))));
    } else if (!a.empty()) {
      QWidget* area = a[0] == 'S' ? steps : list;
      area->setFocus(Qt::TabFocusReason);
      const QString k = QString::fromStdString(a.substr(1));
      key(area, k == "End" ? Qt::Key_End : k == "Home" ? Qt::Key_Home : Qt::Key_Return);
    }
    flush();
    EXPECT_EQ(w->list().commaList(), r.listed) << r.action;
    int selected = 0;
    for (int s : w->list().list())
      if (w->list().mirrorMarked(s)) selected = w->list().displayNumber(s);
    EXPECT_EQ(selected, r.selected) << r.action;
    EXPECT_EQ(enabled(w, 1), r.append) << r.action;
    for (int c : {2, 3, 4}) EXPECT_EQ(enabled(w, c), r.move) << r.action << " Command" << c;
    EXPECT_TRUE(enabled(w, 5)) << r.action;
  }
}

// The window opens with the focus on its first step, marked; the areas and
// their scroll bars show they have the focus, the empty list too.
TEST_F(ProofKeys, EveryFocusedPartWearsAVisibleMark) {
  const auto owned = window();
  ProofWindow* w = owned.get();
  QWidget* steps = w->ctl(QStringLiteral("Frame1(0)"));
  QWidget* first = w->ctl(vb::arrayName(QStringLiteral("Frame2"), w->list().stepAt(1)));
  // The activation put the focus on the first part in the Tab order.
  ASSERT_EQ(QApplication::focusWidget(), steps);
  // The ring of the focused area over the step its cursor is on.
  auto ringOf = [w](const QWidget* area) -> const QWidget* {
    for (const QWidget* c : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (c->objectName().isEmpty() && c->isVisibleTo(w)) return c;
    return nullptr;
  };
  ASSERT_NE(ringOf(steps), nullptr);
  EXPECT_EQ(ringOf(steps)->geometry().topLeft(), first->geometry().topLeft());
  for (const char* part : {"Frame1(0)", "VScroll1", "Frame1(1)", "VScroll2"}) {
    QWidget* p = w->ctl(QString::fromLatin1(part));
    QWidget* away = w->ctl(QStringLiteral("Command5"));
    const int marked = focustest::markPixels(p, away);
    // A step area marks a step; the empty list the part of it in view.
    const QWidget* ring = ringOf(p);
    EXPECT_GE(marked, focustest::visibleMark(ring ? ring : p)) << part;
  }
}

// Opened by its test window's button: a dialog above that window, out of
// the way (hidden, not minimised) after the hand-back, closed by Esc.
TEST_F(ProofKeys, ASecondaryWindowOfItsTestWindow) {
  auto* f = dynamic_cast<ch2::Form20*>(vb::forms::show(QStringLiteral("Form20")));
  rnd::setNextSeed(7);
  f->generate();
  f->buildWaiting();
  flush();
  f->findChild<QPushButton*>(QStringLiteral("CmdCh2ZMT"))->click();
  flush();
  auto* w = vb::forms::find<ProofWindow>(QStringLiteral("Frmch2t18"));
  ASSERT_TRUE(w && w->isVisible());
  EXPECT_EQ(w->windowType(), Qt::Dialog);
  EXPECT_EQ(w->windowHandle()->transientParent(), f->windowHandle());
  w->Command5_Click();
  flush();
  EXPECT_TRUE(w->isHidden());
  EXPECT_FALSE(f->isMinimized());
  f->findChild<QPushButton*>(QStringLiteral("CmdCh2ZMT"))->click();
  flush();
  ASSERT_TRUE(w->isVisible());
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QTest::keyClick(w, Qt::Key_Escape);
  flush();
  flush();
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Frmch2t18")));
  EXPECT_TRUE(vb::forms::isLoaded(QStringLiteral("Form20")));
}

}  // namespace proofkeys
