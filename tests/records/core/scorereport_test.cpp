/*
 * Runs scoreReport against a test database and checks the grid and the messages it returns. The
 * fixture stores users and results, query() packs a kind key, a student name and a class, and the
 * grid is read back as text. Row 0 holds the captions, row 1 stays blank, results start at row 2,
 * and a class report that lists results ends in an average row. The cases cover layout, averaging,
 * stored rows, viewing rights, odd query values and database failures; the averaging class is also
 * tested alone, without a database.
 */
#include "records/core/scorereport.h"

#include "tests/records/core/hostile_texts.h"
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

// These texts are compared whole with what scoreReport returns, so a message reworded in the
// report has to be changed here too.
const QString kNoStudent = QStringLiteral("查询的学生不存在或者此学生没有参加本章的考试！");
const QString kChooseKind = QStringLiteral("请选择查询类型！");
const QString kRefused = QStringLiteral("您没有执行此操作的权限！");

// Goes by the grid's own column count, so a report with an extra or a lost column fails the list
// comparison.
QStringList row(const rec::ReportGrid& g, int r) {
  QStringList out;
  for (int c = 0; c < g.cols(); ++c) out << g.text(r, c);
  return out;
}

// Keeps the grid's order and repeats an ID once per result, so a student with two results appears
// twice. The average row is told from a student only by its label in column 0.
QStringList studentIds(const rec::ReportGrid& g) {
  QStringList out;
  for (int r = 2; r < g.rows(); ++r)
    if (g.text(r, 0) != QStringLiteral("平均分")) out << g.text(r, 0);
  return out;
}

// An empty text splits into one empty string, not into an empty list, so callers test for an empty
// text first and skip the split.
QStringList split(const char* s) { return QString::fromUtf8(s).split(u','); }

// The braces fill ScoreQuery by position. Name and class are both QString, so swapping them would
// still compile.
rec::ScoreQuery query(const char* type, const QString& name, const QString& cls) {
  return {QString::fromUtf8(type), name, cls};
}

// ---- Dispatch: every kind's table, scope, label, captions and widths -------

struct Kind {
  // Sent as the query's type, where it has to match letter for letter.
  const char* key;
  // True means an average row follows the results, so one stored result gives 4 rows instead of 3.
  bool perClass;
  const char* table;
  // Shown in column 3 of each result. A kind whose captions are empty also uses it as the heading
  // of that column.
  const char* label;
  const char* captions;  // from column 5 on
  std::vector<int> widths;  // every column
};

const char* const kCh1 = "排列,行列式定义,行列式性质,代数余子式,行列式计算,克莱姆法则,几何题证明题";
const char* const kCh2 = "矩阵基本运算,矩阵行列式,逆矩阵,线性变换,矩阵方程,分块矩阵,几何题证明题";
// Differs from kCh2 in its first two captions, which have 的 in them. Captions are compared
// exactly, so the two lists cannot be merged while the reports differ.
const char* const kCh2Class = "矩阵的基本运算,矩阵的行列式,逆矩阵,线性变换,矩阵方程,分块矩阵,几何题证明题";
const char* const kCh3 = "初等变换,矩阵的秩,方程组有解的条件,初等变换的应用,几何题证明题";
const char* const kCh4 = "向量的运算,线性相关性,最大无关组,方程组解的结构,基与坐标,过渡矩阵,几何题证明题";
const char* const kCh5 = "正交向量组与正交矩阵,特征值与特征向量,二次型,相似矩阵,二次型的正定性,几何题证明题";
const char* const kCh0 = "行列式,矩阵及其运算,初等变换,线性相关性,方程组的解,相似矩阵及二次型";
// The two differ in column 3 only, 1000 against 1200.
const std::vector<int> kScoreOne{1800, 1800, 1800, 1000, 800}, kScoreClass{1800, 1800, 1800, 1200, 800};

