#pragma once
// The windows a paper opens, as its test window opens them, without the test
// window: a chapter paper drawn as the window draws it, its solution windows
// opened with what the paper hands each, and its report opened on a
// submission. Each chapter's solution_fixture.h draws its papers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/core/rng.h"
#include "platform/fault.h"
#include "platform/form.h"
#include "shell/reportframe.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"

namespace paperwin {

// A paper as the test window draws it. Chapter 1 seeds, draws its token from
// the fresh seed and then runs the generators; the later chapters draw the
// token before the reseed.
template <class Paper>
Paper drawPaper(Paper (*generate)(), std::uint64_t seed, bool tokenAfterSeed = false) {
  if (!tokenAfterSeed) rnd::rndInt(10000, 0);
  rnd::setNextSeed(seed);
  rnd::randomize();
  if (tokenAfterSeed) rnd::rndInt(10000, 0);
  return generate();
}

// What the paper in use hands a solution window ("Frm4T11" -> its input), as
// the test window's buttons hand it; nothing before usePaper().
using Inputs = std::function<std::any(const QString& window)>;
inline Inputs& paperInputs() {
  static Inputs inputs;
  return inputs;
}
template <class Paper>
void usePaper(const Paper& p) {
  paperInputs() = [p](const QString& window) { return solutionInput(p, window.toStdString()); };
}

// Unloads everything and lets deferred deletions run.
inline void unloadAll() {
  vb::forms::unloadAll();
  paperInputs() = nullptr;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The report `report` opened on this submission, after everything else is
// unloaded.
inline vb::Form* openReport(const QString& report, const shell::Submission& s) {
  unloadAll();
  if (!shell::loadReport(report, s)) return nullptr;
  return vb::forms::show(report);
}

// The caption of a window's control, or "<missing NAME>".
inline QString cap(vb::Form* f, const QString& label) {
  QWidget* w = f ? f->findChild<QWidget*>(label) : nullptr;
  return w ? vb::caption(w) : QStringLiteral("<missing %1>").arg(label);
}

// Runs `run` with the programming errors it makes listed, not stopping the
// test; the list.
inline QStringList faultsOf(const std::function<void()>& run) {
  QStringList faults;
  vb::setFaultHandler([&faults](const QString& what) { faults << what; });
  run();
  vb::stopAtFaults();
  return faults;
}

// Each of `windows` opened without an input, and with an input of another
// type that a paper hands another of them (inputOf), reports a programming
// error naming it and leaves no window.
inline void expectRefusedWithoutItsInput(const QStringList& windows, const Inputs& inputOf) {
  for (const QString& w : windows) {
    SCOPED_TRACE(w.toStdString());
    const std::any own = inputOf(w);
    ASSERT_TRUE(own.has_value());
    std::any other;
    for (const QString& o : windows)
      if (const std::any in = inputOf(o); in.type() != own.type()) {
        other = in;
        break;
      }
    for (const std::any& wrong : {std::any(), other}) {
      vb::Form* f = nullptr;
      const QStringList faults = faultsOf([&] { f = shell::openSolution(w, {wrong}, shell::Source::Chapter); });
      EXPECT_EQ(f, nullptr);
      EXPECT_FALSE(vb::forms::isLoaded(w));
      ASSERT_FALSE(faults.isEmpty());
      EXPECT_TRUE(faults.front().startsWith(w)) << faults.front().toStdString();
    }
  }
}

// A key text as a caption compares with it.
inline QString q(const std::string& s) { return QString::fromStdString(s); }
// Label1(i), the array most solution windows write their lines into.
inline QString label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

// A group of solution windows: registered once per suite; after each test no
// scripted draws are left and every window is unloaded.
template <void (*registerWindows)()>
class SolutionWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerWindows(); }
  void TearDown() override {
    rnd::clearScript();
    unloadAll();
  }
  // A window as the chapter test window's button opens it: with what the
  // paper in use hands it.
  static vb::Form* open(const QString& name) {
    const Inputs& inputs = paperInputs();
    return shell::openSolution(name, {inputs ? inputs(name) : std::any()}, shell::Source::Chapter);
  }
  // A window opened with this input, as a chapter paper or (with the bank
  // problem's running number) the comprehensive paper hands it.
  static vb::Form* open(const QString& name, shell::SolutionInput input, shell::Source s) {
    return shell::openSolution(name, std::move(input), s);
  }
  static vb::Form* open(const QString& name, std::any input, shell::Source s) {
    return shell::openSolution(name, {std::move(input)}, s);
  }
};

// A report: registered once per suite; after each test every window is
// unloaded.
template <void (*registerReport)()>
class ReportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerReport(); }
  void TearDown() override { unloadAll(); }
};

}  // namespace paperwin
