// Stored values as the grids show them, and numbers read from texts.
#include <gtest/gtest.h>

#include <QVariant>

#include "records/core/numbers.h"

namespace {

// Whole numbers lose their decimal point, a third is cut to 15 significant digits, and large
// integers keep all their digits. Both kinds of NULL give an empty cell, and texts lose ordinary
// and full-width blanks at their ends.
TEST(RecordsNumbers, StoredValuesAsShown) {
  struct Case {
    QVariant stored;
    const char* shown;
  } cases[] = {
      {QVariant(), ""},
      {QVariant(QMetaType::fromType<double>()), ""},  // a NULL number
      {85.0, "85"},
      {62.5, "62.5"},
      {1.0 / 3, "0.333333333333333"},
      {-0.25, "-0.25"},
      {qlonglong(1234567890123), "1234567890123"},
      {QStringLiteral(" 张三\u3000"), "张三"},
  };
  for (const Case& c : cases) EXPECT_EQ(rec::cellText(c.stored), QString::fromUtf8(c.shown)) << c.shown;
}

// 256 / 3 is 85.333 and shows as 85.33. Trailing zeros go, so 99.996 shows as 100.
TEST(RecordsNumbers, AveragesRoundHalfUpOnce) {
  struct Case {
    double x;
    const char* shown;
  } cases[] = {{256.0 / 3, "85.33"}, {85.5, "85.5"}, {85, "85"}, {99.996, "100"}, {99.994, "99.99"},
               {251.0 / 3, "83.67"}, {0.005, "0.01"}, {0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(rec::twoDecimals(c.x), QString::fromUtf8(c.shown)) << c.x;
}

// Text without a leading number, or with one too large for a double, counts as 0.
TEST(RecordsNumbers, ValueOfATextIsItsLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"0.5kg", 0.5}, {" 0.25 ", 0.25}, {"abc", 0}, {"", 0}, {"-0.5", -0.5}, {"1e400", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(rec::valueOf(QString::fromUtf8(c.text)), c.value) << c.text;
  // A stored NULL stays distinct from 0.
  EXPECT_FALSE(rec::storedNumber(QVariant()).has_value());
  EXPECT_DOUBLE_EQ(*rec::storedNumber(QVariant(85.5)), 85.5);
}

}  // namespace
