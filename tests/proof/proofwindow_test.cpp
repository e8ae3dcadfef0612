// The proof windows with their real test windows: layout in the drawn order,
// the hand-back and the window's life beside its test, and for every window
// the answers its premise tables allow picked in the window, which the
// chapter scores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter2/form/form20.h"
#include "chapter3/form/form30.h"
#include "chapter4/form/form40.h"
#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "platform/formula/formula_view.h"
#include "proof/model/terms.h"
#include "proof/model/variants.h"
#include "proof/window/proofwindow.h"
#include "tests/proof/input_host.h"
#include "tests/proof/orders_table.h"
#include "tests/proof/valid_orders.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using proof::ProofWindow;
using sheettest::flush;

class ProofWindowTest : public sheettest::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    ch2::registerTestWindow();
    ch3::registerTestWindow();
    ch4::registerTestWindow();
    ch5::registerTestWindow();
    proof::registerForms();
  }

  template <class T>
  T* generated(const QString& form, std::uint64_t seed) {
    auto* f = dynamic_cast<T*>(vb::forms::show(form));
    rnd::setNextSeed(seed);
    f->generate();  // what the generate button does, also over a paper not submitted
    flush();
    // The student has scrolled down to the proof.
    f->buildWaiting();
    return f;
  }
  static void press(QWidget* f, const QString& button) {
    f->findChild<QPushButton*>(button)->click();
    flush();
  }
  static ProofWindow* proofWindow(const char* name) {
    return vb::forms::find<ProofWindow>(QString::fromLatin1(name));
  }
  static QString boxText(QWidget* f, const char* box) {
    return f->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
  }
  // Lists the steps showing these display numbers, in this order, and hands
  // the list back.
  static void handBack(ProofWindow* w, const std::vector<int>& displayNumbers) {
    for (int p : displayNumbers) {
      w->Frame2_Click(w->list().stepAt(p));
      w->Command1_Click();
    }
    w->Command5_Click();
    flush();
  }
  static void submit(QWidget* f) {
    msg::queueAnswer(msg::Result::Yes);
    press(f, QStringLiteral("Command2"));
  }

};

// A window handed a fixed order and no test window to write to.
std::unique_ptr<ProofWindow> fixedWindow(const char* name, const std::array<int, 26>& order) {
  proof::ProofInput in;
  in.order = order;
  auto w = std::make_unique<ProofWindow>(*proof::descriptor(name), std::make_unique<prooftest::InputHost>(in));
  w->Form_Load();
  w->show();
  return w;
}

