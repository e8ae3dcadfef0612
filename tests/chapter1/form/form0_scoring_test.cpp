// A chapter-1 paper answered through the window's boxes and submitted:
// colours, total, TScore slots.
#include "tests/chapter1/form/form0_fixture.h"

namespace f0test {
namespace {


// The parameter is the seed of the paper, so each test below runs on a range of generated
// questions and keys.
class Form0Scoring : public Form0Test, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(Form0Scoring, KeysInEveryBoxScoreHundredAllGreen) {
  generate(GetParam());
  typeKeys();
  submit(msg::Result::Yes);
  EXPECT_EQ(text("Label5"), "100");
  for (const QString& b : allBoxes()) EXPECT_EQ(color(b), kGreen) << b.toStdString();
  const auto& points_ = submitted().TScore;
  // points() gives 5 * 3 + 5 * 5 + 5 * 9 + 3 * 5 = 100 over the eighteen problems. TScore is not
  // read by problem number directly; slotOf turns the number into its slot.
  for (int p = 1; p <= 18; ++p) EXPECT_EQ(points_[ch1::slotOf(p)], points(p)) << "problem " << p;
  EXPECT_EQ(submitted().TestScore, 100);
}

TEST_P(Form0Scoring, NothingAnsweredScoresZeroAllRed) {
  generate(GetParam());
  submit(msg::Result::Yes);
  EXPECT_EQ(text("Label5"), "0");
  for (const QString& b : allBoxes()) EXPECT_EQ(color(b), kRed) << b.toStdString();
  // No slotOf here: all the slots must be 0, whichever problem each belongs to.
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(submitted().TScore[k], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Form0Scoring,
                         ::testing::Values(1u, 2u, 3u, 7u, 42u, 99u, 1000u, 4711u, 65535u, 123456789u, 987654321u,
                                           0xFFFFFFFFull));

// A wrong answer that cannot be right: the other verdict for judgements and
// signs, a number no key reaches for the rest.
QString wrongFor(const std::string& key) {
  // Swapping the two verdicts or signs keeps the text a well-formed answer, so the box is marked
  // wrong for its value and not for being unreadable.
  if (key == "0") return "1";
  if (key == "1") return "0";
  if (key == "+") return "-";
  if (key == "-") return "+";
  return "9999999";
}

TEST_F(Form0Test, OneProblemWrongLosesExactlyItsPoints) {
  // Each round makes the same paper again from one seed. It has to end in a submission answered
  // Yes, because Command1 is disabled while a paper is open and click() would fail in the next
  // round.
  for (int wrong = 1; wrong <= 18; ++wrong) {
    SCOPED_TRACE(wrong);
    generate(20260302);
    typeKeys();
    const auto keys = f->paper()->keyAnswers();
    for (const QString& b : boxesOf(wrong)) type(b, wrongFor(keys.at(b.toStdString())));
    submit(msg::Result::Yes);
    // With problem 12 wrong, for example, 9 points go and 91 remain.
    EXPECT_EQ(text("Label5"), QString::number(100 - points(wrong)));
    for (int p = 1; p <= 18; ++p)
      for (const QString& b : boxesOf(p)) EXPECT_EQ(color(b), p == wrong ? kRed : kGreen) << b.toStdString();
    EXPECT_EQ(submitted().TScore[ch1::slotOf(wrong)], 0);
  }
}

// The label in what names the part that stays right, not the one that is spoiled: "x of 12" spoils
// the other two boxes and keeps 3 points.
struct Partial {
  const char* what;
  int problem;
  std::vector<const char*> spoiled;  // boxes given a wrong value
  int earned;                        // points the problem keeps
};

class Form0Partial : public Form0Test, public ::testing::WithParamInterface<Partial> {};

TEST_P(Form0Partial, KeepsThePartThatIsRight) {
  // The name c hides the fixture's c() in this test, so the boxes are reached through type() and
  // color().
  const Partial& c = GetParam();
  generate(31337);
  typeKeys();
  for (const char* b : c.spoiled) type(b, "9999999");
  submit(msg::Result::Yes);
  EXPECT_EQ(submitted().TScore[ch1::slotOf(c.problem)], c.earned);
  // The other problems stay right, so only the lost part is missing: for "x and y of 12" the total
  // is 100 - 9 + 6 = 97.
  EXPECT_EQ(text("Label5"), QString::number(100 - points(c.problem) + c.earned));
  for (const char* b : c.spoiled) EXPECT_EQ(color(b), kRed) << b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form0Partial,
    ::testing::Values(Partial{"x and y of 12", 12, {"Text16"}, 6}, Partial{"x of 12", 12, {"Text15", "Text16"}, 3},
                      Partial{"degree of 13", 13, {"Text18"}, 4}, Partial{"coefficient of 13", 13, {"Text17"}, 6},
                      Partial{"two roots of 15", 15, {"Text23"}, 6}, Partial{"judgement of 16", 16, {"Txtch1T16(1)"}, 2},
                      Partial{"|det| of 16", 16, {"Txtch1T16(0)"}, 3}, Partial{"judgement of 17", 17, {"Txtch1T17(1)"}, 2},
                      Partial{"|det| of 17", 17, {"Txtch1T17(0)"}, 3}),
    [](const auto& info) {
      std::string n = info.param.what;
      // GoogleTest allows only letters, digits and underscores in these names, so "|det| of 16"
      // becomes "_det__of_16". Labels must still differ after the change, because names within a
      // suite have to be unique. The cast is needed because isalnum is undefined for negative char
      // values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Form0Test, OneRootInEveryBoxOfProblem15EarnsItOnce) {
  generate(5);
  typeKeys();
  const QString root = text("Text21");
  // The repeated value is a correct root, but each root counts once: the first box earns its 3 of
  // the 9 points, and the repeats are marked red.
  type("Text22", root);
  type("Text23", root);
  submit(msg::Result::Yes);
  EXPECT_EQ(submitted().TScore[15], 3);
  EXPECT_EQ(color("Text21"), kGreen);
  EXPECT_EQ(color("Text22"), kRed);
  EXPECT_EQ(color("Text23"), kRed);
}

// Typed texts that must neither stop the program nor earn anything.
class Form0Hostile : public Form0Test, public ::testing::WithParamInterface<QString> {};

TEST_P(Form0Hostile, EarnsNothingAnywhere) {
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    generate(seed);
    for (const QString& b : allBoxes()) type(b, GetParam());
    submit(msg::Result::Yes);
    int expected = 0;
    // "0.3/5" is the fraction 3/50: a right value of x, y or z should a key be 3/50.
    for (int k = 1; k <= 3; ++k)
      if (GetParam() == "0.3/5" && ch1::t12Key(f->paper()->t12Aug)[k] == "3/50") expected += 3;
    EXPECT_EQ(text("Label5"), QString::number(expected)) << "seed " << seed;
    // Where a key does match, its box is rightly not red, so the colours are checked only when
    // nothing is earned.
    if (expected == 0) {
      for (const QString& b : allBoxes()) EXPECT_EQ(color(b), kRed) << b.toStdString();
    }
  }
}

// Besides malformed numbers the list has an empty text, plain blanks, a lone no-break space and a
// lone ideographic space, none of which may pass for an answer, not even for 0.
INSTANTIATE_TEST_SUITE_P(Texts, Form0Hostile,
                         ::testing::Values(QString(), QString("   "), QString("abc"), QString("5/0"), QString("1e400"),
                                           QString(10000, QChar('9')), QString("0.3/5"), QString("-1e400"),
                                           QString("0/0"), QString("1abc"), QString("1/2/3"), QString("0x10"),
                                           QString(QChar(0x00A0)), QString(QChar(0x3000))));

TEST_F(Form0Test, FullWidthAnswersReadAsAscii) {
  generate(9);
  for (const auto& [box, key] : f->paper()->keyAnswers()) {
    QString typed;
    for (QChar c : QString::fromStdString(key))
      typed += c.unicode() >= '!' && c.unicode() <= '~' ? QChar(c.unicode() + 0xFEE0) : c;
    // Adding 0xFEE0 moves the printable ASCII characters to their full-width forms, so "3"
    // (U+0033) is typed as U+FF13. The ideographic space at the end must be dropped like an
    // ordinary blank.
    type(QString::fromStdString(box), typed + QChar(0x3000));
  }
  submit(msg::Result::Yes);
  EXPECT_EQ(text("Label5"), "100");
}

TEST_F(Form0Test, BlanksAroundAnAnswerChangeNothing) {
  generate(8);
  for (const auto& [box, key] : f->paper()->keyAnswers())
    type(QString::fromStdString(box), "  " + QString::fromStdString(key) + " ");
  submit(msg::Result::Yes);
  EXPECT_EQ(text("Label5"), "100");
}

}  // namespace
}  // namespace f0test