// Each table is listed twice, for one student and for a class, so 17 tables give 34 kinds. The
// widths cover five fixed columns and one per caption: Only1 has 5 + 7 = 12. Some pairs differ in
// a width alone: column 6 of Only3 and Class3 is 800 and 1000, column 5 of Only5 and Class5 is
// 2000 and 1800, and columns 8 and 9 of Only0 and Class0 are 900 and 1000.
const Kind kKinds[] = {
    {"Only1", false, "exam_analyse_01", "第一章", kCh1, {1600, 1000, 1500, 1000, 500, 800, 1000, 1000, 1000, 1000, 1000, 1200}},
    {"Class1", true, "exam_analyse_01", "第一章", kCh1, {1600, 1000, 1500, 1000, 500, 800, 1000, 1000, 1000, 1000, 1000, 1200}},
    {"Only2", false, "exam_analyse_02", "第二章", kCh2, {1600, 1000, 1500, 1000, 500, 1300, 1100, 800, 1000, 1000, 1000, 1200}},
    {"Class2", true, "exam_analyse_02", "第二章", kCh2Class, {1600, 1000, 1500, 1000, 500, 1300, 1100, 800, 1000, 1000, 1000, 1200}},
    {"Only3", false, "exam_analyse_03", "第三章", kCh3, {1600, 1000, 1500, 1000, 500, 1000, 800, 1500, 1500, 1200}},
    {"Class3", true, "exam_analyse_03", "第三章", kCh3, {1600, 1000, 1500, 1000, 500, 1000, 1000, 1500, 1500, 1200}},
    {"Only4", false, "exam_analyse_04", "第四章", kCh4, {1600, 1000, 1500, 1000, 500, 1000, 1000, 1000, 1200, 1000, 1000, 1200}},
    {"Class4", true, "exam_analyse_04", "第四章", kCh4, {1600, 1000, 1500, 1000, 500, 1000, 1000, 1000, 1200, 1000, 1000, 1200}},
    {"Only5", false, "exam_analyse_05", "第五章", kCh5, {1600, 1000, 1500, 1000, 500, 2000, 1500, 800, 1000, 1100, 1200}},
    {"Class5", true, "exam_analyse_05", "第五章", kCh5, {1600, 1000, 1500, 1000, 500, 1800, 1500, 800, 1000, 1100, 1200}},
    {"Only0", false, "exam_analyse_00", "综合测试", kCh0, {1700, 1600, 1800, 1000, 500, 1000, 1100, 1000, 900, 900, 1500}},
    {"Class0", true, "exam_analyse_00", "综合测试", kCh0, {1700, 1600, 1800, 1000, 500, 1000, 1100, 1000, 1000, 1000, 1500}},
    {"Only6", false, "exam_analyse_06", "卷面成绩", "", kScoreOne},
    {"Class6", true, "exam_analyse_06", "卷面成绩", "", kScoreClass},
    {"Only11", false, "exam_experiment_01", "实验一", "", kScoreOne},
    {"Class11", true, "exam_experiment_01", "实验一", "", kScoreClass},
    {"Only12", false, "exam_experiment_02", "实验二", "", kScoreOne},
    {"Class12", true, "exam_experiment_02", "实验二", "", kScoreClass},
    {"Only13", false, "exam_experiment_03", "实验三", "", kScoreOne},
    {"Class13", true, "exam_experiment_03", "实验三", "", kScoreClass},
    {"Only14", false, "exam_experiment_04", "实验四", "", kScoreOne},
    {"Class14", true, "exam_experiment_04", "实验四", "", kScoreClass},
    {"Only15", false, "exam_experiment_05", "实验五", "", kScoreOne},
    {"Class15", true, "exam_experiment_05", "实验五", "", kScoreClass},
    {"Only16", false, "exam_experiment_06", "实验六", "", kScoreOne},
    {"Class16", true, "exam_experiment_06", "实验六", "", kScoreClass},
    {"Only17", false, "exam_experiment_07", "实验七", "", kScoreOne},
    {"Class17", true, "exam_experiment_07", "实验七", "", kScoreClass},
    {"Only18", false, "exam_experiment_08", "实验八", "", kScoreOne},
    {"Class18", true, "exam_experiment_08", "实验八", "", kScoreClass},
    {"Only19", false, "exam_experiment_09", "实验九", "", kScoreOne},
    {"Class19", true, "exam_experiment_09", "实验九", "", kScoreClass},
    {"Only20", false, "exam_experiment_10", "实验十", "", kScoreOne},
    {"Class20", true, "exam_experiment_10", "实验十", "", kScoreClass},
};