TEST_F(ProofWindowTest, LaysTheStepsOutInTheDrawnOrder) {
  const auto owned = fixedWindow("Frmch2t18", {0, 3, 0, 6, 1, 5, 2, 4});
  ProofWindow* w = owned.get();
  EXPECT_EQ(w->caption(), QStringLiteral("证明题操作区"));
  double top = 10;
  const int order[] = {3, 0, 6, 1, 5, 2, 4};
  for (int p = 1; p <= 7; ++p) {
    QWidget* frame = w->ctl(vb::arrayName(QStringLiteral("Frame2"), order[p - 1]));
    EXPECT_DOUBLE_EQ(twips::top(frame), top) << p;
    EXPECT_EQ(w->ctl<QLabel>(vb::arrayName(QStringLiteral("Label1"), order[p - 1]))->text(), QString::number(p));
    top += twips::height(frame);
  }
  for (int k = 7; k < 14; ++k) EXPECT_TRUE(w->ctl(vb::arrayName(QStringLiteral("Frame2"), k))->isHidden()) << k;
  // The mirror of step 0 is Frame2(13): listing the step shows it, numbered 2,
  // at the start of the list below the statement.
  handBack(w, {2});
  QWidget* mirror = w->ctl(QStringLiteral("Frame2(13)"));
  EXPECT_TRUE(mirror->isVisibleTo(w));
  EXPECT_EQ(w->ctl<QLabel>(QStringLiteral("Label1(13)"))->text(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(twips::top(mirror), w->startTop());
  QWidget* statement = w->ctl(QStringLiteral("OLE2"));
  EXPECT_GE(w->startTop(), twips::top(statement) + twips::height(statement));
  // Without its test window the hand-back only minimises.
  EXPECT_TRUE(w->isMinimized());
  const QStringList tips{"把答案选择区中选中的语句送入答案预览区", "把预览区中选中的语句提升一个位置",
                         "把预览区中选中的语句降低一个位置", "删除预览区中选中的语句", "提交预览区中的证明"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w->ctl(QStringLiteral("Command%1").arg(i + 1))->toolTip(), tips[i]);
}

TEST_F(ProofWindowTest, LivesBesideItsTestWindow) {
  auto* f = generated<ch2::Form20>(QStringLiteral("Form20"), 7);
  press(f, QStringLiteral("CmdCh2ZMT"));
  ProofWindow* w = proofWindow("Frmch2t18");
  ASSERT_NE(w, nullptr);
  // The paper's order.
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(w->list().stepAt(p), f->paper()->StepOrder[p]) << p;

  // The hand-back replaces the text and gets out of the way: hidden, not
  // minimised, which would take the test window along.
  f->findChild<QLineEdit*>(QStringLiteral("TxtCh2T18(0)"))->setText(QStringLiteral("typed"));
  handBack(w, {5, 2, 7});
  EXPECT_EQ(boxText(f, "TxtCh2T18(0)"), QStringLiteral("5,2,7"));
  EXPECT_TRUE(w->isHidden());
  EXPECT_TRUE(f->isVisible());
  // The opener shows the same window with the same list.
  press(f, QStringLiteral("CmdCh2ZMT"));
  EXPECT_EQ(proofWindow("Frmch2t18"), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->list().commaList(), "5,2,7");
  // A second hand-back replaces the text again.
  handBack(w, {1});
  EXPECT_EQ(boxText(f, "TxtCh2T18(0)"), QStringLiteral("5,2,7,1"));

  // The close box writes nothing and unloads.
  w->Frame2_Click(proof::mirror(w->descriptor(), w->list().stepAt(5)));
  w->Command4_Click();
  w->close();
  flush();
  EXPECT_EQ(proofWindow("Frmch2t18"), nullptr);
  EXPECT_EQ(boxText(f, "TxtCh2T18(0)"), QStringLiteral("5,2,7,1"));

  // Opened again, the window starts from the list in the box.
  press(f, QStringLiteral("CmdCh2ZMT"));
  w = proofWindow("Frmch2t18");
  EXPECT_EQ(w->list().commaList(), "5,2,7,1");
  handBack(w, {4});
  EXPECT_EQ(boxText(f, "TxtCh2T18(0)"), QStringLiteral("5,2,7,1,4"));
  // After the submit a hand-back changes nothing but still hides.
  submit(f);
  ASSERT_TRUE(f->scored());
  press(f, QStringLiteral("CmdCh2ZMT"));
  handBack(w, {6});
  EXPECT_EQ(boxText(f, "TxtCh2T18(0)"), QStringLiteral("5,2,7,1,4"));
  EXPECT_TRUE(w->isHidden());

  // Generate unloads; the next opening has the new order and an empty list.
  rnd::setNextSeed(8);
  press(f, QStringLiteral("Command1"));
  EXPECT_EQ(proofWindow("Frmch2t18"), nullptr);
  press(f, QStringLiteral("CmdCh2ZMT"));
  w = proofWindow("Frmch2t18");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list().commaList(), "");
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(w->list().stepAt(p), f->paper()->StepOrder[p]) << p;
  for (int s = 0; s < 7; ++s) EXPECT_FALSE(w->list().stepMarked(s) || w->list().mirrorMarked(s)) << s;

  // Closing the test window closes its proof window.
  f->close();
  flush();
  flush();
  EXPECT_EQ(vb::forms::find(QStringLiteral("Form20")), nullptr);
  EXPECT_EQ(proofWindow("Frmch2t18"), nullptr);
}

// The window starts from the list typed into its box, and an empty list is
// not handed back over a typed one without asking.
TEST_F(ProofWindowTest, StartsFromTheTypedListAndAsksBeforeWipingIt) {
  auto* f = generated<ch2::Form20>(QStringLiteral("Form20"), 7);
  auto* box = f->findChild<QLineEdit*>(QStringLiteral("TxtCh2T18(0)"));
  box->setText(QStringLiteral("1,2"));
  press(f, QStringLiteral("CmdCh2ZMT"));
  ProofWindow* w = proofWindow("Frmch2t18");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list().commaList(), "1,2");
  EXPECT_TRUE(w->ctl(vb::arrayName(QStringLiteral("Frame2"), proof::mirror(w->descriptor(), w->list().stepAt(2))))
                  ->isVisibleTo(w));
  // Handed back unchanged, the box keeps its list.
  w->Command5_Click();
  EXPECT_EQ(box->text(), QStringLiteral("1,2"));
  // Emptied and handed back: asked first; No keeps the box and the window.
  press(f, QStringLiteral("CmdCh2ZMT"));
  for (int p : {1, 2}) {
    w->Frame2_Click(proof::mirror(w->descriptor(), w->list().stepAt(p)));
    w->Command4_Click();
  }
  ASSERT_EQ(w->list().commaList(), "");
  msg::clearShown();
  msg::queueAnswer(msg::Result::No);
  w->Command5_Click();
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_EQ(msg::shown()[0].buttons, msg::Buttons::YesNo);
  EXPECT_EQ(box->text(), QStringLiteral("1,2"));
  EXPECT_FALSE(w->isMinimized());
  // Enter on the question keeps the box too; Yes empties it.
  w->Command5_Click();
  EXPECT_EQ(msg::shown().back().answer, msg::Result::No);
  EXPECT_EQ(box->text(), QStringLiteral("1,2"));
  msg::queueAnswer(msg::Result::Yes);
  w->Command5_Click();
  EXPECT_EQ(box->text(), QString());
}

