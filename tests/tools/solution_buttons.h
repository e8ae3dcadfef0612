#pragma once
// Every solution button of a submitted paper, pressed as the student presses
// it on the real test window: the window it opens explains that paper. A
// chapter writes down, for each of its solution windows, controls of the
// window and what each shows of the paper; a window no row names, and a row
// no button reaches, fail. A window handed another problem's input (a wrong
// entry in the paper's table of inputs) shows other numbers and fails here.
//   using E = solutionbuttons::Expect<ch2::Paper>;
//   const E::Table table = {{"Frm2T1", {E::caption("Label1(5)", "LabT2102")}}, ...};
//   solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3}, table);
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/core/rng.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/solutionframe.h"
#include "shell/testframe.h"
#include "tests/tools/paper_windows.h"

namespace solutionbuttons {

template <class Paper>
struct Expect {
  using Text = std::function<QString(const Paper&)>;
  // The window's control control(paper) (the window itself for "": its
  // caption) shows text(paper), blanks at either end aside.
  struct Shows {
    Text control;
    Text text;
  };
  using Table = std::map<QString, std::vector<Shows>>;
  // ... the control `control` the paper's caption `name`.
  static Shows caption(const char* control, const char* name) {
    return text(control, [n = std::string(name)](const Paper& p) { return QString::fromStdString(p.caption(n)); });
  }
  static Shows text(const char* control, Text t) {
    return {[c = QString::fromLatin1(control)](const Paper&) { return c; }, std::move(t)};
  }
};

// On the test window `f`, for each seed: a paper generated and submitted
// (nothing typed), then every solution button of its sheet pressed in turn.
template <class Window, class Table>
void expectEveryButtonExplainsItsPaper(Window* f, const std::vector<std::uint64_t>& seeds, const Table& table) {
  const shell::Source own =
      f->config().test == shell::TestId::Comprehensive ? shell::Source::Comprehensive : shell::Source::Chapter;
  std::set<QString> reached;
  for (std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    rnd::setNextSeed(seed);
    f->generate();
    msg::queueAnswer(msg::Result::Yes);
    f->submit();
    ASSERT_TRUE(f->scored());
    f->buildAsAtOnce();
    const auto& buttons = f->sheet().solutionButtons();
    const QStringList& windows = f->sheet().solutionWindows();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const QString& name = windows[static_cast<qsizetype>(i)];
      SCOPED_TRACE(buttons[i]->objectName().toStdString() + " -> " + name.toStdString());
      // A problem the paper does not show has no button to press.
      if (!buttons[i]->isVisibleTo(f)) continue;
      buttons[i]->click();
      QCoreApplication::processEvents();
      auto* w = vb::forms::find<shell::SolutionFrame>(name);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->source(), w->bankProblem() > 0 ? own : shell::Source::Chapter);
      const auto row = table.find(name);
      if (row == table.end()) {
        ADD_FAILURE() << "no row for " << name.toStdString();
      } else {
        reached.insert(name);
        for (const auto& s : row->second) {
          const QString control = s.control(*f->paper());
          QWidget* c = control.isEmpty() ? w : w->findChild<QWidget*>(control);
          ASSERT_NE(c, nullptr) << control.toStdString();
          EXPECT_EQ(vb::caption(c).trimmed(), s.text(*f->paper()).trimmed()) << control.toStdString();
        }
      }
      vb::forms::unload(name);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  for (const auto& [name, rows] : table) EXPECT_TRUE(reached.count(name)) << "no button reached " << name.toStdString();
}

// Every window of the table opened without its input, or with another
// window's of another type (inputOf: what a paper hands each), fails.
template <class Table>
void expectEveryWindowRefusesAWrongInput(const Table& table, const paperwin::Inputs& inputOf) {
  QStringList windows;
  for (const auto& [name, rows] : table) windows << name;
  paperwin::expectRefusedWithoutItsInput(windows, inputOf);
}

}  // namespace solutionbuttons