// One user with one result in every table, each score naming its table, so
// a kind that read the wrong table shows the wrong score.
TEST_F(RecordsTest, EveryKindReadsItsTableWithItsLayout) {
  const rec::Actor root = rootActor();
  putUser(QStringLiteral("2099001"), 0, QStringLiteral("pw"), QStringLiteral("测表班"));
  // The position in this list decides the score: at index 3 a stored test gets 40 + 6 = 46,
  // another table 103.
  const auto tables = rec::resultTables();
  // A stored test's score is one its paper gives (the comprehensive paper's
  // are even).
  auto scoreOf = [&tables](size_t i) { return static_cast<int>(rec::storedTestOf(tables[i].name) ? 40 + 2 * i : 100 + i); };
  for (size_t i = 0; i < tables.size(); ++i) putTrusted(rec::sqlName(tables[i].name), QStringLiteral("2099001"), scoreOf(i));
  // Pins the number of cases, so a row lost from the table fails here instead of quietly testing
  // less.
  ASSERT_EQ(std::size(kKinds), 34u);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.key);
    const rec::ScoreReport r = rec::scoreReport(*db, root, query(k.key, QStringLiteral("名2099001"), QStringLiteral("测表班")));
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    const rec::ReportGrid& g = r.grid;
    // A kind with captions heads column 3 with 考试章节; a score-only kind puts its own label there,
    // such as 实验一 for Only11.
    QStringList captions{QStringLiteral("学号"), QStringLiteral("姓名"), QStringLiteral("班级"),
                         *k.captions ? QStringLiteral("考试章节") : QString::fromUtf8(k.label), QStringLiteral("分数")};
    if (*k.captions) captions += split(k.captions);
    EXPECT_EQ(row(g, 0), captions);
    std::vector<int> widths;
    for (int c = 0; c < g.cols(); ++c) widths.push_back(g.colWidth(c));
    EXPECT_EQ(widths, k.widths);
    EXPECT_EQ(row(g, 1), QStringList(g.cols(), QString()));
    // Asserted, since the checks below read row 2 and, for a class, row 3.
    ASSERT_EQ(g.rows(), k.perClass ? 4 : 3);
    // Finds the index the score was stored under, so the expected figure is that of the table
    // named in the case.
    size_t at = 0;
    while (tables[at].name != std::string_view(k.table)) ++at;
    // The fixture names a user 名 plus the ID, which is why the query above asks for 名2099001.
    const QStringList expected{QStringLiteral("2099001"), QStringLiteral("名2099001"), QStringLiteral("测表班"),
                               QString::fromUtf8(k.label), QString::number(scoreOf(at))};
    EXPECT_EQ(row(g, 2).mid(0, 5), expected);
    // Columns from 5 on are rates. Only their form is checked here; the seed test checks their
    // figures.
    for (int c = 5; c < g.cols(); ++c) EXPECT_TRUE(g.text(2, c).endsWith(u'%')) << c;
    if (k.perClass) {
      EXPECT_EQ(g.text(3, 0), QStringLiteral("平均分"));
      EXPECT_EQ(g.text(3, 3), QString::fromUtf8(k.label));
      // With a single result the average is the score itself.
      EXPECT_EQ(g.text(3, 4), QString::number(scoreOf(at)));
    }
  }
}

