#pragma once
// Form0 loaded on a 1024 x 768 screen with a fake clock and scripted message
// boxes; the windows it opens are stand-ins that count nothing, so only
// Form0's own behaviour is under test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "chapter1/chapter1.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "chapter1/form/form0.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "platform/twips.h"

namespace f0test {

// The colours a box shows: untouched, right, wrong.
inline const QColor kWhite(255, 255, 255), kGreen(0, 255, 0), kRed(255, 0, 0);

inline const QStringList& openedWindows() {
  static const QStringList w = {"Form1",  "Form2",  "Form3",   "Form4",   "Form5",   "Form6",
                                "Form7",  "Form8",  "Form9",   "Form10",  "Form11",  "Form12",
                                "Form13", "Frm1T10", "Frm1T14", "Frm1T15"};
  return w;
}

inline void flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Points of each problem and the TScore slot it lands in.
// The "解　答" buttons of the sheet as the design names them, with the
// windows they open, in problem order.
struct SolutionButton {
  QString button;
  QString window;
};
inline const std::vector<SolutionButton>& solutionButtons() {
  static const std::vector<SolutionButton> b = {
      {"Command5", "Form1"},   {"Command6", "Form2"},    {"Command7", "Form3"},    {"Command8", "Form4"},
      {"Command9", "Form5"},   {"Command4", "Form6"},    {"Command10", "Form7"},   {"Command11", "Form8"},
      {"Command12", "Form9"},  {"Command16", "Frm1T10"}, {"Command3", "Form10"},   {"Command13", "Form11"},
      {"Command14", "Form12"}, {"Command17", "Frm1T14"}, {"Command18", "Frm1T15"},
  };
  return b;
}

inline int points(int problem) { return problem <= 5 ? 3 : problem <= 10 || problem >= 16 ? 5 : 9; }

class Form0Test : public ::testing::Test {
 protected:
  void SetUp() override {
    twips::setLogicalDpi(96);
    twips::setScreenSizePx(QSize(1024, 768));
    ch1::registerTestWindow();
    for (const QString& n : openedWindows()) vb::forms::registerForm(n, [n] { return new vb::Form(n); });
    clk::setClock(&clock);
    msg::clearQueue();
    msg::clearShown();
    load();
  }
  void TearDown() override {
    vb::forms::unloadAll();
    flush();
    clk::setClock(nullptr);
    twips::setScreenSizePx(QSize(1024, 768));
  }

  void load() {
    f = dynamic_cast<ch1::Form0*>(vb::forms::show(QStringLiteral("Form0")));
    ASSERT_NE(f, nullptr);
  }

  // The control `name`, the sheet built whole if it is not there yet;
  // nullptr if there is none.
  template <class T = QWidget>
  T* reach(const QString& name) const {
    T* w = f->findChild<T*>(name);
    if (!w) {
      f->buildWaiting();
      w = f->findChild<T*>(name);
    }
    return w;
  }
  template <class T = QWidget>
  T* c(const QString& name) const {
    T* w = reach<T>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QString text(const QString& name) const { return vb::caption(c(name)); }
  QColor color(const QString& name) const { return vb::backColor(c(name)); }
  void type(const QString& box, const QString& t) const { c<QLineEdit>(box)->setText(t); }
  void click(const QString& button) const {
    auto* b = c<QPushButton>(button);
    ASSERT_TRUE(b->isEnabled()) << button.toStdString();
    b->click();
    flush();
  }
  void generate(std::uint64_t seed) {
    rnd::setNextSeed(seed);
    click(QStringLiteral("Command1"));
    ASSERT_NE(f->paper(), nullptr);
  }
  void submit(msg::Result answer) {
    msg::queueAnswer(answer);
    click(QStringLiteral("Command2"));
  }
  // What the last submit handed on; a failure (and an empty one) before the
  // first.
  const shell::Submission& submitted() const {
    static const shell::Submission none;
    const shell::Submission* s = f->lastSubmission();
    EXPECT_NE(s, nullptr) << "nothing submitted";
    return s ? *s : none;
  }
  // Every box of the paper typed from the keys.
  void typeKeys() const {
    for (const auto& [box, key] : f->paper()->keyAnswers()) type(QString::fromStdString(box), QString::fromStdString(key));
  }
  static QStringList boxesOf(int problem) {
    QStringList out;
    for (const std::string& b : ch1::problem(problem).boxes) out << QString::fromStdString(b);
    return out;
  }
  static QStringList allBoxes() {
    QStringList out;
    for (int p = 1; p <= 18; ++p) out << boxesOf(p);
    return out;
  }

  clk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0))};
  ch1::Form0* f = nullptr;
};

}  // namespace f0test
