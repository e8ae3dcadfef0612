#pragma once
// The one table of every name the records code puts into SQL: the 19 tables
// of the records database with their columns, the three tables this program
// adds, and the score kinds a query screen offers. Statements are assembled
// from these constants only; what a user types is always a bound value, and
// a kind typed or chosen by text selects an entry here or nothing.
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace rec {

// A knowledge-point column of a result table and its report captions (the
// class report words a few of them differently).
struct PointColumn {
  std::string_view field;
  std::string_view caption;
  std::string_view classCaption;
};

struct ResultTable {
  std::string_view name;
  std::string_view label;  // the test's name in reports
  std::span<const PointColumn> points;
};

// The 17 result tables in the order a user's rows are deleted; exam_score
// and user_info follow them.
std::span<const ResultTable> resultTables();
const ResultTable* resultTable(std::string_view name);

inline constexpr std::string_view kUserInfo = "user_info";
inline constexpr std::string_view kExamScore = "exam_score";
inline constexpr std::string_view kMeta = "quilora_meta";
inline constexpr std::string_view kAdminScope = "admin_scope";
// The paper of every result a test window stored (Userid, TestTable,
// Testid, Seed, Answers): what the teacher program scores again.
inline constexpr std::string_view kPapers = "exam_paper";

// Every table a deletion of users touches, user_info last: 20 names.
std::span<const std::string_view> deletionOrder();

// A score kind: "Only1" lists one student's chapter-1 results, "Class1" a
// class's.
struct ScoreKind {
  std::string_view key;
  bool classKind;
  std::string_view table;
};
std::span<const ScoreKind> scoreKinds();
// Exact match on the key (case and blanks count); nothing for anything else.
const ScoreKind* scoreKind(const QString& key);

// How a score kind's report looks. Columns 0 to 4 are the student's ID,
// name and class, the test's label and the score; the knowledge-point
// columns follow from 5 on, each captioned and sized for the kind's scope.
struct ReportColumn {
  std::string_view caption;
  int width;  // twips
};
struct ScoreReportLayout {
  const ScoreKind* kind = nullptr;
  const ResultTable* table = nullptr;
  std::array<ReportColumn, 5> identity{};
  std::array<ReportColumn, 7> pointColumns{};  // the first points.size() are used
  std::span<const PointColumn> points;
  int columns() const { return 5 + static_cast<int>(points.size()); }
  ReportColumn column(int c) const { return c < 5 ? identity[static_cast<size_t>(c)] : pointColumns[static_cast<size_t>(c - 5)]; }
};
// Nothing unless the key is exactly one of the 34 kinds.
std::optional<ScoreReportLayout> scoreReportLayout(const QString& key);

// The tests whose results a submitted paper stores.
enum class StoredTest { Ch1, Ch2, Ch3, Ch4, Ch5, Comprehensive };
const ResultTable& tableOf(StoredTest t);
// The stored test whose results a table holds; nothing for the paper exam,
// the experiments and anything else.
std::optional<StoredTest> storedTestOf(std::string_view table);

inline QString sqlName(std::string_view n) { return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())); }
inline QString text(std::string_view n) { return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())); }

}  // namespace rec
