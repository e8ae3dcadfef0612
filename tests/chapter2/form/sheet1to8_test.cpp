// Form20's sheet, problems 1 to 8: the fixed texts under their names, the
// paper's captions on the sheet, the answer boxes in Enter order and the
// raised superscripts.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include "chapter2.h"
#include "form.h"
#include "form20.h"
#include "rng.h"
#include "sheetwidgets.h"

namespace {

class Sheet1to8 : public ::testing::Test {
 protected:
  void SetUp() override {
    ch2::registerTestWindow();
    form = dynamic_cast<ch2::Form20*>(vb::forms::load(QStringLiteral("Form20")));
    ASSERT_NE(form, nullptr);
    rnd::setNextSeed(seed);
    form->generate();
  }
  void TearDown() override { vb::forms::unloadAll(); }
  QString text(const QString& name) const {
    auto* w = form->findChild<QWidget*>(name);
    return w ? vb::caption(w) : QStringLiteral("<missing %1>").arg(name);
  }
  std::uint64_t seed = 7;
  ch2::Form20* form = nullptr;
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
  for (const auto& f : fixed) EXPECT_EQ(text(QString::fromLatin1(f.name)), QString::fromUtf8(f.text)) << f.name;
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(text(vb::arrayName(QStringLiteral("CmdT2"), k)), "解　答");
  EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("Frame4(0)")), nullptr);
  EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("FrameT(8)")), nullptr);
}

TEST_F(Sheet1to8, PaperCaptionsStandOnTheSheet) {
  int seen = 0;
  for (const auto& [name, caption] : form->paper()->labels()) {
    const QString n = QString::fromStdString(name);
    static const QRegularExpression mine(QStringLiteral("^(LabT2[1-8]\\d\\d|LabT[1-8]Jd)(\\(\\d+\\))?$"));
    if (!mine.match(n).hasMatch()) continue;
    ++seen;
    EXPECT_EQ(text(n), QString::fromStdString(caption)) << name;
  }
  EXPECT_EQ(seen, 52);  // every parameter and key label of problems 1 to 8
  EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("LabT7Jd"))->isVisibleTo(form));
  EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("LabT2303"))->isVisibleTo(form));
}

TEST_F(Sheet1to8, BoxesInEnterOrder) {
  const auto& boxes = form->sheet().boxes();
  ASSERT_GE(boxes.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(boxes[static_cast<size_t>(i)]->objectName(), vb::arrayName("TxtT2", i + 1));
}

TEST_F(Sheet1to8, SuperscriptsSitAboveTheBaseline) {
  auto* base = form->findChild<shell::MathLabel*>(QStringLiteral("LabT2302"));
  ASSERT_NE(base, nullptr);
  const int baseline = base->mapTo(form, QPoint(0, base->baseline())).y();
  for (const char* name : {"LabT2303", "LabT2306", "LabT2308"}) {
    auto* sup = form->findChild<QLabel*>(QString::fromLatin1(name));
    const int supBaseline = sup->mapTo(form, QPoint(0, QFontMetrics(sup->font()).ascent())).y();
    EXPECT_LT(supBaseline, baseline - 3) << name;
    EXPECT_GT(supBaseline, baseline - base->height()) << name;
  }
}

}  // namespace