TEST_F(RecordsTest, KeysMatchOnlyExactly) {
  const rec::Actor root = rootActor();
  // Wrong letter case, added blanks, a leading zero and numbers that belong to no kind, such as 7,
  // 10 and 21, all have to miss.
  for (const char* key : {"only1", "Only1 ", " Class1", "Only06", "CLASS6", "Only7", "Class21", "Only10", ""}) {
    SCOPED_TRACE(key);
    const rec::ScoreReport r = rec::scoreReport(*db, root, query(key, QStringLiteral("张三"), QStringLiteral("数学1班")));
    EXPECT_EQ(r.messages, QStringList{kChooseKind});
    // With no kind chosen the grid keeps its starting size of two by two.
    EXPECT_EQ(r.grid.rows(), 2);
    EXPECT_EQ(r.grid.cols(), 2);
  }
}

// ---- Averages ---------------------------------------------------------------

struct AverageCase {
  const char* name;
  // nullopt stands for a result without a score.
  std::vector<std::optional<double>> values;
  const char* average;
};

// The figure must be as if rounded only in text(). For 80, missing and 91 it is 171 / 2 = 85.5;
// counting the gap as zero would give 57. Trailing zeros are dropped, so 99.996 gives 100 and not
// 100.00, and with no values the text is empty rather than 0.
TEST(RecordsAverage, LeavesOutMissingValuesAndRoundsOnce) {
  const AverageCase cases[] = {
      {"three scores", {80, 85, 91}, "85.33"},
      {"halves are not rounded on the way", {85.5, 85.5}, "85.5"},
      {"a third below a half", {50, 50, 51}, "50.33"},
      {"a missing value counts for nothing", {80, std::nullopt, 91}, "85.5"},
      {"all missing", {std::nullopt, std::nullopt}, ""},
      {"half up at the second decimal", {99.996}, "100"},
      {"below a half at the second decimal", {99.994}, "99.99"},
      {"one score", {59.5}, "59.5"},
  };
  for (const AverageCase& c : cases) {
    rec::Average a;
    for (const std::optional<double>& v : c.values) a.add(v);
    EXPECT_EQ(a.text(), QString::fromUtf8(c.average)) << c.name;
  }
}

// The chapter report's own path and the experiments' path give one figure.
TEST_F(RecordsTest, ExperimentsThreeAndEightAverageAlike) {
  const rec::Actor root = rootActor();
  // Four scores count: 85 + 86 + 85.5 + 70.25 = 326.75, and 326.75 / 4 = 81.6875, shown as 81.69.
  // Dividing by all five students would give 65.35.
  const std::optional<double> scores[] = {85, 86, std::nullopt, 85.5, 70.25};
  for (int i = 0; i < 5; ++i) {
    const QString id = QStringLiteral("2090%1").arg(i);
    putUser(id, 0, QStringLiteral("pw"), QStringLiteral("实验班"));
    // Both tables get the same values, so a difference between the reports can only come from how
    // they are read or averaged.
    for (const char* t : {"exam_experiment_03", "exam_experiment_08"})
      ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO ") + QLatin1String(t) +
                               QStringLiteral(" (Userid, Testid, Score) VALUES (?, 't', ?)"),
                           {id, scores[i] ? QVariant(*scores[i]) : QVariant()}, 1)
                      .ok);
  }
  const rec::ReportGrid three = rec::scoreReport(*db, root, query("Class13", {}, QStringLiteral("实验班"))).grid;
  const rec::ReportGrid eight = rec::scoreReport(*db, root, query("Class18", {}, QStringLiteral("实验班"))).grid;
  // Captions, blank row, five students and average make 8: the student without a score still has a
  // row.
  ASSERT_EQ(three.rows(), 8);
  ASSERT_EQ(eight.rows(), 8);
  EXPECT_EQ(row(three, 7), (QStringList{QStringLiteral("平均分"), {}, {}, QStringLiteral("实验三"), QStringLiteral("81.69")}));
  EXPECT_EQ(row(eight, 7), (QStringList{QStringLiteral("平均分"), {}, {}, QStringLiteral("实验八"), QStringLiteral("81.69")}));
}

