#pragma once
// The fixtures of a chapter's solution windows and of its report, over the
// stand-ins of stand_in_forms.h.
#include <gtest/gtest.h>

#include "shell/solutionframe.h"
#include "tests/tools/stand_in_forms.h"

namespace standin {

// A key text as a caption compares with it.
inline QString q(const std::string& s) { return QString::fromStdString(s); }
// Label1(i), the array most solution windows write their lines into.
inline QString label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

// A group of solution windows: registered once per suite; after each test no
// scripted draws are left, the comprehensive record is cleared by
// `clearBank` and every window is unloaded.
template <void (*registerWindows)(), void (*clearBank)()>
class SolutionWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerWindows(); }
  void TearDown() override {
    rnd::clearScript();
    clearBank();
    unloadAll();
  }
  // A window as the test window's button opens it: with what the installed
  // paper hands it (chapter source), or with nothing.
  static vb::Form* open(const QString& name, shell::Source s = shell::Source::Chapter) {
    const Inputs& inputs = paperInputs();
    return shell::openSolution(name, s == shell::Source::Chapter && inputs ? inputs(name) : std::any(), s);
  }
  // A window opened with this input, as a comprehensive paper hands it.
  static vb::Form* open(const QString& name, std::any input, shell::Source s) {
    return shell::openSolution(name, std::move(input), s);
  }
};

// A chapter's report: registered once per suite; after each test every window
// is unloaded and the records of `cleared` (the chapter's own, and another
// test's that the report must not read) are empty again.
template <void (*registerReport)(), shell::TestId... cleared>
class ReportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerReport(); }
  void TearDown() override {
    unloadAll();
    ((shell::testRecord(cleared) = {}), ...);
  }
};

}  // namespace standin
