// Problems 12 to 15 on the chapter-2 sheet: the fixed texts under their
// names, the parameter and key labels the paper fills, and the answer boxes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter2/chapter2.h"
#include "chapter2/form/form20.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace {

// Checks problems 12 to 15 on an opened Form20 sheet through the shared fixture. It first reads
// the sheet as it opens, comparing fixed captions, the 4 by 4 grid of problem 15 and the answer
// boxes 40 to 60, then generates a separate paper and looks up on the form each label name that
// paper fills for these problems.
class Sheet12to15 : public sheettest::SheetTest<ch2::Form20, ch2::registerTestWindow> {};

TEST_F(Sheet12to15, FixedTextsParametersAndBoxes) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT21201", "12. 已知 A＝"},      {"LabT21203", ",则　A"},
      {"LabT21204", "－1"},                {"LabT21205(0)", "＝"},
      {"LabT21301", "13. 已知方阵 A、B 满足"}, {"LabT21302", "AB－B＝A"},
      {"LabT21303", "，其中"},             {"LabT21304", "B＝"},
      {"LabT21206", ",则　　 A"},          {"Label9", "＝"},
      {"LabT21401", "14. 设方阵 A 满足　A"}, {"LabT21402", "2"},
      {"LabT21404", "，其中 E 为单位矩阵。问矩阵"}, {"LabT21406", "是否可逆"},
      {"LabT21407", "若可逆，其逆阵是"},   {"Label6", "注意：表达式"},
      {"Label7", "的输入格式是：-(3A-E)/5"}, {"LabT21501", "15. 设　A ＝"},
      {"LabT21503", "，则　｜A "},         {"Label5", "｜＝ "},
  };
  for (const auto& [name, shown] : fixed) EXPECT_EQ(text(name), QString::fromUtf8(shown)) << name;
  for (int k = 0; k < 16; ++k) {
    // A cell is a fixed zero when its row half and column half differ, which gives a block
    // diagonal matrix. For k = 2 the row 0 is in the first half and the column 2 in the second, so
    // it shows 0; k = 0 and k = 10 agree in both halves and stay blank.
    const bool zero = (k / 4 < 2) != (k % 4 < 2);
    EXPECT_EQ(text(vb::arrayName(QStringLiteral("LabT21502"), k)), zero ? QStringLiteral("0") : QString()) << k;
  }
  for (int i = 40; i <= 60; ++i) EXPECT_NE(box(i), nullptr) << i;
  expectFramesAndSolutionButtons(12, 15);

  // Every caption the generators write has its label on the sheet.
  rnd::setNextSeed(5);
  rnd::randomize();
  const ch2::Paper p = ch2::generate();
  // Only the names matter here: p is never handed to the form, so its texts would not match the
  // sheet.
  for (const auto& [name, unused] : p.labels()) {
    const QString n = QString::fromStdString(name);
    if (!n.startsWith(QStringLiteral("LabT2")) && !n.startsWith(QStringLiteral("LabT1"))) continue;
    const bool mine = n.startsWith(QStringLiteral("LabT212")) || n.startsWith(QStringLiteral("LabT213")) ||
                      n.startsWith(QStringLiteral("LabT214")) || n.startsWith(QStringLiteral("LabT215")) ||
                      n.startsWith(QStringLiteral("LabT12")) || n.startsWith(QStringLiteral("LabT13")) ||
                      n.startsWith(QStringLiteral("LabT14")) || n.startsWith(QStringLiteral("LabT15"));
    if (mine) {
      EXPECT_NE(f->findChild<QLabel*>(n), nullptr) << name;
    }
  }
}

}  // namespace
