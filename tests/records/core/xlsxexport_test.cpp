// What a sheet may be called: the window's caption without the characters a
// spreadsheet refuses in sheet names.
#include <gtest/gtest.h>

#include "records/core/xlsxexport.h"

TEST(SheetName, KeepsWhatASheetNameMayHold) {
  const struct {
    const char* caption;
    const char* name;
  } cases[] = {
      {"学生信息报表", "学生信息报表"},
      {"有卷面有实验", "有卷面有实验"},
      {"a[b]:c*d?e/f\\g", "abcdefg"},
      {"'引号'", "引号"},
      {"", ""},
      {"[]", ""},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"},
  };
  for (const auto& c : cases) EXPECT_EQ(rec::sheetNameOf(QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
}
