/*
 * Checks the weights typed for a grading scheme and builds the class grade table that uses them.
 * checkWeights() turns the box texts into doubles; gradeTable() takes them with a class, reads
 * students and scores inside one transaction, and lets overallGrade() fill the last column. A
 * table with a StoredTest goes through bestTrusted(), which asks PaperCheck about its rows; the
 * others take MAX(Score) in SQL. Position ties it together: weight k, table k, label k and score k
 * belong to the same part.
 */
#include "records/core/grades.h"

#include <cmath>
#include <map>

#include "algebra/fraction.h"
#include "answers/answer.h"
#include "records/core/catalogue.h"
#include "records/core/fields.h"
#include "records/core/numbers.h"
#include "records/core/papers.h"
#include "records/core/users.h"

namespace rec {
namespace {

using sv = std::string_view;

// Index k means the same part in a scheme's tables, labels, part names and weights. Here
// exam_analyse_00 at index 5 belongs to the sixth box, labelled 综合测试, and to grid column 3 + 5 =
// 8.
constexpr sv kNoExam[] = {"exam_analyse_01", "exam_analyse_02", "exam_analyse_03",
                          "exam_analyse_04", "exam_analyse_05", "exam_analyse_00"};
constexpr sv kExam[] = {"exam_analyse_01", "exam_analyse_02", "exam_analyse_03", "exam_analyse_04",
                        "exam_analyse_05", "exam_analyse_00", "exam_analyse_06"};
constexpr sv kExamExperiments[] = {
    "exam_analyse_01",    "exam_analyse_02",    "exam_analyse_03",    "exam_analyse_04",    "exam_analyse_05",
    "exam_analyse_00",    "exam_analyse_06",    "exam_experiment_01", "exam_experiment_02", "exam_experiment_03",
    "exam_experiment_04", "exam_experiment_05", "exam_experiment_06", "exam_experiment_07", "exam_experiment_08",
    "exam_experiment_09", "exam_experiment_10"};
constexpr sv kExperiments[] = {
    "exam_analyse_01",    "exam_analyse_02",    "exam_analyse_03",    "exam_analyse_04",
    "exam_analyse_05",    "exam_analyse_00",    "exam_experiment_01", "exam_experiment_02",
    "exam_experiment_03", "exam_experiment_04", "exam_experiment_05", "exam_experiment_06",
    "exam_experiment_07", "exam_experiment_08", "exam_experiment_09", "exam_experiment_10"};

constexpr sv kLabelsNoExam[] = {"第一章：", "第二章：", "第三章：", "第四章：", "第五章：", "综合测试："};
constexpr sv kLabelsExam[] = {"第一章：", "第二章：", "第三章：", "第四章：",
                              "第五章：", "综合测试：", "卷面成绩："};
constexpr sv kLabelsExamExperiments[] = {"第一章：", "第二章：", "第三章：", "第四章：", "第五章：", "综合测试：",
                                         "卷面成绩：", "实验一：", "实验二：", "实验三：", "实验四：", "实验五：",
                                         "实验六：", "实验七：", "实验八：", "实验九：", "实验十："};
constexpr sv kLabelsExperiments[] = {"第一章：", "第二章：", "第三章：", "第四章：", "第五章：", "综合测试：",
                                     "实验一：", "实验二：", "实验三：", "实验四：", "实验五：", "实验六：",
                                     "实验七：", "实验八：", "实验九：", "实验十："};

constexpr sv kPartsNoExam[] = {"第一章", "第二章", "第三章", "第四章", "第五章", "综合测试"};
constexpr sv kPartsExam[] = {"第一章", "第二章", "第三章", "第四章", "第五章", "综合测试", "卷面"};
constexpr sv kPartsExamExperiments[] = {"第一章", "第二章", "第三章", "第四章", "第五章", "综合测试",
                                        "卷面成绩", "实验一", "实验二", "实验三", "实验四", "实验五",
                                        "实验六", "实验七", "实验八", "实验九", "实验十"};
// The last two keep the colon the window was designed with.
constexpr sv kPartsExperiments[] = {"第一章", "第二章", "第三章", "第四章", "第五章", "综合测试",
                                    "实验一", "实验二", "实验三", "实验四", "实验五", "实验六",
                                    "实验七", "实验八", "实验九：", "实验十："};

// A column list holds the ID, the name, the class when classColumn is set, one column per table,
// and the overall grade last. gradeTable() derives positions from this: here 3 + 6 + 1 = 10, in
// the next list 2 + 7 + 1 = 10. A list of another length would misplace the scores.
constexpr GradeColumn kColsNoExam[] = {{"学号", 1400},  {"姓名", 900},   {"班级", 900},     {"第一章", 700},
                                       {"第二章", 700}, {"第三章", 700}, {"第四章", 700},   {"第五章", 700},
                                       {"综合测试", 900}, {"总评成绩", 1000}};
constexpr GradeColumn kColsExam[] = {{"学号", 1400},  {"姓名", 900},   {"第一章", 700},   {"第二章", 700},
                                     {"第三章", 700}, {"第四章", 700}, {"第五章", 700},   {"综合测试", 900},
                                     {"卷面", 700},   {"总评成绩", 1000}};
constexpr GradeColumn kColsExamExperiments[] = {
    {"学号", 1500},     {"姓名", 700},     {"第一章", 700}, {"第二章", 700}, {"第三章", 700},
    {"第四章", 700},    {"第五章", 700},   {"综合测试", 1000}, {"卷面成绩", 1000}, {"实验一", 700},
    {"实验二", 700},    {"实验三", 700},   {"实验四", 700}, {"实验五", 700}, {"实验六", 700},
    {"实验七", 700},    {"实验八", 700},   {"实验九", 700}, {"实验十", 700}, {"总评成绩", 1200}};
constexpr GradeColumn kColsExperiments[] = {
    {"学号", 1600},     {"姓名", 800},   {"第一章", 800}, {"第二章", 800}, {"第三章", 800},
    {"第四章", 800},    {"第五章", 800}, {"综合测试", 1000}, {"实验一", 800}, {"实验二", 800},
    {"实验三", 800},    {"实验四", 800}, {"实验五", 800}, {"实验六", 800}, {"实验七", 800},
    {"实验八", 800},    {"实验九", 800}, {"实验十", 800}, {"总评成绩", 1300}};

// The spans point into the arrays above, which live as long as the program, so a pointer to an
// entry stays valid.
constexpr GradeScheme kSchemes[] = {
    {"FrmPSCJ", "无卷面无实验", kNoExam, kLabelsNoExam, kPartsNoExam, 6, 7875, 3015, "FrmPingShiChengJi", 1400,
     true, kColsNoExam},
    {"FrmZPCJ", "有卷面无实验", kExam, kLabelsExam, kPartsExam, 7, 7905, 3105, "frmZongPingChengJi", 1400, false,
     kColsExam},
    {"FrmZPCJ1", "有卷面有实验", kExamExperiments, kLabelsExamExperiments, kPartsExamExperiments, 7, 9825, 3360,
     "frmZongPingChengJi1", 4, false, kColsExamExperiments},
    {"FrmPSCJ1", "无卷面有实验", kExperiments, kLabelsExperiments, kPartsExperiments, 6, 9630, 3105,
     "FrmPingShiChengJi1", 1, false, kColsExperiments},
};

// SQL Server's usual collations would group and join IDs regardless of
// letter case; IDs differing in case are different users.
QString exact(const Database& db, const QString& expr) {
  return db.engine() == Engine::SqlServer ? expr + QStringLiteral(" COLLATE Latin1_General_100_BIN2") : expr;
}

QString partName(sv boxLabel) {
  QString n = text(boxLabel);
  if (n.endsWith(u'：')) n.chop(1);
  return n;
}

// The best score of each user among the results of a stored test that
// their papers give, for the users `members` selects.
Result bestTrusted(Database& db, StoredTest test, const QString& members, const std::vector<QVariant>& params,
                   std::map<QString, double>& best) {
  const ResultTable& table = tableOf(test);
  // The order matters below: the ID at 0, the Testid at 1, the score at 2 and the rates from 3 on.
  // The rates must follow table.points, since PaperCheck compares them by index with the
  // recomputed ones.
  QStringList columns{QStringLiteral("r.Userid"), QStringLiteral("r.Testid"), QStringLiteral("r.Score")};
  for (const PointColumn& p : table.points) columns << QStringLiteral("r.") + sqlName(p.field);
  const Result rows = db.query(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                   sqlName(table.name) + QStringLiteral(" r INNER JOIN ") + sqlName(kUserInfo) +
                                   QStringLiteral(" u ON ") + exact(db, QStringLiteral("r.Userid")) +
                                   QStringLiteral(" = u.UserID WHERE ") + members,
                               params);
  if (!rows.ok) return rows;
  const Result papers = PaperCheck::read(db, table, members, params);
  if (!papers.ok) return papers;
  PaperCheck check(test, PaperCheck::papersOf(papers));
  for (const Row& row : rows.rows) {
    const QString id = row.at(0).toString();
    if (!check.trusted(id, row.at(1).toString(), row.at(2), std::vector<QVariant>(row.begin() + 3, row.end())))
      continue;
    const double score = row.at(2).toDouble();
    // With accepted scores 60, 85 and 70 the entry ends at 85. A user with no accepted row gets no
    // entry, which becomes a gap in the grid.
    if (auto it = best.find(id); it == best.end() || it->second < score) best[id] = score;
  }
  return rows;
}

}  // namespace

std::span<const GradeScheme> gradeSchemes() { return kSchemes; }

const GradeScheme* gradeScheme(const QString& window) {
  for (const GradeScheme& s : kSchemes)
    if (window == sqlName(s.weightWindow) || window == sqlName(s.gradeWindow)) return &s;
  return nullptr;
}

// Looks at the start of the text alone, so “0.5kg” passes here though checkWeights() later refuses
// it for what follows the number.
bool holdsNumber(const QString& typed) { return alg::val(trimmed(typed).toStdString()).found; }

WeightCheck checkWeights(const GradeScheme& s, const QStringList& typed) {
  WeightCheck c;
  const QString wrong = QStringLiteral("你输入的权值有误！");
  std::vector<QString> texts;
  // Each box first: its whole text one number, as a typed answer is read.
  for (size_t k = 0; k < s.tables.size(); ++k) {
    const QString part = partName(s.boxLabels[k]);
    // value() gives an empty text when the list is shorter than the scheme, so a missing box is
    // handled like one left empty.
    const Field f = checkField(typed.value(static_cast<qsizetype>(k)), part + QStringLiteral("的权值"), 4096, true);
    // Set before the tests, so that an early return already names the box; it goes back to -1 once
    // the loop has read them all.
    c.box = static_cast<int>(k);
    if (!f.ok()) {
      c.message = wrong + f.error;
      return c;
    }
    const auto v = ans::number(ans::boxText(f.value.toStdString()));
    if (!v) {
      c.message = wrong + QStringLiteral("%1的权值“%2”不是一个数。").arg(part, f.value);
      return c;
    }
    c.weights.push_back(v->num + 0.0);  // -0 is 0
    c.sum += c.weights.back();
    texts.push_back(f.value);
  }
  c.box = -1;
  const QString sum =
      std::isfinite(c.sum) ? QStringLiteral("\n你输入的权值之和为 %1。").arg(cellText(c.sum)) : QString();
  // A second pass, because the refusal quotes the sum, which is known only after the first.
  // Weights 0.5 and 1.2 with zeros elsewhere blame box 1 and report the sum 1.7.
  for (size_t k = 0; k < c.weights.size(); ++k) {
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!(c.weights[k] >= 0 && c.weights[k] <= 1)) {
      c.box = static_cast<int>(k);
      c.message = wrong + QStringLiteral("每部分的权值应在0到1之间，%1的权值为 %2。").arg(partName(s.boxLabels[k]), texts[k]) +
                  sum;
      return c;
    }
  }
  // The tolerance admits decimals that cannot add up exactly: three weights of 0.33333 give
  // 0.99999 and pass, three of 0.333 give 0.999 and do not. No single box is at fault, so box
  // stays -1.
  if (!(std::fabs(c.sum - 1) < 0.0001)) {
    c.message = wrong + QStringLiteral("权值相加应等于1！") + sum;
    return c;
  }
  c.ok = true;
  return c;
}

