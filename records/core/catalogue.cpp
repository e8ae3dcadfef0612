/*
 * Holds the records' table names, captions, score kinds and report widths as compile-time
 * constants and answers lookups over them by linear search. A score kind's key leads to a table
 * name, and that name in turn selects the table's knowledge points and its report widths, which
 * scoreReportLayout joins into one layout. The arrays refer to each other by table name or by
 * position, so a table added or renamed in one must be followed through the others by hand. The
 * pointers, references and spans handed out refer to static constants, so they stay valid and
 * callers own nothing.
 */
#include "records/core/catalogue.h"

#include <vector>

namespace rec {
namespace {

// The order here is the report's column order, and the width lists further down match it by
// position. T1_0 therefore comes last, not first. Seven entries is the most a layout's
// pointColumns can hold.
constexpr PointColumn kCh1[] = {
    {"T1_1", "排列", "排列"},
    {"T1_2", "行列式定义", "行列式定义"},
    {"T1_3", "行列式性质", "行列式性质"},
    {"T1_4", "代数余子式", "代数余子式"},
    {"T1_5", "行列式计算", "行列式计算"},
    {"T1_6", "克莱姆法则", "克莱姆法则"},
    {"T1_0", "几何题证明题", "几何题证明题"},
};
// The first two points are captioned differently in a class report, which adds 的.
constexpr PointColumn kCh2[] = {
    {"T2_1", "矩阵基本运算", "矩阵的基本运算"},
    {"T2_2", "矩阵行列式", "矩阵的行列式"},
    {"T2_3", "逆矩阵", "逆矩阵"},
    {"T2_4", "线性变换", "线性变换"},
    {"T2_5", "矩阵方程", "矩阵方程"},
    {"T2_6", "分块矩阵", "分块矩阵"},
    {"T2_0", "几何题证明题", "几何题证明题"},
};
constexpr PointColumn kCh3[] = {
    {"T3_1", "初等变换", "初等变换"},
    {"T3_2", "矩阵的秩", "矩阵的秩"},
    {"T3_3", "方程组有解的条件", "方程组有解的条件"},
    {"T3_4", "初等变换的应用", "初等变换的应用"},
    {"T3_0", "几何题证明题", "几何题证明题"},
};
constexpr PointColumn kCh4[] = {
    {"T4_1", "向量的运算", "向量的运算"},     {"T4_2", "线性相关性", "线性相关性"},
    {"T4_3", "最大无关组", "最大无关组"},     {"T4_4", "方程组解的结构", "方程组解的结构"},
    {"T4_5", "基与坐标", "基与坐标"},         {"T4_6", "过渡矩阵", "过渡矩阵"},
    {"T4_0", "几何题证明题", "几何题证明题"},
};
constexpr PointColumn kCh5[] = {
    {"T5_1", "正交向量组与正交矩阵", "正交向量组与正交矩阵"},
    {"T5_2", "特征值与特征向量", "特征值与特征向量"},
    {"T5_3", "二次型", "二次型"},
    {"T5_4", "相似矩阵", "相似矩阵"},
    {"T5_5", "二次型的正定性", "二次型的正定性"},
    {"T5_0", "几何题证明题", "几何题证明题"},
};
constexpr PointColumn kComprehensive[] = {
    {"T0_1", "行列式", "行列式"},         {"T0_2", "矩阵及其运算", "矩阵及其运算"},
    {"T0_3", "初等变换", "初等变换"},     {"T0_4", "线性相关性", "线性相关性"},
    {"T0_5", "方程组的解", "方程组的解"}, {"T0_6", "相似矩阵及二次型", "相似矩阵及二次型"},
};

// An empty point list marks a table that has only a score. scoreReportLayout tests for that and
// then heads column 3 with the label given here.
constexpr ResultTable kResultTables[] = {
    {"exam_analyse_00", "综合测试", kComprehensive},
    {"exam_analyse_01", "第一章", kCh1},
    {"exam_analyse_02", "第二章", kCh2},
    {"exam_analyse_03", "第三章", kCh3},
    {"exam_analyse_04", "第四章", kCh4},
    {"exam_analyse_05", "第五章", kCh5},
    {"exam_analyse_06", "卷面成绩", {}},
    {"exam_experiment_01", "实验一", {}},
    {"exam_experiment_02", "实验二", {}},
    {"exam_experiment_03", "实验三", {}},
    {"exam_experiment_04", "实验四", {}},
    {"exam_experiment_05", "实验五", {}},
    {"exam_experiment_06", "实验六", {}},
    {"exam_experiment_07", "实验七", {}},
    {"exam_experiment_08", "实验八", {}},
    {"exam_experiment_09", "实验九", {}},
    {"exam_experiment_10", "实验十", {}},
};

// Repeats the result tables by name in the same order, then adds the papers, exam_score and
// user_info. It is a separate list, so a table added above is not deleted from until it is named
// here too.
constexpr std::string_view kDeletionOrder[] = {
    "exam_analyse_00",
    "exam_analyse_01",
    "exam_analyse_02",
    "exam_analyse_03",
    "exam_analyse_04",
    "exam_analyse_05",
    "exam_analyse_06",
    "exam_experiment_01",
    "exam_experiment_02",
    "exam_experiment_03",
    "exam_experiment_04",
    "exam_experiment_05",
    "exam_experiment_06",
    "exam_experiment_07",
    "exam_experiment_08",
    "exam_experiment_09",
    "exam_experiment_10",
    kPapers,
    kExamScore,
    kUserInfo,
};

// The window's own kinds first, then the paper exam and the experiments.
constexpr ScoreKind kKinds[] = {
    {"Only1", false, "exam_analyse_01"},     {"Only2", false, "exam_analyse_02"},
    {"Only3", false, "exam_analyse_03"},     {"Only4", false, "exam_analyse_04"},
    {"Only5", false, "exam_analyse_05"},     {"Only0", false, "exam_analyse_00"},
    {"Class1", true, "exam_analyse_01"},     {"Class2", true, "exam_analyse_02"},
    {"Class3", true, "exam_analyse_03"},     {"Class4", true, "exam_analyse_04"},
    {"Class5", true, "exam_analyse_05"},     {"Class0", true, "exam_analyse_00"},
    {"Class6", true, "exam_analyse_06"},     {"Class18", true, "exam_experiment_08"},
    {"Only6", false, "exam_analyse_06"},     {"Only18", false, "exam_experiment_08"},
    {"Only12", false, "exam_experiment_02"}, {"Only13", false, "exam_experiment_03"},
    {"Only14", false, "exam_experiment_04"}, {"Only15", false, "exam_experiment_05"},
    {"Only16", false, "exam_experiment_06"}, {"Only17", false, "exam_experiment_07"},
    {"Only19", false, "exam_experiment_09"}, {"Only20", false, "exam_experiment_10"},
    {"Only11", false, "exam_experiment_01"}, {"Class12", true, "exam_experiment_02"},
    {"Class13", true, "exam_experiment_03"}, {"Class14", true, "exam_experiment_04"},
    {"Class15", true, "exam_experiment_05"}, {"Class16", true, "exam_experiment_06"},
    {"Class17", true, "exam_experiment_07"}, {"Class19", true, "exam_experiment_09"},
    {"Class20", true, "exam_experiment_10"}, {"Class11", true, "exam_experiment_01"},
};

// Report widths of the tables with knowledge points (twips): columns 0 to 4,
// then the point columns in the table's order; one student, then a class.
struct ReportWidths {
  // Compared with a kind's table name. It stays empty in the score-only fallback, which is chosen
  // by default and not by a match.
  std::string_view table;
  std::array<int, 5> identity, classIdentity;
  // Widths by position in the table's point list. A shorter list leaves zeros at the end, as for
  // the five points of exam_analyse_03, and the layout does not read those.
  std::array<int, 7> points, classPoints;
};
constexpr std::array<int, 5> kChapterIdentity = {1600, 1000, 1500, 1000, 500};
// Every table with knowledge points needs a row here. Without one its layout would take the
// score-only widths, whose point widths are all zero.
constexpr ReportWidths kReportWidths[] = {
    {"exam_analyse_00", {1700, 1600, 1800, 1000, 500}, {1700, 1600, 1800, 1000, 500},
     {1000, 1100, 1000, 900, 900, 1500}, {1000, 1100, 1000, 1000, 1000, 1500}},
    {"exam_analyse_01", kChapterIdentity, kChapterIdentity,
     {800, 1000, 1000, 1000, 1000, 1000, 1200}, {800, 1000, 1000, 1000, 1000, 1000, 1200}},
    {"exam_analyse_02", kChapterIdentity, kChapterIdentity,
     {1300, 1100, 800, 1000, 1000, 1000, 1200}, {1300, 1100, 800, 1000, 1000, 1000, 1200}},
    {"exam_analyse_03", kChapterIdentity, kChapterIdentity,
     {1000, 800, 1500, 1500, 1200}, {1000, 1000, 1500, 1500, 1200}},
    {"exam_analyse_04", kChapterIdentity, kChapterIdentity,
     {1000, 1000, 1000, 1200, 1000, 1000, 1200}, {1000, 1000, 1000, 1200, 1000, 1000, 1200}},
    {"exam_analyse_05", kChapterIdentity, kChapterIdentity,
     {2000, 1500, 800, 1000, 1100, 1200}, {1800, 1500, 800, 1000, 1100, 1200}},
};
// The paper exam and the experiments: the label heads column 3, which a
// class report draws wider.
constexpr ReportWidths kScoreOnlyWidths = {{}, {1800, 1800, 1800, 1000, 800}, {1800, 1800, 1800, 1200, 800}, {}, {}};
constexpr std::string_view kIdentityCaptions[] = {"学号", "姓名", "班级", "考试章节", "分数"};

}  // namespace

std::span<const ResultTable> resultTables() { return kResultTables; }

const ResultTable* resultTable(std::string_view name) {
  for (const ResultTable& t : kResultTables)
    if (t.name == name) return &t;
  return nullptr;
}

std::span<const std::string_view> deletionOrder() { return kDeletionOrder; }

std::span<const ScoreKind> scoreKinds() { return kKinds; }

const ScoreKind* scoreKind(const QString& key) {
  // The view's length is passed along because a string_view does not promise a terminating zero.
  for (const ScoreKind& k : kKinds)
    if (key == QLatin1String(k.key.data(), static_cast<qsizetype>(k.key.size()))) return &k;
  return nullptr;
}

std::optional<ScoreReportLayout> scoreReportLayout(const QString& key) {
  const ScoreKind* kind = scoreKind(key);
  if (!kind) return std::nullopt;
  ScoreReportLayout l;
  l.kind = kind;
  // Not null, because every table named in kKinds is also in kResultTables. The next line
  // dereferences it without a check, so a new kind must keep to that.
  l.table = resultTable(kind->table);
  l.points = l.table->points;
  // Starts from the fallback and replaces it only on a match. "Class18" leads to
  // exam_experiment_08, which has no row, so it keeps these widths and its column 3 is 1200 wide.
  const ReportWidths* w = &kScoreOnlyWidths;
  for (const ReportWidths& t : kReportWidths)
    if (t.table == kind->table) w = &t;
  const auto& identity = kind->classKind ? w->classIdentity : w->identity;
  const auto& points = kind->classKind ? w->classPoints : w->points;
  for (size_t c = 0; c < 5; ++c) l.identity[c] = {kIdentityCaptions[c], identity[c]};
  // Must follow the loop above, which sets the general caption 考试章节. Only the caption changes and
  // the width stays, so "Class18" shows 实验八 there.
  if (l.points.empty()) l.identity[3].caption = l.table->label;
  // Point c becomes report column 5 + c. For T3_2, c is 1, so it is column 6, with width 800 under
  // "Only3" and 1000 under "Class3".
  for (size_t c = 0; c < l.points.size(); ++c)
    l.pointColumns[c] = {kind->classKind ? l.points[c].classCaption : l.points[c].caption, points[c]};
  return l;
}

namespace {
// Indexed by StoredTest, so the order must follow the enumerators: Ch1 is 0 and Comprehensive is
// 5, which puts exam_analyse_00 last here although it leads kResultTables.
constexpr std::string_view kStoredTables[] = {"exam_analyse_01", "exam_analyse_02", "exam_analyse_03",
                                              "exam_analyse_04", "exam_analyse_05", "exam_analyse_00"};
}  // namespace

// The dereference holds because each stored name is in kResultTables. The index is not checked, so
// t must be one of the six enumerators.
const ResultTable& tableOf(StoredTest t) { return *resultTable(kStoredTables[static_cast<int>(t)]); }

std::optional<StoredTest> storedTestOf(std::string_view table) {
  // The inverse of tableOf: the position found is the enumerator's value, so exam_analyse_00 at 5
  // gives Comprehensive.
  for (size_t i = 0; i < std::size(kStoredTables); ++i)
    if (kStoredTables[i] == table) return static_cast<StoredTest>(i);
  return std::nullopt;
}

}  // namespace rec
