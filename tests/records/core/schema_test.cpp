/*
 * Checks the records schema on a live database and, without one, the connection string and DDL
 * made for SQL Server. Tests on the fixture start from a database that SetUp has already created
 * and migrated, so a call to migrate in them is a second run, which must leave a complete schema
 * alone and repair one that tests have cut down. The plain tests need no fixture: they build
 * settings by hand and compare generated text, or try a server that cannot answer. The last test
 * loads the shared seed and logs its users in.
 */
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

TEST_F(RecordsTest, MigrationCreatesEveryTableAndColumnOnce) {
  const QStringList tables = db->handle().tables();
  // Case is ignored because PostgreSQL folds unquoted table names to lower case.
  auto has = [&](std::string_view t) { return tables.contains(rec::sqlName(t), Qt::CaseInsensitive); };
  for (std::string_view t : rec::deletionOrder()) EXPECT_TRUE(has(t)) << t;
  EXPECT_TRUE(has(rec::kMeta));
  EXPECT_TRUE(has(rec::kAdminScope));
  const QSqlRecord ch1 = db->handle().record(QStringLiteral("exam_analyse_01"));
  for (const char* c : {"Userid", "Testid", "Score", "T1_1", "T1_6", "T1_0"})
    EXPECT_GE(ch1.indexOf(QLatin1String(c)), 0) << c;
  EXPECT_EQ(rec::metaValue(*db, QStringLiteral("SchemaVersion")), QString::number(rec::kSchemaVersion));

  // Taken after the fixture's migration, so the run below must report nothing created or added and
  // leave the contents as they are.
  const QByteArray before = checksum();
  rec::Migration again = rec::migrate(*db);
  ASSERT_TRUE(again.ok);
  EXPECT_TRUE(again.created.isEmpty());
  EXPECT_TRUE(again.added.isEmpty());
  EXPECT_EQ(checksum(), before);
}

TEST_F(RecordsTest, LegacyTablesGainMissingColumnsAndKeepTheirRows) {
  // A table as an older program made it, without knowledge points, and a
  // database from before the meta table.
  ASSERT_TRUE(db->exec(QStringLiteral("DROP TABLE exam_analyse_02")).ok);
  ASSERT_TRUE(
      db->exec(QStringLiteral("CREATE TABLE exam_analyse_02 (Userid VARCHAR(20), Testid VARCHAR(40), Score FLOAT)"))
          .ok);
  ASSERT_TRUE(
      db->exec(QStringLiteral("INSERT INTO exam_analyse_02 (Userid, Testid, Score) VALUES ('007', 't', 85)")).ok);
  ASSERT_TRUE(db->exec(QStringLiteral("DROP TABLE quilora_meta")).ok);
  // Runs on the connection the fixture opened earlier; a plain open refuses a database without its
  // meta row.
  rec::Migration m = rec::migrate(*db);
  ASSERT_TRUE(m.ok) << m.error.toStdString();
  EXPECT_TRUE(m.created.contains(QStringLiteral("quilora_meta")));
  EXPECT_TRUE(m.added.contains(QStringLiteral("exam_analyse_02.T2_1")));
  EXPECT_TRUE(m.added.contains(QStringLiteral("exam_analyse_02.T2_0")));
  // The condition starts with a blank because count() appends it directly to the table name.
  EXPECT_EQ(count(QStringLiteral("exam_analyse_02"), QStringLiteral(" WHERE Userid = '007'")), 1);
}

TEST_F(RecordsTest, LevelDefaultsToStudentAndNoForeignKeysBindResults) {
  // Ifadmin is left out, so the level comes from the column's default.
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd) VALUES ('u1', 'n', 'p')")).ok);
  rec::Result r = db->query(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = 'u1'"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows.at(0).at(0).toInt(), 0);
  // An orphan result stays representable.
  putResult(QStringLiteral("exam_analyse_01"), QStringLiteral("nobody"), 50);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1);
}

