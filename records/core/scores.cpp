/*
 * Stores one finished test as two rows in a single transaction: the score and point rates in the
 * test's own table, then the seed and answers in the papers table. resultValues gives the row from
 * Score on and storeResult puts the ID and the time in front, so the column names and the values
 * must both follow the point order of tableOf.
 */
#include "records/core/scores.h"

#include <QStringList>

namespace rec {

std::vector<QVariant> resultValues(const StoredResult& s) {
  const ResultTable& t = tableOf(s.test);
  std::vector<QVariant> values{s.score};
  // A rate the paper lacks becomes a NULL of type double, so there is one value for each point
  // column: with five points and three rates, the last two are NULL.
  for (size_t i = 0; i < t.points.size(); ++i)
    values.push_back(i < s.rates.size() && s.rates[i] ? QVariant(*s.rates[i]) : QVariant(QMetaType(QMetaType::Double)));
  return values;
}

Outcome storeResult(Database& db, const Actor& a, const StoredResult& s) {
  if (!a.verified) return {false, refusedMessage()};
  const ResultTable& t = tableOf(s.test);
  QStringList cols{QStringLiteral("Userid"), QStringLiteral("Testid"), QStringLiteral("Score")};
  for (const PointColumn& p : t.points) cols << sqlName(p.field);
  std::vector<QVariant> values{a.StuID, s.submitted};
  for (QVariant& v : resultValues(s)) values.push_back(std::move(v));
  const QString marks = QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "));
  // Each failure says why: the window asks whether to try again below it.
  QString err;
  if (!db.begin(&err)) return {false, err};
  // A result of a user deleted meanwhile would belong to nobody.
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    return me;
  }
  Result r = db.exec(QStringLiteral("INSERT INTO ") + sqlName(t.name) + QStringLiteral(" (") +
                         cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks + u')',
                     values, 1);
  if (r.ok)
    r = db.exec(QStringLiteral("INSERT INTO ") + sqlName(kPapers) +
                    QStringLiteral(" (Userid, TestTable, Testid, Seed, Answers) VALUES (?, ?, ?, ?, ?)"),
                {a.StuID, sqlName(t.name), s.submitted, seedText(s.seed), answersText(s.answers)}, 1);
  if (!r.ok) {
    db.rollback();
    return {false, r.error};
  }
  if (!db.commit(&err)) return {false, err};
  return {true, QStringLiteral("成绩已保存。")};
}

}  // namespace rec