// ---- The seed: namesakes, quotes, orphans, duplicates, nulls ----------------

struct SeedCase {
  const char* name;
  const char* type;
  // A class kind does not select by name: the Class1 case carries 张三 and still lists 李四.
  QString qryName, qryClass;
  // A trailing comma is an empty last cell, as for 2024002 in the Class6 case, who has no score.
  std::vector<const char*> rows;  // every row from row 2 on, cells joined by ","
  QStringList messages;
};

// Order is compared as well as content. IDs sort character by character, so 2025001 stands before
// 20_5001.
TEST_F(RecordsTest, SeedReportsListExactlyTheStoredRows) {
  seed();
  const rec::Actor root = actor(QStringLiteral("root"));
  // Each column is averaged by itself: in Class1 the scores 85, 56 and 100 give 241 / 3 = 80.33,
  // and the third rates 100, 50 and 100 give 83.33. A result that does not fit its paper keeps its
  // row, but with 成绩与答卷不符 for a score and empty rates, and stays out of the averages. A single
  // student without results brings a message; a class without results brings neither a message nor
  // an average row.
  const SeedCase cases[] = {
      {"namesakes in one class, told apart by ID", "Only1", QStringLiteral("张三"), QStringLiteral("数学1班"),
       {"2024001,张三,数学1班,第一章,85,100%,100%,100%,100%,100%,100%,0%",
        "2024002,张三,数学1班,第一章,56,100%,77.27%,50%,0%,64.29%,42.86%,66.67%"},
       {}},
      {"the orphan result is never listed", "Class1", QStringLiteral("张三"), QStringLiteral("数学1班"),
       {"2024001,张三,数学1班,第一章,85,100%,100%,100%,100%,100%,100%,0%",
        "2024002,张三,数学1班,第一章,56,100%,77.27%,50%,0%,64.29%,42.86%,66.67%",
        "2024003,李四,数学1班,第一章,100,100%,100%,100%,100%,100%,100%,100%",
        "平均分,,,第一章,80.33,100%,92.42%,83.33%,66.67%,88.1%,80.95%,55.56%"},
       {}},
      {"quotes are plain characters", "Only5", QStringLiteral("欧'阳"), QStringLiteral("计'A"),
       {"2024004,欧'阳,计'A,第五章,85,45.45%,86.36%,76.92%,90%,100%,100%"}, {}},
      {"letter case counts", "Only5", QStringLiteral("欧'阳"), QStringLiteral("计'a"), {}, {kNoStudent}},
      {"two results of one student, in the order they were taken", "Only2", QStringLiteral("张三"),
       QStringLiteral("数学1班"),
       {"2024001,张三,数学1班,第二章,100,100%,100%,100%,100%,100%,100%,100%",
        "2024001,张三,数学1班,第二章,85,100%,100%,100%,100%,100%,100%,0%",
        "2024002,张三,数学1班,第二章,40,64%,100%,30.77%,100%,35.71%,0%,0%"},
       {}},
      {"blanks around the values", "Class4", {}, QStringLiteral(" 数学2班\u3000"),
       {"2025001,孙八,数学2班,第四章,95,100%,100%,100%,100%,100%,100%,66.67%",
        "20_5001,钱七,数学2班,第四章,95,100%,100%,100%,100%,100%,100%,66.67%",
        "平均分,,,第四章,95,100%,100%,100%,100%,100%,100%,66.67%"},
       {}},
      {"a result without its paper is shown as such and counts for nothing", "Class3", {}, QStringLiteral("数学1班"),
       {"2024003,李四,数学1班,第三章,85,100%,100%,100%,100%,0%", "2024006,赵六,数学1班,第三章,成绩与答卷不符,,,,,",
        "平均分,,,第三章,85,100%,100%,100%,100%,0%"},
       {}},
      {"a comprehensive score written by hand is no score", "Class0", {}, QStringLiteral("数学1班"),
       {"2024001,张三,数学1班,综合测试,100,100%,100%,100%,100%,100%,100%", "2024002,张三,数学1班,综合测试,成绩与答卷不符,,,,,,",
        "平均分,,,综合测试,100,100%,100%,100%,100%,100%,100%"},
       {}},
      {"a missing score is left out of the average", "Class6", {}, QStringLiteral("数学1班"),
       {"2024001,张三,数学1班,卷面成绩,88", "2024002,张三,数学1班,卷面成绩,", "平均分,,,卷面成绩,88"}, {}},
      {"a student without results is told", "Only3", QStringLiteral("张三"), QStringLiteral("数学1班"), {}, {kNoStudent}},
      {"a class without results keeps its header", "Class5", {}, QStringLiteral("数学1班"), {}, {}},
      {"a class that does not exist", "Class14", {}, QStringLiteral("无此班"), {}, {}},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const rec::ScoreReport r = rec::scoreReport(*db, root, query(c.type, c.qryName, c.qryClass));
    EXPECT_EQ(r.messages, c.messages);
    // Even a report without rows has its captions set, unlike an unknown kind or a failed read,
    // where the grid stays at two columns.
    EXPECT_GT(r.grid.cols(), 2);
    QStringList rows;
    for (int i = 2; i < r.grid.rows(); ++i) rows << row(r.grid, i).join(u',');
    QStringList expected;
    for (const char* e : c.rows) expected << QString::fromUtf8(e);
    EXPECT_EQ(rows, expected);
  }
}