QString overallGrade(std::span<const std::optional<double>> scores, std::span<const double> weights) {
  double g = 0;
  for (size_t k = 0; k < scores.size(); ++k) {
    const double w = k < weights.size() ? weights[k] : 0;
    if (!scores[k]) {
      // A gap makes the grade unknown when the part counts; with weight 0 it is skipped, since it
      // could not change the sum.
      if (w > 0) return {};
      continue;
    }
    g += w * *scores[k];
  }
  // Scores 80 and 85 at 0.5 each give 82.5, then floor(83.0) = 83.
  return cellText(std::floor(g + 0.5));
}

GradeTable gradeTable(Database& db, const Actor& a, const GradeScheme& s, const QString& typedClass,
                      std::span<const double> weights) {
  GradeTable t;
  if (!allowed(a, Action::Grades)) {
    t.message = refusedMessage();
    return t;
  }
  const Field cls = checkField(typedClass, QStringLiteral("班级"), kTextWidth, false);
  if (!cls.ok()) {
    t.message = cls.error;
    return t;
  }
  // Each part joins the student's best score, so a missing result leaves
  // a gap rather than dropping the student, and a repeated one adds no row.
  // A test the student program stores counts only the scores its papers
  // give: those parts are read row by row below.
  const QString members = db.eq(QStringLiteral("u.Class")) + QStringLiteral(" AND COALESCE(u.Ifadmin, 0) = 0");
  // The select list mirrors the grid: column j of a row belongs in grid column j, up to the
  // overall grade. Ifadmin comes last, at that column's index, and serves the rights check instead
  // of being shown.
  QString sql = QStringLiteral("SELECT u.UserID, u.UserName");
  if (s.classColumn) sql += QStringLiteral(", u.Class");
  // NULL holds the place of a part filled from `best`, so the later columns keep their index.
  for (size_t k = 0; k < s.tables.size(); ++k)
    sql += storedTestOf(s.tables[k]) ? QStringLiteral(", NULL") : QStringLiteral(", p%1.Score").arg(k);
  sql += QStringLiteral(", u.Ifadmin FROM ") + sqlName(kUserInfo) + QStringLiteral(" u");
  for (size_t k = 0; k < s.tables.size(); ++k) {
    if (storedTestOf(s.tables[k])) continue;
    const QString p = QStringLiteral("p%1").arg(k);
    // Grouping leaves one row per user, so the join cannot multiply students. The select list has
    // to repeat the collated expression of GROUP BY, or SQL Server rejects the query.
    sql += QStringLiteral(" LEFT JOIN (SELECT ") + exact(db, QStringLiteral("Userid")) +
           QStringLiteral(" AS Userid, MAX(Score) AS Score FROM ") + sqlName(s.tables[k]) +
           QStringLiteral(" GROUP BY ") + exact(db, QStringLiteral("Userid")) + QStringLiteral(") ") + p +
           QStringLiteral(" ON ") + p + QStringLiteral(".Userid = ") + exact(db, QStringLiteral("u.UserID"));
  }
  sql += QStringLiteral(" WHERE ") + members + QStringLiteral(" ORDER BY u.UserID");
  QString err;
  // The login check, the student list, the results and the papers share one transaction, which has
  // to be rolled back on success and failure alike.
  if (!db.begin(&err, false)) {
    t.message = err;
    return t;
  }
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    t.message = me.message;
    t.expired = me.expired;
    return t;
  }
  Result r = db.query(sql, {cls.value});
  // One map per part, left empty for parts the SQL has filled. A failed read replaces r and ends
  // the loop, so the single test of r.ok below covers both kinds of query.
  std::vector<std::map<QString, double>> best(s.tables.size());
  for (size_t k = 0; k < s.tables.size() && r.ok; ++k)
    if (const std::optional<StoredTest> test = storedTestOf(s.tables[k]))
      if (const Result b = bestTrusted(db, *test, members, {cls.value}, best[k]); !b.ok) r = b;
  db.rollback();
  if (!r.ok) {
    t.message = r.error;
    return t;
  }

  const int cols = static_cast<int>(s.columns.size());
  const int first = s.classColumn ? 3 : 2;  // the first score column
  t.grid.setCols(cols);
  for (int c = 0; c < cols; ++c) {
    t.grid.setText(0, c, text(s.columns[static_cast<size_t>(c)].caption));
    t.grid.setColWidth(c, s.columns[static_cast<size_t>(c)].width);
    t.grid.setNumeric(c, c >= first);
  }
  for (const Row& row : r.rows) {
    const QVariant& level = row.back();
    // A NULL level counts as 0. Students outside the actor's reach are left out of the grid
    // without a message.
    if (!allowed(a, Action::Grades, StoredUser{row.at(0).toString(), level.isNull() ? 0 : level.toInt()})) continue;
    t.grid.addItem();
    const int at = t.grid.rows() - 1;
    std::vector<std::optional<double>> scores;
    for (int j = 0; j < cols - 1; ++j) {
      QVariant v = row.at(static_cast<size_t>(j));
      // Wraps to a huge value for the columns before the scores, so the test j >= first has to
      // come before any use of it.
      const size_t part = static_cast<size_t>(j - first);
      if (j >= first && storedTestOf(s.tables[part])) {
        const auto it = best[part].find(row.at(0).toString());
        v = it == best[part].end() ? QVariant() : QVariant(it->second);
      }
      t.grid.setText(at, j, cellText(v));
      if (j >= first) scores.push_back(storedNumber(v));
    }
    t.grid.setText(at, cols - 1, overallGrade(scores, weights));
  }
  t.ok = true;
  return t;
}

}  // namespace rec
