// Form20's sheet, problems 1 to 8: the fixed texts under their names, the
// paper's captions on the sheet, the answer boxes in Enter order and the
// raised superscripts.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <any>
#include <typeindex>

#include "chapter2/chapter2.h"
#include "platform/form.h"
#include "chapter2/form/form20.h"
#include "chapter2/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/sheetwidgets.h"

namespace {

// Compares the sheet of problems 1 to 8 with the paper it was generated from: fixed texts,
// generated captions, the order of the answer boxes and the height of the superscripts. The last
// test follows the paper one step further, into the inputs handed to the solution windows of all
// 15 numbered problems and the proof window, and into the window opened for problem 7. The fixture
// generates a paper before each test, so f->paper() is there to compare with.
class Sheet1to8 : public sheettest::SheetTest<ch2::Form20, ch2::registerTestWindow> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SheetTest::SetUp());
    generate(7);
  }
};

TEST_F(Sheet1to8, FixedTextsUnderTheirNames) {
  const struct {
    const char* name;
    const char* text;
  } fixed[] = {
      {"Label36", "一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"},
      {"Label37", "二、填空题（每小题5分，共25分）"},
      {"LabT2101", "1. 设矩阵 A 是"}, {"LabT2103", "矩阵，"}, {"LabT2104", "矩阵 B 是"},
      {"LabT2106", "矩阵，则运算"}, {"LabT2108", "有意义"},
      {"LabT2201", "2. 设 A、B 都是 2 阶方阵，且"}, {"Label21", "A＝"}, {"LabT2206", "，AB＝O，则，B＝O "},
      {"LabT2301", "3. 设 A、B 都是 n 阶可逆方阵，则"}, {"LabT2302", "(AB)"}, {"LabT2304", "＝"},
      {"LabT2401", "4. 设矩阵 A 是"}, {"LabT2403", "矩阵，"}, {"LabT2404", "矩阵 B 是"},
      {"LabT2406", "矩阵，则  |AB|=|A||B|"},
      {"LabT2501", "5. 设矩阵 A 是"}, {"LabT2503", "阶反对称方阵，则一定有　｜A｜＝0"},
      {"LabT2601", "6. 若"}, {"LabT2608", "＝"}, {"LabT2615", "，则　x ＝"}, {"LabT2616", "，y ＝"},
      {"LabT2701", "7. 设 A 为"}, {"LabT2703", "阶方阵，且　｜A｜＝"}, {"LabT2705", "，则｜"}, {"LabT2707", "A"},
      {"LabT2709", "｜＝"},
      {"LabT2801(0)", "8. 设 A＝"}, {"LabT2806", "，B＝"}, {"LabT2811", "，则"},
  };
  for (const auto& t : fixed) EXPECT_EQ(caption(QString::fromLatin1(t.name)), QString::fromUtf8(t.text)) << t.name;
  expectFramesAndSolutionButtons(1, 8);
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4(0)")), nullptr);
}

TEST_F(Sheet1to8, PaperCaptionsStandOnTheSheet) {
  int seen = 0;
  for (const auto& [name, shown] : f->paper()->labels()) {
    const QString n = QString::fromStdString(name);
    // Exactly two digits may follow the problem digit, which keeps out the later problems:
    // LabT2801(0) matches, while LabT21201 has a digit too many and LabT2901 fails on the 9. Key
    // labels match as LabT1Jd to LabT8Jd, with or without an index.
    static const QRegularExpression mine(QStringLiteral("^(LabT2[1-8]\\d\\d|LabT[1-8]Jd)(\\(\\d+\\))?$"));
    if (!mine.match(n).hasMatch()) continue;
    ++seen;
    EXPECT_EQ(caption(n), QString::fromStdString(shown)) << name;
  }
  // The count also keeps the loop from passing on nothing, should the names change and the pattern
  // stop matching.
  EXPECT_EQ(seen, 52);  // every parameter and key label of problems 1 to 8
  EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("LabT7Jd"))->isVisibleTo(f));
  EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("LabT2303"))->isVisibleTo(f));
}