// ---- Rights ---------------------------------------------------------------

struct RightsCase {
  const char* actor;
  const char* type;
  const char* qryName;
  const char* qryClass;
  const char* ids;  // listed user IDs, comma-joined
  QStringList messages;
};

TEST_F(RecordsTest, ReportsListOnlyTheUsersTheViewerMaySee) {
  seed();
  // A level-1 administrator and a capital-letter ID in the class, with results.
  putResult(QStringLiteral("exam_analyse_01"), QStringLiteral("2024a1"), 70);
  putResult(QStringLiteral("exam_analyse_01"), QStringLiteral("2024A05"), 60);
  // A teacher who may see nobody in a class gets an empty report without a message, as 2024a1 does
  // for 数学1班. Asking for a single student out of reach gives the same text as for one who does not
  // exist. t1 is not shown 2024a1, whom a2 sees, and t2 gets 20_5001 but not 2025001, though root
  // is shown both.
  const RightsCase cases[] = {
      // A student: his own rows by his ID, whatever name the query carries.
      {"2024001", "Only1", "张三", "数学1班", "2024001", {}},
      {"2024002", "Only1", "张三", "数学1班", "2024002", {}},
      {"2024001", "Only1", "李四", "无此班", "2024001", {}},
      {"2024001", "Only2", "", "", "2024001,2024001", {}},
      {"2024003", "Only5", "张三", "数学1班", "", {kNoStudent}},
      {"2024001", "Class1", "", "数学1班", "", {kRefused}},
      // Teachers: name and class, within level and prefix.
      {"t1", "Only1", "张三", "数学1班", "2024001,2024002", {}},
      {"t1", "Class1", "", "数学1班", "2024001,2024002,2024003,2024A05", {}},
      {"a2", "Class1", "", "数学1班", "2024001,2024002,2024003,2024A05,2024a1", {}},
      {"2024a1", "Class1", "", "数学1班", "", {}},
      {"t2", "Class4", "", "数学2班", "20_5001", {}},
      {"t1", "Class4", "", "数学2班", "", {}},
      {"t1", "Only4", "孙八", "数学2班", "", {kNoStudent}},
      {"s01", "Class1", "", "数学1班", "2024001,2024002,2024003,2024A05,2024a1", {}},
  };
  for (const RightsCase& c : cases) {
    SCOPED_TRACE(std::string(c.actor) + " " + c.type + " " + c.qryClass);
    const rec::Actor a = actor(QString::fromUtf8(c.actor));
    const rec::ScoreReport r =
        rec::scoreReport(*db, a, query(c.type, QString::fromUtf8(c.qryName), QString::fromUtf8(c.qryClass)));
    // Order counts here too: 2024A05 precedes 2024a1, since capitals sort before small letters.
    EXPECT_EQ(studentIds(r.grid), *c.ids ? split(c.ids) : QStringList());
    EXPECT_EQ(r.messages, c.messages);
  }
  // This is root's actor with only the verified flag cleared, so the refusal below comes from that
  // flag alone.
  rec::Actor forged = actor(QStringLiteral("root"));
  forged.verified = false;
  const rec::ScoreReport r = rec::scoreReport(*db, forged, query("Only1", QStringLiteral("张三"), QStringLiteral("数学1班")));
  EXPECT_EQ(r.messages, QStringList{kRefused});
  EXPECT_EQ(r.grid.rows(), 2);
}

