/*
 * Checks the input and catalogue helpers as plain functions, with no database. Typed fields are
 * trimmed and then accepted or refused whole, and prefixes become LIKE patterns. The catalogue
 * tests pin the table order, the score kind keys and the chapter points that other code looks up
 * by name or position.
 */
#include "records/core/fields.h"

#include <gtest/gtest.h>

#include "records/core/catalogue.h"

namespace {

struct FieldCase {
  const char* typed;
  int width;
  bool required;
  const char* value;  // nullptr: refused
};

TEST(RecordsFields, TrimsBlanksAndRefusesWhatDoesNotFit) {
  // Width counts characters, not bytes: the twenty Chinese characters take 60 bytes in UTF-8 and
  // still fit a width of 20.
  const FieldCase cases[] = {
      {"  a1  ", 20, true, "a1"},
      {"\u3000张三\u3000 ", 40, true, "张三"},
      {"a b", 20, true, "a b"},    // inner blanks stay
      {"   ", 20, true, nullptr},  // blanks only: empty
      {"", 20, false, ""},
      {"12345678901234567890", 20, true, "12345678901234567890"},
      {"123456789012345678901", 20, true, nullptr},  // one too many: refused, not cut
      {"一二三四五六七八九十一二三四五六七八九十", 20, true, "一二三四五六七八九十一二三四五六七八九十"},
      {"a\tb", 20, true, nullptr},
      {"a\nb", 20, true, nullptr},
      {"\x7f", 20, true, nullptr},
  };
  for (const FieldCase& c : cases) {
    // The label passed here must open the error text, so the user can tell which field was
    // refused.
    const rec::Field f = rec::checkField(QString::fromUtf8(c.typed), QStringLiteral("学号"), c.width, c.required);
    if (c.value) {
      EXPECT_TRUE(f.ok()) << c.typed << ": " << f.error.toStdString();
      EXPECT_EQ(f.value, QString::fromUtf8(c.value)) << c.typed;
    } else {
      EXPECT_FALSE(f.ok()) << c.typed;
      EXPECT_TRUE(f.error.startsWith(QStringLiteral("学号"))) << f.error.toStdString();
    }
  }
  // Built from a QChar because a C string in the table above would end at the NUL and never test
  // it.
  const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("c");
  EXPECT_FALSE(rec::checkField(nul, QStringLiteral("密码"), 40, true).ok());
}

TEST(RecordsFields, PrefixPatternEscapesEveryWildcard) {
  // The exclamation mark is the escape character, so it must be escaped itself. For 20% the typed
  // percent sign becomes !% and the final % stays the only wildcard. The bracket counts as one
  // because SQL Server's LIKE reads it as the start of a character set.
  const std::pair<const char*, const char*> cases[] = {
      {"", "%"}, {"2024", "2024%"}, {"20%", "20!%%"}, {"a_b", "a!_b%"}, {"[a]", "![a]%"}, {"x!", "x!!%"},
  };
  for (const auto& [prefix, pattern] : cases)
    EXPECT_EQ(rec::likePrefix(QString::fromUtf8(prefix)), QString::fromUtf8(pattern));
}

TEST(RecordsCatalogue, DeletionEndsWithTheUsersAndCoversTwentyTables) {
  const auto order = rec::deletionOrder();
  ASSERT_EQ(order.size(), 20u);
  // The user row goes last and exam_score just before it; the other tables may come in any order
  // as far as this test cares.
  EXPECT_EQ(order.back(), rec::kUserInfo);
  EXPECT_EQ(order[order.size() - 2], rec::kExamScore);
  EXPECT_NE(std::find(order.begin(), order.end(), rec::kPapers), order.end());
  for (const rec::ResultTable& t : rec::resultTables())
    EXPECT_NE(std::find(order.begin(), order.end(), t.name), order.end()) << t.name;
}

TEST(RecordsCatalogue, KindsMatchExactlyAndNameTheirTables) {
  EXPECT_EQ(rec::scoreKinds().size(), 34u);
  // Numbers above 10 move to the experiment tables less ten: Class18 maps to exam_experiment_08,
  // while Class6 stays at exam_analyse_06.
  const std::pair<const char*, const char*> known[] = {
      {"Only1", "exam_analyse_01"},      {"Class0", "exam_analyse_00"},    {"Class6", "exam_analyse_06"},
      {"Class18", "exam_experiment_08"}, {"Only11", "exam_experiment_01"}, {"Class20", "exam_experiment_10"},
  };
  for (const auto& [key, table] : known) {
    const rec::ScoreKind* k = rec::scoreKind(QString::fromLatin1(key));
    // Must be fatal, since k is dereferenced right below.
    ASSERT_NE(k, nullptr) << key;
    EXPECT_EQ(k->table, table);
    EXPECT_EQ(k->classKind, QString::fromLatin1(key).startsWith(QLatin1String("Class")));
  }
  // Lookup neither trims, folds case nor accepts a padded number, and a table name is not a key.
  for (const char* bad : {"only1", "Only1 ", " Only1", "Only06", "Only7", "", "exam_analyse_01", "Only1;--"})
    EXPECT_EQ(rec::scoreKind(QString::fromLatin1(bad)), nullptr) << bad;
}

TEST(RecordsCatalogue, ChapterPointsInReportOrder) {
  const rec::ResultTable& ch1 = rec::tableOf(rec::StoredTest::Ch1);
  EXPECT_EQ(ch1.name, "exam_analyse_01");
  std::vector<std::string_view> fields;
  for (const auto& p : ch1.points) fields.push_back(p.field);
  // T1_0 closes the list although its number is the lowest, so sorting the points by name would
  // break the report order.
  EXPECT_EQ(fields, (std::vector<std::string_view>{"T1_1", "T1_2", "T1_3", "T1_4", "T1_5", "T1_6", "T1_0"}));
  EXPECT_EQ(rec::tableOf(rec::StoredTest::Comprehensive).points.size(), 6u);
  EXPECT_EQ(rec::tableOf(rec::StoredTest::Ch2).points[0].classCaption, "矩阵的基本运算");
}

}  // namespace
