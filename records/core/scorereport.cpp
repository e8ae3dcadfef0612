#include "records/core/scorereport.h"

#include "records/core/catalogue.h"
#include "records/core/fields.h"
#include "records/core/numbers.h"
#include "records/core/papers.h"
#include "records/core/users.h"

namespace rec {
namespace {

const QString kNoStudent = QStringLiteral("查询的学生不存在或者此学生没有参加本章的考试！");
const QString kChooseKind = QStringLiteral("请选择查询类型！");

// The statement of one report: the user's ID, name and class, the result's
// Testid and score, the kind's point fields, and the user's level for the
// row-by-row check of reach; and that of the papers of the same users.
struct Statement {
  QString sql;
  std::vector<QVariant> params;
};

// The users a report is about, as a condition on user_info u.
Statement usersOf(const Database& db, const Actor& a, const ScoreReportLayout& l, const QString& name,
                  const QString& cls) {
  Statement s;
  if (!allowed(a, Action::ListUsers)) {
    // A student's own rows, by his ID: a namesake in his class is someone else.
    s.sql = db.eq(QStringLiteral("u.UserID"));
    s.params = {a.StuID};
    return s;
  }
  s.sql = l.kind->classKind ? db.eq(QStringLiteral("u.Class"))
                            : db.eq(QStringLiteral("u.UserName")) + QStringLiteral(" AND ") + db.eq(QStringLiteral("u.Class"));
  if (!l.kind->classKind) s.params.push_back(name);
  s.params.push_back(cls);
  appendReach(a, QStringLiteral("u.UserID"), QStringLiteral("u.Ifadmin"), s.sql, s.params);
  return s;
}

Statement statement(const Database& db, const ScoreReportLayout& l, const Statement& users) {
  const QString table = sqlName(l.table->name);
  QStringList columns{QStringLiteral("u.UserID"), QStringLiteral("u.UserName"), QStringLiteral("u.Class"),
                      QStringLiteral("r.Testid"), QStringLiteral("r.Score")};
  for (const PointColumn& p : l.points) columns << QStringLiteral("r.") + sqlName(p.field);
  columns << QStringLiteral("u.Ifadmin");
  // SQL Server's usual collation would join "ghost" to "GHOST".
  const QString exact = db.engine() == Engine::SqlServer ? QStringLiteral(" COLLATE Latin1_General_100_BIN2") : QString();
  Statement s{QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + sqlName(kUserInfo) +
                  QStringLiteral(" u INNER JOIN ") + table + QStringLiteral(" r ON r.Userid = u.UserID") + exact +
                  QStringLiteral(" WHERE ") + users.sql,
              users.params};
  // Byte order on every engine, so a report reads alike wherever it is stored.
  const QString bytes = db.engine() == Engine::PostgreSQL ? QStringLiteral(" COLLATE \"C\"") : exact;
  s.sql += QStringLiteral(" ORDER BY u.UserID") + bytes + QStringLiteral(", r.Testid") + bytes;
  return s;
}

void writeHeader(ReportGrid& g, const ScoreReportLayout& l) {
  g.setCols(l.columns());
  for (int c = 0; c < l.columns(); ++c) {
    g.setText(0, c, text(l.column(c).caption));
    g.setColWidth(c, l.column(c).width);
    g.setNumeric(c, c >= 4);  // the score and the rates
  }
}

}  // namespace

QString Average::text() const { return n_ == 0 ? QString() : twoDecimals(sum_ / static_cast<double>(n_)); }

ScoreReport scoreReport(Database& db, const Actor& a, const ScoreQuery& q) {
  ScoreReport out;
  const std::optional<ScoreReportLayout> l = scoreReportLayout(q.QryType);
  if (!l) {
    out.messages << kChooseKind;
    return out;
  }
  const bool perClass = l->kind->classKind;
  const bool administrator = allowed(a, Action::ListUsers);
  if (!a.verified || (perClass && !allowed(a, Action::ClassReport))) {
    out.messages << refusedMessage();
    return out;
  }
  Field name, cls;
  if (administrator) {
    // A class report does not read the name, so it cannot refuse it either.
    name = perClass ? Field{} : checkField(q.QryUserName, QStringLiteral("姓名"), kTextWidth, false);
    cls = checkField(q.QryClass, QStringLiteral("班级"), kTextWidth, false);
    for (const Field* f : {&name, &cls})
      if (!f->ok()) {
        out.messages << f->error;
        return out;
      }
  }
  const Statement users = usersOf(db, a, *l, name.value, cls.value);
  const Statement s = statement(db, *l, users);
  const std::optional<StoredTest> test = storedTestOf(l->table->name);
  QString err;
  if (!db.begin(&err, false)) {
    out.messages << err;
    return out;
  }
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    out.messages << me.message;
    out.expired = me.expired;
    return out;
  }
  const Result r = db.query(s.sql, s.params);
  // A test the student program stores is trusted only as far as its papers
  // give its scores.
  std::optional<PaperCheck> check;
  Result papers{true, {}, Fault::Other, {}, -1};
  if (test && r.ok) {
    papers = PaperCheck::read(db, tableOf(*test), users.sql, users.params);
    if (papers.ok) check.emplace(*test, PaperCheck::papersOf(papers));
  }
  db.rollback();
  if (!r.ok || !papers.ok) {
    out.messages << (r.ok ? papers.error : r.error);
    return out;
  }

  ReportGrid& g = out.grid;
  writeHeader(g, *l);
  const QString label = text(l->table->label);
  const size_t points = l->points.size();
  const size_t levelAt = 5 + points;
  Average score;
  std::vector<Average> pointAverages(points);
  for (const Row& row : r.rows) {
    const StoredUser u{row.at(0).toString(), row.at(levelAt).isNull() ? 0 : row.at(levelAt).toInt()};
    // The statement's filter and the rights module must agree on every row.
    if (!allowed(a, Action::StudentReport, u)) continue;
    g.addItem();
    const int at = g.rows() - 1;
    for (int c = 0; c < 3; ++c) g.setText(at, c, cellText(row.at(static_cast<size_t>(c))));
    g.setText(at, 3, label);
    if (check && !check->trusted(row.at(0).toString(), row.at(3).toString(), row.at(4),
                                 std::vector<QVariant>(row.begin() + 5, row.begin() + 5 + static_cast<long>(points)))) {
      // Shown, but neither its score nor its rates count anywhere.
      g.setText(at, 4, mismatchText());
      continue;
    }
    g.setText(at, 4, cellText(row.at(4)));
    score.add(storedNumber(row.at(4)));
    for (size_t p = 0; p < points; ++p) {
      const QVariant& v = row.at(5 + p);
      g.setText(at, 5 + static_cast<int>(p), cellText(v) + u'%');
      pointAverages[p].add(storedNumber(v));
    }
  }
  if (g.rows() == 2) {
    // A class without results keeps its header; a student without them is told.
    if (!perClass) out.messages << kNoStudent;
    return out;
  }
  if (perClass) {
    g.addItem();
    const int at = g.rows() - 1;
    g.setText(at, 0, QStringLiteral("平均分"));
    g.setText(at, 3, label);
    g.setText(at, 4, score.text());
    for (size_t p = 0; p < points; ++p) {
      const QString t = pointAverages[p].text();
      g.setText(at, 5 + static_cast<int>(p), t.isEmpty() ? t : t + u'%');
    }
  }
  return out;
}

}  // namespace rec
