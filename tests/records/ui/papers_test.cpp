// What the teacher program scores again is what the student's test window
// scored. Each of the six test windows draws papers of many seeds, answered
// with keys, wrong texts and empty boxes (partial credit on problems of
// several boxes) and submitted as a student submits them; what the
// submission stores (score, rates, the seed, the answers as the papers table
// keeps them), scored again by the paper library alone, gives the same
// total and rates, and the teacher's check trusts exactly that score.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <random>
#include <set>

#include "app/forms.h"
#include "platform/core/rng.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "records/core/papers.h"
#include "records/ui/studentrecords.h"
#include "shell/testframe.h"
#include "tests/records/seed/answer_sets.h"

namespace {

using rectest::asStored;

TEST(StoredPapers, ScoredAgainTheyGiveWhatTheWindowShowed) {
  app::registerTestWindows();
  constexpr int kSeeds = 40;
  const char* const windows[] = {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"};
  std::mt19937 random(20260105);
  for (const char* name : windows) {
    SCOPED_TRACE(name);
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(name)));
    ASSERT_NE(f, nullptr);
    std::set<int> totals;
    for (int k = 0; k < kSeeds; ++k) {
      // A seed of the clock's size, and one of the smallest.
      const std::uint64_t seed = k % 2 ? random() * 0x9E3779B97F4A7C15ULL : static_cast<std::uint64_t>(k);
      rnd::setNextSeed(seed);
      f->generate();
      const rec::StoredTest test = recui::storedResult(shell::Submission{.test = f->config().test}).test;
      // Every box its key, a wrong text or nothing; the first paper of each
      // window all keys, the second nothing.
      ans::Answers typed = rectest::mixedAnswers(test, seed, random);
      if (k == 0) {
        const rectest::PaperKeys keys = rectest::paperKeys(test, seed);
        typed = ans::Answers(keys.keys.begin(), keys.keys.end());
      }
      if (k == 1) typed.clear();
      for (const auto& [box, text] : typed)
        if (QLineEdit* b = f->findBox(QString::fromStdString(box))) b->setText(QString::fromStdString(text));
      msg::queueAnswer(msg::Result::Yes);
      f->submit();
      const shell::Submission* s = f->lastSubmission();
      ASSERT_NE(s, nullptr);
      const rec::StoredResult stored = recui::storedResult(*s);
      totals.insert(s->TestScore);

      // As the papers table keeps them, and scored again.
      const QString seedText = rec::seedText(stored.seed), answersText = rec::answersText(stored.answers);
      ASSERT_EQ(rec::seedOf(seedText), seed);
      const std::optional<ans::Answers> answers = rec::answersOf(answersText);
      ASSERT_TRUE(answers);
      const rec::Rescored again = rec::rescore(stored.test, *rec::seedOf(seedText), *answers);
      EXPECT_EQ(again.total, s->TestScore) << seed;
      EXPECT_EQ(again.rates, stored.rates) << seed;

      rec::PaperCheck check(stored.test, {{"2024001", "2026-01-05 09:00:00", seedText, answersText}});
      EXPECT_FALSE(check.trusted("2024001", "2026-01-05 09:00:00", stored.score + 1, asStored(stored.rates))) << seed;
      EXPECT_FALSE(check.trusted("2024002", "2026-01-05 09:00:00", stored.score, asStored(stored.rates))) << seed;
      EXPECT_TRUE(check.trusted("2024001", "2026-01-05 09:00:00", stored.score, asStored(stored.rates))) << seed;
      // A paper vouches for one result only.
      EXPECT_FALSE(check.trusted("2024001", "2026-01-05 09:00:00", stored.score, asStored(stored.rates))) << seed;
    }
    // Full marks, nothing and partial credit among them.
    EXPECT_TRUE(totals.count(100) && totals.count(0)) << totals.size();
    EXPECT_GE(totals.size(), 5u);
    vb::forms::unloadAll();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
