// Form50's problems reached before any paper show the design's pieces.
#include <gtest/gtest.h>

#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "tests/tools/sheet_fixture.h"

namespace ch5reachedtest {
namespace {

class Ch5SheetReached : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {};

// Reached before any paper, the problems with pieces in one place show the
// design's: problem 16's first question, variant 3's widest statement,
// variant 5's first.
TEST_F(Ch5SheetReached, BeforeAnyPaperTheDesignsPiecesShow) {
  const std::pair<const char*, bool> pieces[] = {
      {"Labch5T16(0)", true},      {"Labch5T16(1)", false},     {"Labch5T16(2)", false},
      {"Labch5T16(3)", false},     {"Labch5T16(4)", false},     {"OLECh5T18_3(0)", false},
      {"OLECh5T18_3(1)", false},   {"OLECh5T18_3(2)", true},    {"OLECh5T18_5(0)", true},
      {"OLECh5T18_5(1)", false},
  };
  for (const auto& [name, shown] : pieces) EXPECT_EQ(!c(QString::fromLatin1(name))->isHidden(), shown) << name;
  // The box follows the first question, not the room of all four.
  const QRect box = at(QStringLiteral("Txtch5T16"));
  EXPECT_LT(box.left() - at(QStringLiteral("Labch5T16(0)")).right(), 20);
}

}  // namespace
}  // namespace ch5reachedtest
