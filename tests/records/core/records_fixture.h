#pragma once
// A fresh records database per test: a SQLite file in a temporary
// directory, or a new database on the PostgreSQL cluster whose socket
// directory QUILORA_TEST_PG names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <memory>

#include "records/core/catalogue.h"
#include "records/core/database.h"
#include "records/core/password.h"
#include "records/core/schema.h"
#include "tests/records/seed/seed.h"
#include "records/core/users.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace rectest {

inline rec::Settings testSettings(const QString& dir, const QString& pgDatabase) {
  rec::Settings s;
  const QString pg = qEnvironmentVariable("QUILORA_TEST_PG");
  if (pg.isEmpty()) {
    s.sqlitePath = dir + QStringLiteral("/records.sqlite");
    return s;
  }
  s.engine = rec::Engine::PostgreSQL;
  s.host = pg;
  s.port = qEnvironmentVariableIntValue("QUILORA_TEST_PG_PORT");
  s.catalog = pgDatabase;
  s.login = qEnvironmentVariable("QUILORA_TEST_PG_USER");
  s.odbcDriver = qEnvironmentVariable("QUILORA_TEST_PG_ODBC");
  return s;
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec::setFastHashingForTests(true);
    ASSERT_TRUE(dir.isValid());
    settings = testSettings(dir.path(), freshPgDatabase());
    QString err;
    db = rec::Database::open(settings, {}, &err, rec::Opening::Create);
    ASSERT_TRUE(db) << err.toStdString();
    rec::Migration m = rec::migrate(*db);
    ASSERT_TRUE(m.ok) << m.error.toStdString();
  }

  // Each test gets a database of its own on a shared cluster.
  static QString freshPgDatabase() {
    if (qEnvironmentVariableIsEmpty("QUILORA_TEST_PG")) return {};
    static int n = 0;
    const QString name = QStringLiteral("rt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
    rec::Settings admin = testSettings({}, QStringLiteral("postgres"));
    QString err;
    // The cluster's own database: no records in it, and none made.
    auto a = rec::Database::open(admin, {}, &err, rec::Opening::Create);
    if (a) a->exec(QStringLiteral("CREATE DATABASE ") + name);
    return name;
  }

  // The shared seed: users of every level and their results.
  void seed() {
    const QString err = loadSeed(*db, QStringLiteral(SEED_JSON));
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
  }

  // A seeded user as his login makes him.
  rec::Actor actor(const QString& id) {
    const rec::Login l = rec::login(*db, id, id == QLatin1String("root") ? QStringLiteral("rootpw") : QStringLiteral("pw"));
    EXPECT_TRUE(l.ok) << id.toStdString() << ": " << l.message.toStdString();
    return l.actor;
  }

  rec::Actor rootActor() {
    rec::NewUser u{QStringLiteral("root"), QStringLiteral("管理员"), QStringLiteral("rootpw"), {}, {}, 2, {}};
    EXPECT_TRUE(rec::createRoot(*db, u).ok);
    return rec::login(*db, QStringLiteral("root"), QStringLiteral("rootpw")).actor;
  }

  // A user written straight into the table, as an older program left it.
  void putUser(const QString& id, int level, const QString& pwd = QStringLiteral("pw"),
               const QString& cls = QStringLiteral("数学1班"), const QString& dept = QStringLiteral("数学系"),
               const QString& prefix = {}) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {id, QStringLiteral("名") + id, pwd, dept, cls, level}, 1)
                    .ok);
    if (level > 0) {
      ASSERT_TRUE(
          db->exec(QStringLiteral("INSERT INTO admin_scope (AdminID, IDPrefix) VALUES (?, ?)"), {id, prefix}, 1).ok);
    }
  }

  void putResult(const QString& table, const QString& id, double score) {
    ASSERT_TRUE(
        db->exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Userid, Testid, Score) VALUES (?, ?, ?)"),
                 {id, QStringLiteral("2026-01-05 09:00:00"), score}, 1)
            .ok);
  }

  // Whether a stored password is a hash this engine makes: Argon2id on
  // SQLite, the server's own elsewhere.
  bool storedAsHash(const QString& pwd) const {
    return pwd.startsWith(db->engine() == rec::Engine::SQLite ? QStringLiteral("$argon2id$") : QStringLiteral("$2a$"));
  }

  // A result that counts: on a test the student program stores, one that
  // its paper gives (the paper `paper` draws, answered for `score`);
  // elsewhere the score as written.
  void putTrusted(const QString& table, const QString& id, int score, std::uint64_t paper = 7,
                  const QString& testId = QStringLiteral("2026-01-05 09:00:00")) {
    const std::optional<rec::StoredTest> test = rec::storedTestOf(table.toStdString());
    if (!test) return putResult(table, id, score);
    const std::optional<std::vector<int>> right = rightFor(*test, paper, score);
    ASSERT_TRUE(right) << table.toStdString() << " " << score;
    ASSERT_TRUE(putPaperResult(*db, table, id, testId, paper, *right).ok);
  }

  qint64 count(const QString& table, const QString& where = {}, const std::vector<QVariant>& params = {}) {
    rec::Result r = db->query(QStringLiteral("SELECT COUNT(*) FROM ") + table + where, params);
    EXPECT_TRUE(r.ok);
    return r.ok ? r.rows.at(0).at(0).toLongLong() : -1;
  }

  // Every row of every table, in a stable order: equal checksums mean
  // equal contents.
  QByteArray checksum() {
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList tables;
    for (std::string_view t : rec::deletionOrder()) tables << rec::sqlName(t);
    tables << rec::sqlName(rec::kMeta) << rec::sqlName(rec::kAdminScope);
    for (const QString& t : tables) {
      rec::Result r = db->query(QStringLiteral("SELECT * FROM ") + t);
      EXPECT_TRUE(r.ok) << t.toStdString();
      QStringList lines;
      for (const rec::Row& row : r.rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        lines << cells.join(u'\x1f');
      }
      lines.sort();
      h.addData((t + u'\n' + lines.join(u'\n')).toUtf8());
    }
    return h.result();
  }

  QTemporaryDir dir;
  rec::Settings settings;
  std::unique_ptr<rec::Database> db;
};

}  // namespace rectest
