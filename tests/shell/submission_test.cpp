// What each test window's submission hands on is enough to have its paper
// again: the seed the generate took, from the clock as in the program, draws
// the same paper through the paper library alone (chapter 1 draws its token
// first), and the answers are the sheet's boxes.
#include <gtest/gtest.h>

#include <functional>

#include "chapter1/form/form0.h"
#include "chapter2/form/form20.h"
#include "chapter3/form/form30.h"
#include "chapter4/form/form40.h"
#include "chapter5/form/form50.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/core/rng.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/test_windows.h"

namespace {

// The paper on window f, and the paper the library draws again from `seed`,
// as caption lists.
using Labels = std::vector<std::pair<std::string, std::string>>;
struct Redraw {
  const char* window;
  std::function<Labels(shell::TestFrame* f)> shown;
  std::function<Labels(std::uint64_t seed)> drawn;
};

template <class Window, class Paper>
Redraw redraw(const char* window, Paper (*generate)(), bool tokenFirst = false) {
  return {window, [](shell::TestFrame* f) { return dynamic_cast<Window*>(f)->paper()->labels(); },
          [generate, tokenFirst](std::uint64_t seed) {
            rnd::seed(seed);
            if (tokenFirst) rnd::rndInt(10000, 0);
            return generate().labels();
          }};
}

class SubmissionTest : public shelltest::ShellTest {};

TEST_F(SubmissionTest, ItsSeedDrawsThePaperAgainAndItsAnswersAreTheBoxes) {
  shelltest::registerTestWindows();
  const Redraw windows[] = {
      redraw<ch1::Form0>("Form0", ch1::generate, true), redraw<ch2::Form20>("Form20", ch2::generate),
      redraw<ch3::Form30>("Form30", ch3::generate),     redraw<ch4::Form40>("Form40", ch4::generate),
      redraw<ch5::Form50>("Form50", ch5::generate),     redraw<zh::Frmzonghe>("Frmzonghe", zh::generate),
  };
  for (const Redraw& w : windows) {
    SCOPED_TRACE(w.window);
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(w.window)));
    ASSERT_NE(f, nullptr);
    f->generate();
    QLineEdit* first = f->findBox(QString::fromStdString(f->answers().begin()->first));
    first->setText(QStringLiteral(" 7 "));
    msg::queueAnswer(msg::Result::Yes);
    f->submit();
    const shell::Submission* s = f->lastSubmission();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->test, f->config().test);
    EXPECT_EQ(w.drawn(s->seed), w.shown(f));
    EXPECT_EQ(s->answers, f->answers());
    EXPECT_EQ(s->answers.at(first->objectName().toStdString()), " 7 ");
    vb::forms::unload(QString::fromLatin1(w.window));
    shelltest::settle();
  }
}

}  // namespace