// A list typed while the window waits minimised is what it shows when it
// comes back; numbers it does not have are left out with the range warning.
TEST_F(ProofWindowTest, ComesBackWithTheListTypedMeanwhile) {
  auto* f = generated<ch2::Form20>(QStringLiteral("Form20"), 7);
  auto* box = f->findChild<QLineEdit*>(QStringLiteral("TxtCh2T18(0)"));
  press(f, QStringLiteral("CmdCh2ZMT"));
  ProofWindow* w = proofWindow("Frmch2t18");
  handBack(w, {3, 1});
  ASSERT_EQ(box->text(), QStringLiteral("3,1"));
  msg::clearShown();
  box->setText(QStringLiteral("2,9,6"));  // the range check of the box warns here
  msg::clearShown();
  press(f, QStringLiteral("CmdCh2ZMT"));
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(w->list().commaList(), "2,6");
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_EQ(msg::shown()[0].text, QStringLiteral("您输入的语句序号超出范围，请更正！！"));
  // Coming back without a change keeps the list being built.
  w->Frame2_Click(w->list().stepAt(5));
  w->Command1_Click();
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(w->list().commaList(), "2,6,5");
}

// The keyboard alone: Tab reaches the steps, the buttons and the list in
// reading order; the arrows move over the steps, Enter or Space lists one;
// in the list the arrows select an item for the buttons.
TEST_F(ProofWindowTest, TheKeyboardBuildsAList) {
  auto* f = generated<ch2::Form20>(QStringLiteral("Form20"), 7);
  press(f, QStringLiteral("CmdCh2ZMT"));
  ProofWindow* w = proofWindow("Frmch2t18");
  w->activateWindow();
  QApplication::setActiveWindow(w);
  const auto key = [](int k) {
    const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text), up(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QWidget* w = QApplication::focusWidget();
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
  };
  const auto tabOrder = [&] {
    w->ctl(QStringLiteral("Frame1(0)"))->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 8; ++i) {
      key(Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
      if (order.back() == "VScroll2") break;
    }
    return order;
  };
  // Nothing is selected: the buttons that act on a selection are passed.
  EXPECT_EQ(tabOrder(), (QStringList{"Frame1(0)", "VScroll1", "Command5", "Frame1(1)", "VScroll2"}));
  w->ctl(QStringLiteral("Frame1(0)"))->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Return);  // display number 3
  key(Qt::Key_Up);
  key(Qt::Key_Space);   // 2
  key(Qt::Key_Space);   // listed already: once only
  EXPECT_EQ(w->list().commaList(), "3,2");
  // The cursor wears the focus mark over the step it stands on.
  QWidget* ring = nullptr;
  for (QWidget* c : w->ctl(QStringLiteral("Frame1(0)"))->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->objectName().isEmpty() && c->isVisibleTo(w)) ring = c;
  ASSERT_NE(ring, nullptr);
  const QRect step = w->ctl(vb::arrayName(QStringLiteral("Frame2"), w->list().stepAt(2)))->geometry();
  EXPECT_EQ(ring->geometry().topLeft(), step.topLeft());
  EXPECT_EQ(ring->height(), step.height());
  // In the list: Down selects the second item, the up button lifts it.
  w->ctl(QStringLiteral("Frame1(1)"))->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  EXPECT_TRUE(w->list().mirrorMarked(w->list().stepAt(2)));
  w->Frame2_Click(w->list().stepAt(5));
  EXPECT_EQ(tabOrder(), (QStringList{"Frame1(0)", "VScroll1", "Command1", "Command2", "Command3", "Command4",
                                     "Command5", "Frame1(1)", "VScroll2"}));
  w->Frame2_Click(w->list().stepAt(5));
  w->Command2_Click();
  EXPECT_EQ(w->list().commaList(), "2,3");
  w->ctl(QStringLiteral("Command5"))->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Space);
  EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("TxtCh2T18(0)"))->text(), QStringLiteral("2,3"));
}

