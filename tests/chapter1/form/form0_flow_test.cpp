// The life of a paper in Form0: load, generate, answer, the confirmation, the
// clock, the solution and report windows.
#include "tests/chapter1/form/form0_fixture.h"

namespace f0test {
namespace {


// Asks the form registry by name, so a test needs no pointer to a window that unloading would
// leave dangling.
bool loaded(const QString& n) { return vb::forms::isLoaded(n); }

TEST_F(Form0Test, LoadShowsTheCoverAndOnlyGenerate) {
  EXPECT_EQ(f->caption(), "线性代数第一章测试题");
  EXPECT_EQ(text("Label6"), "线性代数第一章测试题");
  EXPECT_EQ(text("Label98"), "00:00:00");
  EXPECT_TRUE(c("Command1")->isEnabled());
  EXPECT_FALSE(c("Command2")->isEnabled());
  EXPECT_FALSE(c("Command15")->isEnabled());
  EXPECT_TRUE(c("Picture2")->isVisible());
  EXPECT_FALSE(c("VScroll1")->isVisible());
  EXPECT_EQ(f->paper(), nullptr);
  // The frame's top is 1500 less the bar's value, in twips: the minimum of -340 puts it at 1840,
  // the starting value of 100 at 1400.
  auto* bar = c<QScrollBar>("VScroll1");
  // The least value shows the sheet where the load puts it, under the header.
  EXPECT_EQ(bar->minimum(), 1500 - 1840);
  EXPECT_EQ(bar->maximum(), 32767);
  EXPECT_EQ(bar->singleStep(), 200);
  EXPECT_EQ(bar->pageStep(), 500);
  EXPECT_EQ(bar->value(), 100);
  // The sheet stands where the bar's value puts it from the start, so the
  // first scroll does not jump.
  EXPECT_EQ(twips::top(c("Frame1")), 1500 - 100);
  // On the cover these buttons need only be disabled. An open paper hides them, and a submission
  // both shows and enables them.
  for (const auto& s : ch1::Form0::solutions()) EXPECT_FALSE(c(s.button)->isEnabled()) << s.button.toStdString();
}

// The clock stays clear of the centred title on every screen.
TEST_F(Form0Test, TheClockNeverCoversTheTitle) {
  const QSize screens[] = {{1024, 768}, {1280, 1024}, {1600, 1000}, {1920, 1080}, {2560, 1440}};
  for (const QSize& screen : screens) {
    // SetUp has already loaded Form0 at 1024 x 768, so each round drops that window before it
    // changes the screen and loads a new one. The flush carries out the deferred deletion, and f
    // must not be used again until load() has set it.
    vb::forms::unload(QStringLiteral("Form0"));
    flush();
    twips::setScreenSizePx(screen);
    load();
    // This local clock hides the fixture's fake clock inside the loop. Both rectangles are in
    // parent coordinates, so the overlap check relies on the two labels sharing a parent.
    const QRect clock = c("Label98")->geometry(), title = c("Label6")->geometry();
    EXPECT_FALSE(clock.intersects(title)) << screen.width();
    EXPECT_LE(clock.right(), c("Picture1")->width()) << screen.width();
  }
}

TEST_F(Form0Test, GenerateOpensAPaperAndStartsTheClock) {
  generate(1);
  EXPECT_FALSE(c("Picture2")->isVisible());
  EXPECT_TRUE(c("VScroll1")->isVisible());
  // A new paper opens at its top.
  EXPECT_EQ(c<QScrollBar>("VScroll1")->value(), c<QScrollBar>("VScroll1")->minimum());
  EXPECT_EQ(twips::top(c("Frame1")), 1840);
  EXPECT_FALSE(c("Command1")->isEnabled());
  EXPECT_TRUE(c("Command2")->isEnabled());
  EXPECT_FALSE(c("Command15")->isEnabled());
  for (const auto& s : ch1::Form0::solutions()) EXPECT_FALSE(c(s.button)->isVisible()) << s.button.toStdString();
  for (const QString& b : allBoxes()) {
    EXPECT_EQ(text(b), "") << b.toStdString();
    EXPECT_EQ(color(b), kWhite) << b.toStdString();
  }
  clock.advance(1100);  // the 120 ms timer ticks at 1080
  EXPECT_EQ(text("Label98"), "00:00:01");
}

TEST_F(Form0Test, NoKeepsThePaperOpenAndTheNextSubmitAsksAgain) {
  generate(2);
  typeKeys();
  clock.advance(5000);
  submit(msg::Result::No);
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_EQ(msg::shown()[0].text, "提交后就不能再修改了，确定提交吗？");
  EXPECT_EQ(msg::shown()[0].title, "线性代数第1章自测题");
  EXPECT_EQ(msg::shown()[0].buttons, msg::Buttons::YesNo);
  EXPECT_EQ(msg::shown()[0].icon, msg::Icon::None);

  EXPECT_TRUE(vb::forms::isLoaded("Form0"));
  for (const auto& [box, key] : f->paper()->keyAnswers()) {
    EXPECT_EQ(text(QString::fromStdString(box)), QString::fromStdString(key)) << box;
    EXPECT_EQ(color(QString::fromStdString(box)), kWhite) << box;
  }
  EXPECT_TRUE(c("Command2")->isEnabled());
  EXPECT_FALSE(c("Command1")->isEnabled());
  EXPECT_FALSE(c("Command15")->isEnabled());
  EXPECT_EQ(text("Label5"), "");
  for (const auto& s : ch1::Form0::solutions()) EXPECT_FALSE(c(s.button)->isVisible());
  // The paper has now been open for 5000 + 2120 = 7120 ms. The last 120 ms tick falls at 59 * 120
  // = 7080 ms, so the label reads 7 seconds, which also shows that answering No did not restart or
  // stop the clock.
  clock.advance(2120);
  EXPECT_EQ(text("Label98"), "00:00:07");

  submit(msg::Result::Yes);
  // The count runs from SetUp, so 2 means that the second submit asked once more and did not reuse
  // the earlier No.
  EXPECT_EQ(msg::shown().size(), 2u);
  EXPECT_EQ(text("Label5"), "100");
  EXPECT_FALSE(c("Command2")->isEnabled());
  EXPECT_TRUE(c("Command1")->isEnabled());
  EXPECT_TRUE(c("Command15")->isEnabled());
  for (const auto& s : ch1::Form0::solutions()) {
    EXPECT_TRUE(c(s.button)->isVisible());
    EXPECT_TRUE(c(s.button)->isEnabled());
  }
  // The clock stops at the submission.
  clock.advance(60000);
  EXPECT_EQ(text("Label98"), "00:00:07");
}

TEST_F(Form0Test, APaperIsScoredOnce) {
  generate(3);
  typeKeys();
  submit(msg::Result::Yes);
  ASSERT_EQ(text("Label5"), "100");
  // With every box emptied a second scoring would give 0 and turn the boxes red, so the unchanged
  // total and colours below prove that none took place.
  for (const QString& b : allBoxes()) type(b, "");
  // Called directly because click() fails on a disabled button. No answer is queued for it: the
  // handler has to return before it asks, and the count of one message box confirms that.
  f->submit();  // the handler itself, though its button is disabled
  EXPECT_EQ(msg::shown().size(), 1u);
  EXPECT_EQ(text("Label5"), "100");
  EXPECT_EQ(submitted().TScore[1], 3);
  for (const QString& b : allBoxes()) EXPECT_EQ(color(b), kGreen);
}

TEST_F(Form0Test, GenerateAfterSubmitClosesTheSolutionWindowsAndStartsAfresh) {
  generate(4);
  typeKeys();
  submit(msg::Result::Yes);
  // Every solution window and then the report are opened first, so that the check after the next
  // generate has something to find closed.
  for (const auto& s : ch1::Form0::solutions()) {
    click(s.button);
    EXPECT_TRUE(loaded(s.window)) << s.button.toStdString() << " -> " << s.window.toStdString();
  }
  click("Command15");
  EXPECT_TRUE(loaded("Form13"));
  // The captions are copied out before generate puts another paper in place, since the comparison
  // below needs the old ones.
  const std::string before = f->paper()->caption("Label16") + f->paper()->caption("Lab10Jd");

  // Time between two papers must not count. Measured from the first paper the label would end at
  // 00:00:04, as 3000 + 1100 ms have passed by then.
  clock.advance(3000);
  generate(5);
  for (const QString& w : openedWindows()) EXPECT_FALSE(loaded(w)) << w.toStdString();
  EXPECT_NE(f->paper()->caption("Label16") + f->paper()->caption("Lab10Jd"), before);
  EXPECT_EQ(text("Label5"), "");
  EXPECT_FALSE(c("Command15")->isEnabled());
  EXPECT_TRUE(c("Command2")->isEnabled());
  for (const QString& b : allBoxes()) EXPECT_EQ(color(b), kWhite);
  // The last submission stays in the record until the next one.
  EXPECT_EQ(submitted().TScore[ch1::slotOf(11)], 9);
  clock.advance(1100);
  EXPECT_EQ(text("Label98"), "00:00:01");
}

// TestToken and its copy, readable.
class Probe : public ch1::Form0 {
 public:
  using TestFrame::TestToken;
  using TestFrame::TestTokenCopy;
};

TEST_F(Form0Test, TheTokenIsTheFirstDrawOfTheFreshSeed) {
  // This window is built directly and not through the registry, so its load handler has to be
  // called by hand.
  Probe p;
  p.Form_Load();
  for (std::uint64_t seed : {1u, 77u, 2024u}) {
    // The expected values come from the same shared generator, so the order matters: seed, one
    // draw for the token, then the paper. A further draw before or between them would shift the
    // sequence and give other labels. The window then gets the same seed and has to arrive at the
    // same token and captions.
    rnd::seed(seed);
    const double token = static_cast<double>(rnd::rndInt(10000, 0));
    const ch1::Paper expected = ch1::generate();
    rnd::setNextSeed(seed);
    p.generate();
    EXPECT_EQ(p.TestToken, token);
    EXPECT_EQ(p.TestTokenCopy, static_cast<int>(token));
    EXPECT_EQ(p.paper()->labels(), expected.labels());
    msg::queueAnswer(msg::Result::No);
    p.submit();
    EXPECT_EQ(p.TestTokenCopy, static_cast<int>(p.TestToken));  // No changes nothing
    msg::queueAnswer(msg::Result::Yes);
    p.submit();
    EXPECT_TRUE(p.scored());
  }
}

// A start time of day, the time that passes after generate, and the text the clock label must then
// show.
struct ClockCase {
  QTime start;
  qint64 ms;
  const char* shown;
};

class Form0Clock : public Form0Test, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Form0Clock, ShowsTheTimeSinceGenerate) {
  // Set before generate, because the elapsed time is counted from the moment the paper is made.
  clock.setTimeOfDay(GetParam().start);
  generate(9);
  // One timer interval more, so that a tick falls after the moment asked for.
  clock.advance(GetParam().ms + 120);
  // For 425000 ms the last tick at or before that moment is at 424920 ms, still 00:07:04. With the
  // extra interval a tick at 425040 ms brings the label to 00:07:05.
  EXPECT_EQ(text("Label98"), GetParam().shown);
}

// The cases cover two-digit hours, starts just before midnight, where the time of day falls below
// the start, and a run of 100 hours. That last one passes four midnights and shows that hours
// neither wrap at 24 nor stop at two digits.
INSTANTIATE_TEST_SUITE_P(
    Times, Form0Clock,
    ::testing::Values(ClockCase{QTime(10, 0, 0), 309000, "00:05:09"}, ClockCase{QTime(10, 0, 0), 425000, "00:07:05"},
                      ClockCase{QTime(10, 0, 0), 3909000, "01:05:09"},
                      ClockCase{QTime(10, 0, 0), 9 * 3600000LL, "09:00:00"},
                      ClockCase{QTime(10, 0, 0), 10 * 3600000LL, "10:00:00"},
                      ClockCase{QTime(10, 0, 0), 12 * 3600000LL + 5000, "12:00:05"},
                      ClockCase{QTime(23, 59, 50), 20000, "00:00:20"},
                      ClockCase{QTime(23, 0, 0), 2 * 3600000LL + 61000, "02:01:01"},
                      ClockCase{QTime(8, 0, 0), 100 * 3600000LL + 1000, "100:00:01"}));

TEST_F(Form0Test, OpeningTheWindowAgainKeepsPaperAnswersAndClock) {
  generate(10);
  type("Text6", "1");
  clock.advance(4000);
  const ch1::Paper* paper = f->paper();
  // Showing a loaded form has to return the same object. A reload would lose the paper and the
  // typed text, and the clock could not go on from 4000 to 5100 ms.
  EXPECT_EQ(vb::forms::show("Form0"), f);
  EXPECT_EQ(f->paper(), paper);
  EXPECT_EQ(text("Text6"), "1");
  EXPECT_TRUE(c("Command2")->isEnabled());
  clock.advance(1100);
  EXPECT_EQ(text("Label98"), "00:00:05");
}

TEST_F(Form0Test, ClosingAndReopeningStartsFromTheCover) {
  generate(11);
  vb::forms::unload("Form0");
  // Lets the deferred deletion of the old window happen before load() points f at the new one.
  flush();
  load();
  EXPECT_EQ(f->paper(), nullptr);
  EXPECT_TRUE(c("Picture2")->isVisible());
  EXPECT_EQ(text("Label98"), "00:00:00");
}

}  // namespace
}  // namespace f0test