TEST_F(Sheet1to8, BoxesInEnterOrder) {
  const auto& boxes = f->sheet().boxes();
  // Stops the test before the loop indexes past the end of a shorter list.
  ASSERT_GE(boxes.size(), 12u);
  // The list counts from 0 and the names from 1, so boxes[0] is TxtT2(1) and boxes[11] is
  // TxtT2(12).
  for (int i = 0; i < 12; ++i) EXPECT_EQ(boxes[static_cast<size_t>(i)]->objectName(), vb::arrayName("TxtT2", i + 1));
}

TEST_F(Sheet1to8, SuperscriptsSitAboveTheBaseline) {
  auto* base = f->findChild<shell::MathLabel*>(QStringLiteral("LabT2302"));
  ASSERT_NE(base, nullptr);
  // Both baselines are mapped to the form, since the labels may have different parents and their
  // own coordinates could not be compared.
  const int baseline = base->mapTo(f, QPoint(0, base->baseline())).y();
  for (const char* name : {"LabT2303", "LabT2306", "LabT2308"}) {
    auto* sup = f->findChild<QLabel*>(QString::fromLatin1(name));
    // A plain QLabel reports no baseline, so it is taken as the label's top plus the ascent of its
    // font.
    const int supBaseline = sup->mapTo(f, QPoint(0, QFontMetrics(sup->font()).ascent())).y();
    // y grows downwards, so a smaller value is higher. The superscript must stand at least 4
    // pixels above the base line, but by less than the height of the base label, so that it still
    // belongs to its line.
    EXPECT_LT(supBaseline, baseline - 3) << name;
    EXPECT_GT(supBaseline, baseline - base->height()) << name;
  }
}

TEST_F(Sheet1to8, SolutionButtonsHandTheirWindowsThePaper) {
  // In problem order, so problem k is at k - 1. The input travels in a std::any, and a window can
  // only take it out again as the exact type stored.
  const std::type_index kinds[] = {
      typeid(ch2::T1Input),  typeid(ch2::T2Input),  typeid(ch2::T3Input),  typeid(ch2::T4Input),
      typeid(ch2::T5Input),  typeid(ch2::T6Input),  typeid(ch2::T7Input),  typeid(ch2::T8Input),
      typeid(ch2::T9Input),  typeid(ch2::T10Input), typeid(ch2::T11Input), typeid(ch2::T12Input),
      typeid(ch2::T13Input), typeid(ch2::T14Input), typeid(ch2::T15Input),
  };
  for (int k = 1; k <= 15; ++k) {
    const std::any in = f->solutionInput(ch2::Form20::solutionWindow(k)).problem;
    EXPECT_EQ(std::type_index(in.type()), kinds[k - 1]) << k;
  }
  // The proof window is handed problem 18's proof; another name nothing.
  EXPECT_EQ(std::type_index(f->solutionInput(QStringLiteral("Frmch2t18")).problem.type()), typeid(proof::ProofInput));
  // has_value() tells an empty any from one holding a problem; Frm2T16 is a name for which the
  // form has no input.
  EXPECT_FALSE(f->solutionInput(QStringLiteral("Frm2T16")).problem.has_value());

  // A press opens the window on the numbers the sheet shows.
  ch2::registerSolutions1to8();
  submit();
  // The paper decides which form problem 7 takes, and with it which label of the window carries
  // the result: Label1(21) for the inverse, Label1(23) otherwise.
  const bool inverse = f->paper()->t7Inverse;
  click(QStringLiteral("CmdT2(7)"));
  vb::Form* w = vb::forms::find(QStringLiteral("Frm2T7"));
  ASSERT_NE(w, nullptr);
  const auto shown = [w](const char* name) { return vb::caption(w->findChild<QWidget*>(QString::fromLatin1(name))); };
  EXPECT_EQ(shown("Label2(4)"), caption(QStringLiteral("LabT2708")));
  EXPECT_EQ(shown("Label2(5)"), caption(QStringLiteral("LabT2702")));
  // The window writes an equals sign before the result, so the same text is put before the sheet's
  // hidden key label.
  EXPECT_EQ(shown(inverse ? "Label1(21)" : "Label1(23)"), QStringLiteral(" = ") + caption(QStringLiteral("LabT7Jd")));
}

}  // namespace