TEST(RecordsConnection, SqlServerStringBracesEveryValue) {
  rec::Settings s;
  s.engine = rec::Engine::SqlServer;
  s.host = QStringLiteral("lab-db");
  s.catalog = QStringLiteral("exam_Quendry");
  s.login = QStringLiteral("teacher;DRIVER={x}");
  const QString c = rec::sqlServerConnectionString(s, QStringLiteral("p}w;d"));
  // A value with special characters goes in braces and each closing brace inside it is doubled:
  // p}w;d becomes {p}}w;d}, so its semicolon cannot end the entry. Plain values such as lab-db
  // stay bare, and the port, not set here, comes out as 1433.
  EXPECT_EQ(c, QStringLiteral("DRIVER={FreeTDS};SERVER=lab-db;PORT=1433;DATABASE=exam_Quendry;"
                              "UID={teacher;DRIVER={x}}};PWD={p}}w;d};TDS_Version=7.4;ClientCharset=UTF-8;"));
  s.login = QStringLiteral(" a=b");
  EXPECT_TRUE(rec::sqlServerConnectionString(s, QStringLiteral("pw")).contains(QStringLiteral(";UID={ a=b};PWD=pw;")));
}

TEST(RecordsConnection, UnreachableServerIsAFailureWithAMessage) {
  rec::Settings s;
  s.engine = rec::Engine::PostgreSQL;
  // A host that starts with a slash is a socket directory to libpq, so no network is involved.
  s.host = QStringLiteral("/nonexistent-socket-dir");
  s.catalog = QStringLiteral("x");
  s.login = QStringLiteral("nobody");
  QString err;
  EXPECT_EQ(rec::Database::open(s, QStringLiteral("secret-pw"), &err), nullptr);
  EXPECT_FALSE(err.isEmpty());
  // The message may be shown to a user, so it must not repeat the password.
  EXPECT_FALSE(err.contains(QStringLiteral("secret-pw")));
}

TEST(RecordsConnection, SqlServerDdlUsesItsOwnTypes) {
  const QStringList ddl = rec::schemaDdl(rec::Engine::SqlServer);
  // One more or one fewer statement in the schema changes this number, and user_info has to stay
  // first for the checks below.
  ASSERT_EQ(ddl.size(), 22);
  EXPECT_TRUE(ddl.at(0).startsWith(QStringLiteral("CREATE TABLE user_info (UserID VARCHAR(20) NOT NULL PRIMARY KEY")));
  EXPECT_TRUE(ddl.at(0).contains(QStringLiteral("Ifadmin SMALLINT NOT NULL DEFAULT 0")));
  EXPECT_TRUE(ddl.join(u'\n').contains(QStringLiteral("Score FLOAT")));
  EXPECT_TRUE(ddl.join(u'\n').contains(QStringLiteral("Answers NVARCHAR(MAX)")));
  EXPECT_FALSE(ddl.join(u'\n').contains(u'"'));
}

}  // namespace

// The shared seed loads on every engine, and its users log in with the
// rights their rows give them.
TEST_F(RecordsTest, SeedLoadsAndItsUsersLogIn) {
  seed();
  EXPECT_EQ(count(QStringLiteral("user_info")), 15);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 4);
  struct Case {
    const char* id;
    int level;
    bool root, super;
  } cases[] = {{"root", 2, true, false}, {"s01", 2, false, true}, {"t2", 1, false, false}, {"2024004", 0, false, false}};
  for (const Case& c : cases) {
    const rec::Actor a = actor(QString::fromUtf8(c.id));
    EXPECT_EQ(a.CurUserLevel, c.level) << c.id;
    EXPECT_EQ(a.root, c.root) << c.id;
    EXPECT_EQ(a.super, c.super) << c.id;
  }
  // The underscore, a wildcard in SQL LIKE, comes back from the login unescaped.
  EXPECT_EQ(actor(QStringLiteral("t2")).CurIDPrefix, QStringLiteral("20_5"));
}
