#pragma once
// Loads tests/records/seed/seed.json into a records database through the
// records' own password hashing and meta table, so that every test and the
// end-to-end scripts start from the same users and results. A result with a
// "paper" is what the student program stores for the paper that seed draws,
// answered with the keys of the problems in "right" (pools of the
// comprehensive test); one without is written by hand, as a forger would.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "records/core/database.h"
#include "records/core/papers.h"
#include "records/core/password.h"
#include "records/core/schema.h"
#include "tests/records/seed/answer_sets.h"

namespace rectest {

// A result as the student program stores it: `table`'s test on the paper
// `paper` draws, its problems `right` answered with their keys.
inline rec::Result putPaperResult(rec::Database& db, const QString& table, const QString& userId,
                                  const QString& testId, std::uint64_t paper, const std::vector<int>& right) {
  const rec::StoredTest test = *rec::storedTestOf(table.toStdString());
  const ans::Answers answers = rectest::rightAnswers(test, paper, right);
  const rec::Rescored r = rec::rescore(test, paper, answers);
  QStringList columns{QStringLiteral("Userid"), QStringLiteral("Testid"), QStringLiteral("Score")};
  std::vector<QVariant> values{userId, testId, r.total};
  for (size_t i = 0; i < r.rates.size(); ++i) {
    columns << rec::sqlName(rec::tableOf(test).points[i].field);
    values.push_back(r.rates[i] ? QVariant(*r.rates[i]) : QVariant());
  }
  const rec::Result p = db.exec(
      QStringLiteral("INSERT INTO exam_paper (Userid, TestTable, Testid, Seed, Answers) VALUES (?, ?, ?, ?, ?)"),
      {userId, table, testId, rec::seedText(paper), rec::answersText(answers)}, 1);
  if (!p.ok) return p;
  // Table and column names come from the catalogue.
  return db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                     u')',
                 values, 1);
}

// The results of a seed file's "results" array (see loadSeed); empty when
// loaded, otherwise what failed.
inline QString loadResults(rec::Database& db, const QJsonArray& results) {
  auto fail = [](const rec::Result& r, const QString& what) { return r.ok ? QString() : what + QStringLiteral(": ") + r.error; };
  int n = 0;
  for (const QJsonValue& v : results) {
    const QJsonObject res = v.toObject();
    const QString table = res.value(u"table").toString(), userId = res.value(u"id").toString();
    const QString testId = res.contains(u"testid") ? res.value(u"testid").toString()
                                                    : QStringLiteral("2026-01-05 09:%1:00").arg(n++ % 60, 2, 10, QChar(u'0'));
    if (res.contains(u"paper")) {
      std::vector<int> right;
      for (const QJsonValue& k : res.value(u"right").toArray()) right.push_back(k.toInt());
      const rec::Result r = putPaperResult(db, table, userId, testId,
                                           static_cast<std::uint64_t>(res.value(u"paper").toInteger()), right);
      if (!r.ok) return fail(r, table);
      continue;
    }
    QStringList columns{QStringLiteral("Userid"), QStringLiteral("Testid"), QStringLiteral("Score")};
    const QJsonValue score = res.value(u"score");
    std::vector<QVariant> values{userId, testId, score.isNull() ? QVariant() : QVariant(score.toDouble())};
    const QJsonObject points = res.value(u"points").toObject();
    for (auto it = points.begin(); it != points.end(); ++it) {
      columns << it.key();
      values.push_back(it.value().isNull() ? QVariant() : QVariant(it.value().toDouble()));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    // Table and column names come from this file, which only tests read.
    const rec::Result r = db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                      columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                  values, 1);
    if (!r.ok) return fail(r, table);
  }
  return {};
}

// Empty when loaded; otherwise what failed.
inline QString loadSeed(rec::Database& db, const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + path;
  const QJsonObject seed = QJsonDocument::fromJson(f.readAll()).object();
  auto fail = [](const rec::Result& r, const QString& what) { return r.ok ? QString() : what + QStringLiteral(": ") + r.error; };
  for (const QJsonValue& v : seed.value(u"users").toArray()) {
    const QJsonObject u = v.toObject();
    const QString id = u.value(u"id").toString();
    const QString pwd = id == seed.value(u"root").toString() ? QStringLiteral("rootpw") : QStringLiteral("pw");
    const int level = u.value(u"level").toInt();
    rec::Result r = db.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                                           "VALUES (?, ?, ?, ?, ?, ?)"),
                            {id, u.value(u"name").toString(), rec::storedHash(db, pwd), u.value(u"department").toString(),
                             u.value(u"class").toString(), level},
                            1);
    if (!r.ok) return fail(r, id);
    if (level > 0) {
      r = db.exec(QStringLiteral("INSERT INTO admin_scope (AdminID, IDPrefix) VALUES (?, ?)"),
                  {id, u.value(u"prefix").toString()}, 1);
      if (!r.ok) return fail(r, id);
    }
  }
  for (const char* key : {"root", "super"}) {
    const QString meta = QLatin1String(key) == QLatin1String("root") ? QStringLiteral("RootUserID")
                                                                       : QStringLiteral("SuperAdminID");
    const rec::Result r = rec::setMetaValue(db, meta, seed.value(QLatin1String(key)).toString());
    if (!r.ok) return fail(r, meta);
  }
  return loadResults(db, seed.value(u"results").toArray());
}

}  // namespace rectest