// ---- Hostile values and failures ----------------------------------------------

TEST_F(RecordsTest, HostileQueryValuesFindNothingAndChangeNothing) {
  seed();
  const rec::Actor root = actor(QStringLiteral("root"));
  // Taken after seeding and compared once at the end, so a lasting change made by any of the
  // queries shows.
  const QByteArray before = checksum();
  for (const QString& h : rectest::hostileTexts()) {
    for (const char* type : {"Only1", "Class1", "Only13", "Class13"}) {
      for (bool inName : {true, false}) {
        // A class kind ignores the name, so a hostile name there would just list the class.
        if (inName && QLatin1String(type).startsWith(QLatin1String("Class"))) continue;
        SCOPED_TRACE(h.left(40).toStdString() + " " + type);
        const rec::ScoreReport r = rec::scoreReport(
            *db, root, query(type, inName ? h : QStringLiteral("张三"), inName ? QStringLiteral("数学1班") : h));
        // Row 2 is the first result row, so at most two rows means that nothing matched.
        EXPECT_LE(r.grid.rows(), 2);
        EXPECT_LE(r.messages.size(), 1);
        // A failure message would show that the value upset the statement instead of being
        // compared as plain text.
        for (const QString& m : r.messages) EXPECT_NE(m, rec::failureMessage());
      }
    }
  }
  EXPECT_EQ(checksum(), before);
}

// Fails one statement at a time and expects the failure text alone, since an empty report or
// kNoStudent would read as an answer. The actor is fetched before a failure is set, so the count
// starts with the report's own call.
TEST_F(RecordsTest, DatabaseFailureIsSaidNotEmpty) {
  seed();
  const rec::Actor root = actor(QStringLiteral("root"));
  // The four reads of the actor, then the report's own statement and, for
  // a stored test, its papers.
  for (int k = 1; k <= 6; ++k)
    for (const char* type : {"Only1", "Class1", "Only13", "Class13"}) {
      // Experiment reports have no papers to read, so a sixth statement is not reached.
      if (k == 6 && QLatin1String(type).endsWith(QLatin1String("13"))) continue;
      SCOPED_TRACE(std::string(type) + " statement " + std::to_string(k));
      db->failNthStatement(k);
      const rec::ScoreReport r =
          rec::scoreReport(*db, root, query(type, QStringLiteral("张三"), QStringLiteral("数学1班")));
      db->failNthStatement(0);
      EXPECT_EQ(r.messages, QStringList{rec::failureMessage()});
      // Statement 6 fails after the result rows were asked for, and even then none of them may
      // show.
      EXPECT_EQ(r.grid.rows(), 2);
      EXPECT_EQ(r.grid.cols(), 2);
    }
}

}  // namespace