// A click on a step's formula or its number marks the step, as a click on
// the frame around them does.
TEST_F(ProofWindowTest, AClickOnAFormulaMarksItsStep) {
  const auto owned = fixedWindow("Frmch3t18_3", {0, 3, 0, 6, 1, 5, 2, 4});
  ProofWindow* w = owned.get();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  for (const char* child : {"OLE1(2)", "Label1(5)"}) {
    QWidget* c = w->ctl(QString::fromLatin1(child));
    const QPoint at = c->mapTo(w, c->rect().center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    flush();
  }
  for (int s = 0; s < 7; ++s) EXPECT_EQ(w->list().stepMarked(s), s == 2 || s == 5) << s;
  EXPECT_EQ(vb::backColor(w->ctl(QStringLiteral("Frame2(2)"))), QColor(220, 220, 220));
  EXPECT_TRUE(w->ctl(QStringLiteral("VScroll1"))->hasFocus());
}

// A click on the bare preview area hands the wheel to its bar: a notch
// towards the user scrolls that area alone by the desktop's lines, each a
// large change.
TEST_F(ProofWindowTest, TheWheelScrollsTheAreaWhoseBarHasTheFocus) {
  std::array<int, 26> inOrder{};
  for (int p = 1; p <= proof::steps(*proof::descriptor("Frmch3t18_1")); ++p) inOrder[static_cast<size_t>(p)] = p - 1;
  const auto owned = fixedWindow("Frmch3t18_1", inOrder);
  ProofWindow* w = owned.get();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  sheettest::sendClick(w->ctl(QStringLiteral("Frame1(1)")));
  flush();
  QWidget* over = w->ctl(QStringLiteral("Frame1(0)"));
  const QPointF p(10, 10);
  QWheelEvent e(p, over->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(over, &e);
  flush();
  const int notch = QApplication::wheelScrollLines() * 300;
  EXPECT_EQ(w->ctl<QScrollBar>(QStringLiteral("VScroll2"))->value(), notch);
  EXPECT_EQ(w->ctl<QScrollBar>(QStringLiteral("VScroll1"))->value(), 0);
  EXPECT_DOUBLE_EQ(twips::top(w->ctl(QStringLiteral("Frame1(1)"))), 790 - notch);
  EXPECT_DOUBLE_EQ(twips::top(w->ctl(QStringLiteral("Frame1(0)"))), 790);
}

// For each window, every answer its premise tables allow (the keys and a
// spread of the others where there are many): picked in the window and
// handed back it earns the problem's list points.
TEST_F(ProofWindowTest, EveryValidOrderPickedInTheWindowScores) {
  struct Row {
    const char* window;
    int variant;  // chapter-3 variant; 0 for chapter 2
    int points;
    const char* box;
  };
  const Row rows[] = {{"Frmch2t18", 0, 3, "TxtCh2T18(0)"},
                      {"Frmch3t18_1", 1, 5, "TxtCh3T18_1"},
                      {"Frmch3t182", 2, 5, "TxtCh3T18_2"},
                      {"Frmch3t18_3", 3, 2, "TxtCh3T18_3(0)"}};
  for (const Row& r : rows) {
    const proof::Descriptor& d = *proof::descriptor(r.window);
    const auto orders = prooftest::ordersToPick(*proof::content(r.window), 0, 40, 10);
    ASSERT_FALSE(orders.empty()) << r.window;
    int papers = 0;
    for (std::uint64_t seed = 1; papers < 2 && seed < 200; ++seed) {
      ch2::Form20* f2 = nullptr;
      ch3::Form30* f3 = nullptr;
      if (r.variant == 0) {
        f2 = generated<ch2::Form20>(QStringLiteral("Form20"), seed);
      } else {
        f3 = generated<ch3::Form30>(QStringLiteral("Form30"), seed);
        if (f3->paper()->T18Variant != r.variant) continue;
        // The student has scrolled down to the proof.
        f3->buildWaiting();
      }
      ++papers;
      for (const std::vector<int>& steps : orders) {
        vb::forms::unload(QString::fromLatin1(r.window));
        flush();
        // Each order from an empty box: the window starts from what it holds.
        shell::TestFrame* test = f2 ? static_cast<shell::TestFrame*>(f2) : f3;
        test->findChild<QLineEdit*>(QString::fromLatin1(r.box))->clear();
        auto* w = dynamic_cast<ProofWindow*>(proof::openProof(*test, QString::fromLatin1(r.window)));
        ASSERT_NE(w, nullptr);
        std::vector<int> shown;
        for (int s : steps) shown.push_back(w->list().displayNumber(s - 1));
        handBack(w, shown);
        ans::Score score;
        const int points = f2 ? ch2::ch2T18score(*f2->paper(), f2->answers(), score)
                              : ch3::ch3T18score(*f3->paper(), f3->answers(), score);
        EXPECT_EQ(points, r.points) << r.window << " seed " << seed << " "
                                    << boxText(f2 ? static_cast<QWidget*>(f2) : f3, r.box).toStdString();
        // The conclusion moved up to the top, before what it uses, earns
        // nothing.
        w->Frame2_Click(proof::mirror(d, steps.back() - 1));
        for (std::size_t k = 1; k < steps.size(); ++k) w->Command2_Click();
        w->Command5_Click();
        ans::Score less;
        const int fewer = f2 ? ch2::ch2T18score(*f2->paper(), f2->answers(), less)
                             : ch3::ch3T18score(*f3->paper(), f3->answers(), less);
        EXPECT_EQ(fewer, 0) << r.window << " seed " << seed;
      }
    }
    EXPECT_EQ(papers, 2) << r.window;
  }
}


// A Form40 paper of the variant: the first seed that draws it.
ch4::Form40* chapter4Paper(int variant) {
  for (std::uint64_t seed = 1; seed < 400; ++seed) {
    auto* f = dynamic_cast<ch4::Form40*>(vb::forms::show(QStringLiteral("Form40")));
    rnd::setNextSeed(seed);
    f->generate();
    flush();
    // The student has scrolled down to the proof.
    f->buildWaiting();
    if (f->paper()->T18Variant == variant) return f;
  }
  return nullptr;
}

// The filled markup of a document (OLE1(k), OLE2), line after line.
QString documentText(ProofWindow* w, const QString& name) {
  QString out;
  for (auto* v : w->ctl(name)->findChildren<fx::FormulaView*>()) out += v->markup() + QLatin1Char('\n');
  return out;
}

// For each variant of chapter 4, every answer its premise tables allow (the
// keys and a spread of the others where there are many): picked in the
// window its button opens and handed back it earns the 5 points; variants 5
// to 7 share a window that shows their own statement and writes their box.
TEST_F(ProofWindowTest, EveryChapterFourOrderPickedInItsWindowScores) {
  for (int variant = 1; variant <= 7; ++variant) {
    ch4::Form40* f = chapter4Paper(variant);
    ASSERT_NE(f, nullptr) << variant;
    const int kase = variant == 4 ? f->paper()->T18Case : 1;
    const char* window = ch4::t18::window(variant);
    const int statement = proof::variant(4, variant).statement + kase - 1;
    const auto orders = prooftest::ordersToPick(*proof::content(window), statement, 40, 10);
    ASSERT_FALSE(orders.empty()) << variant;
    for (const std::vector<int>& steps : orders) {
      vb::forms::unload(QString::fromLatin1(window));
      flush();
      // Each order from an empty box: the window starts from what it holds.
      f->findChild<QLineEdit*>(QString::fromStdString(ch4::t18::listBox(variant)))->clear();
      press(f, QStringLiteral("CmdCh4ZMT%1").arg(variant));
      ProofWindow* w = proofWindow(window);
      ASSERT_NE(w, nullptr) << variant;
      std::vector<int> shown;
      for (int s : steps) shown.push_back(w->list().displayNumber(s - 1));
      handBack(w, shown);
      ans::Score score;
      EXPECT_EQ(ch4::T18score(*f->paper(), f->answers(), score), 5)
          << variant << " " << boxText(f, ch4::t18::listBox(variant)).toStdString();
      for (int v = 5; v <= 7; ++v)
        if (variant >= 5 && v != variant) { EXPECT_EQ(boxText(f, ch4::t18::listBox(v)), QString()) << variant << v; }
      // The conclusion moved up to the top, before what it uses, earns nothing.
      w->Frame2_Click(proof::mirror(w->descriptor(), steps.back() - 1));
      for (std::size_t k = 1; k < steps.size(); ++k) w->Command2_Click();
      w->Command5_Click();
      ans::Score less;
      EXPECT_EQ(ch4::T18score(*f->paper(), f->answers(), less), 0) << variant;
    }
    if (variant >= 5) {
      const char* claims[] = {"R(", "R(A) + R(B) \\le n", "\\min"};
      EXPECT_TRUE(documentText(proofWindow(window), QStringLiteral("OLE2")).contains(QString::fromLatin1(claims[variant - 5])))
          << variant;
    }
  }
}

// The numbers of the paper stand in the window's documents as they loaded.
TEST_F(ProofWindowTest, ChapterFourWindowsShowThePapersNumbers) {
  ch4::Form40* f = chapter4Paper(1);
  ASSERT_NE(f, nullptr);
  press(f, QStringLiteral("CmdCh4ZMT1"));
  ProofWindow* w = proofWindow("Frmch4T18_1");
  const ch4::Paper& p = *f->paper();
  // The relations as a textbook writes them, from the paper's matrix.
  const QString statement = documentText(w, QStringLiteral("OLE2"));
  for (int r = 0; r < 3; ++r) {
    std::vector<proof::Term> terms;
    for (int c = 0; c < 3; ++c) terms.push_back({p.T18Matrix[3 * r + c], "\\alpha_" + std::to_string(c + 1)});
    const std::string relation = "\\beta_" + std::to_string(r + 1) + " = " + proof::combination(terms);
    EXPECT_TRUE(statement.contains(QString::fromStdString(relation))) << relation;
  }
  const QString d = QString::fromStdString(proof::number(alg::det3(p.T18Matrix)));
  EXPECT_TRUE(documentText(w, QStringLiteral("OLE1(3)")).contains(QStringLiteral("} = ") + d + QStringLiteral(" \\ne 0")));
  // Its mirror shows the same; a second opening keeps even the drawn shift.
  EXPECT_EQ(documentText(w, QStringLiteral("OLE1(22)")), documentText(w, QStringLiteral("OLE1(3)")));
  const QString shifted = documentText(w, QStringLiteral("OLE1(16)"));
  EXPECT_FALSE(shifted.contains(QStringLiteral("} = ") + d + QStringLiteral(" ")));
  w->Command5_Click();
  press(f, QStringLiteral("CmdCh4ZMT1"));
  EXPECT_EQ(proofWindow("Frmch4T18_1"), w);
  EXPECT_EQ(documentText(w, QStringLiteral("OLE1(16)")), shifted);

  f = chapter4Paper(4);
  ASSERT_NE(f, nullptr);
  press(f, QStringLiteral("CmdCh4ZMT4"));
  const ch4::Paper& q = *f->paper();
  const auto index = [&q](int i) { return QString::fromStdString(q.caption(ans::arrayName("Labch4T18_3", i))); };
  EXPECT_TRUE(documentText(proofWindow("Frmch4T18_4"), QStringLiteral("OLE2"))
                  .contains(QStringLiteral("\\eta_{%1} - \\eta_{%2}) + c_2(\\eta_{%3} - \\eta_{%2}) + \\eta_{%4}")
                                .arg(index(0), index(1), index(2), index(4))));
}

// A test window of a chapter generated until it shows a window's statement,
// with the button that opens the proof window, its list box and whether the
// chapter's scorer marks that box right.
struct Sheet {
  QWidget* form = nullptr;
  QString opener;
  QString box;
  std::function<bool()> right;
};

template <class Form, class Paper>
Sheet sheetShowing(const QString& name, int chapter, const std::string& window, int statement,
                   int (*score)(const Paper&, const ans::Answers&, ans::Score&),
                   std::pair<int, int> (*shown)(const Paper&)) {
  auto* f = dynamic_cast<Form*>(vb::forms::show(name));
  for (std::uint64_t seed = 1; f && seed < 600; ++seed) {
    rnd::setNextSeed(seed);
    f->generate();
    flush();
    f->buildWaiting();
    const auto [variant, st] = shown(*f->paper());
    const proof::Variant& v = proof::variant(chapter, variant);
    if (v.window != window || st != statement) continue;
    const std::string box = v.answerBox;
    const QString opener = chapter == 2 ? QStringLiteral("CmdCh2ZMT") : QStringLiteral("CmdCh%1ZMT%2").arg(chapter).arg(variant);
    return {f, opener, QString::fromStdString(box), [f, box, score] {
              ans::Score s;
              score(*f->paper(), f->answers(), s);
              return s.right(box);
            }};
  }
  return {};
}

Sheet sheetShowing(const std::string& window, int statement) {
  switch (window[5] - '0') {
    case 2:
      return sheetShowing<ch2::Form20, ch2::Paper>(QStringLiteral("Form20"), 2, window, statement, ch2::ch2T18score,
                                                   [](const ch2::Paper&) { return std::pair(1, 0); });
    case 3:
      return sheetShowing<ch3::Form30, ch3::Paper>(QStringLiteral("Form30"), 3, window, statement, ch3::ch3T18score,
                                                   [](const ch3::Paper& p) { return std::pair(p.T18Variant, 0); });
    case 4:
      return sheetShowing<ch4::Form40, ch4::Paper>(QStringLiteral("Form40"), 4, window, statement, ch4::T18score,
                                                   [](const ch4::Paper& p) {
                                                     const int v = p.T18Variant;
                                                     return std::pair(v, proof::variant(4, v).statement +
                                                                             (v == 4 ? p.T18Case - 1 : 0));
                                                   });
    default:
      return sheetShowing<ch5::Form50, ch5::Paper>(QStringLiteral("Form50"), 5, window, statement, ch5::T18score,
                                                   [](const ch5::Paper& p) {
                                                     const int v = p.T18Variant;
                                                     return std::pair(v, proof::variant(5, v).statement +
                                                                             ch5::statementOf(p));
                                                   });
  }
}

// The orders of the table (tests/proof/proof_orders.txt) that a student
// picks: each picked in the window that its test window's button opens,
// handed back and scored by the sheet, right exactly when the table says
// it proves the statement.
TEST_F(ProofWindowTest, TheTablesOrdersScoreThroughTheWindowAndTheSheet) {
  int picked = 0;
  for (const prooftest::OrderRow& r : prooftest::orderTable()) {
    if (r.kind == "before") continue;
    const Sheet sheet = sheetShowing(r.window, r.statement);
    ASSERT_NE(sheet.form, nullptr) << r.window << " " << r.statement;
    vb::forms::unload(QString::fromStdString(r.window));
    flush();
    sheet.form->findChild<QLineEdit*>(sheet.box)->clear();
    press(sheet.form, sheet.opener);
    ProofWindow* w = proofWindow(r.window.c_str());
    ASSERT_NE(w, nullptr) << r.window;
    std::vector<int> shown;
    for (int s : r.steps) shown.push_back(w->list().displayNumber(s - 1));
    handBack(w, shown);
    EXPECT_FALSE(sheet.form->findChild<QLineEdit*>(sheet.box)->text().isEmpty()) << r.window;
    EXPECT_EQ(sheet.right(), r.valid()) << r.kind << " " << r.window << " " << r.statement << ": "
                                        << sheet.form->findChild<QLineEdit*>(sheet.box)->text().toStdString();
    ++picked;
  }
  EXPECT_GE(picked, 20);
}

}  // namespace
