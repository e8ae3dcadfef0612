// Nothing but --init-db and the settings window creates a records database:
// a missing file or directory, a file of something else or an empty catalog
// is an error that says where the program looked, and stays as it was.
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "tests/records/core/records_fixture.h"

namespace opening_test {
namespace {

using rectest::RecordsTest;

TEST_F(RecordsTest, MissingDatabaseIsSaidAndNotCreated) {
  // SQLite: a file in a directory that does not exist; a server: a catalog
  // that exists but holds no records.
  const rec::Settings s = rectest::testSettings(dir.path() + QStringLiteral("/gone/deeper"), freshPgDatabase());
  QString err;
  EXPECT_EQ(rec::Database::open(s, {}, &err), nullptr);
  EXPECT_TRUE(err.contains(rec::databaseLocation(s))) << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/gone")));
  if (s.engine != rec::Engine::SQLite) {
    EXPECT_TRUE(err.contains(QStringLiteral("不是记录数据库"))) << err.toStdString();
    auto look = rec::Database::open(s, {}, &err, rec::Opening::Create);
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->handle().tables().isEmpty());
  }
}

TEST_F(RecordsTest, DeletedOrForeignFileIsNotReplaced) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "files are a SQLite matter";
  ASSERT_TRUE(rec::Database::open(settings, {}, nullptr));
  db.reset();
  // Deleted while the programs run: the next connection finds nothing.
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(settings.sqlitePath + QLatin1String(suffix));
  QString err;
  EXPECT_EQ(rec::Database::open(settings, {}, &err), nullptr);
  EXPECT_EQ(err, QStringLiteral("找不到记录数据库 %1。请用设置窗口或 quilora-records --init-db 创建它。")
                     .arg(settings.sqlitePath));
  EXPECT_FALSE(QFileInfo::exists(settings.sqlitePath));
  // An empty file and a file of something else keep their bytes.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("PK\x03\x04 not a database, a workbook")}) {
    QFile f(settings.sqlitePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_EQ(rec::Database::open(settings, {}, &err), nullptr);
    EXPECT_EQ(err, QStringLiteral("%1 不是记录数据库，请检查设置。").arg(settings.sqlitePath));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
  }
}

TEST_F(RecordsTest, CreatingMakesTheDirectoryAndAPrivateFile) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "files are a SQLite matter";
  rec::Settings s = settings;
  // A teacher's directory may be named in Chinese, with blanks and signs
  // that mean something in a URI.
  s.sqlitePath = dir.path() + QStringLiteral("/新 学期#1?%20/records.sqlite");
  QString err;
  auto made = rec::Database::open(s, {}, &err, rec::Opening::Create);
  ASSERT_TRUE(made) << err.toStdString();
  ASSERT_TRUE(rec::migrate(*made).ok);
  made.reset();
  EXPECT_EQ(QFile::permissions(s.sqlitePath) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  EXPECT_TRUE(rec::Database::open(s, {}, &err)) << err.toStdString();
}

// A database of something else is never filled: --init-db and the settings
// window refuse it, naming one of its tables, and write nothing into it, not
// even SQLite's write-ahead log; the programs call it what it is.
TEST_F(RecordsTest, ForeignDatabaseIsRefusedUnchanged) {
  const rec::Settings s = rectest::testSettings(dir.path() + QStringLiteral("/other"), freshPgDatabase());
  QString err;
  const bool file = s.engine == rec::Engine::SQLite;
  const QStringList foreign{QStringLiteral("CREATE TABLE invoices (id INTEGER, amount DOUBLE PRECISION)"),
                            QStringLiteral("INSERT INTO invoices (id, amount) VALUES (1, 9.5)")};
  if (file) {
    // Another program's file, as it made it.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/other")));
    {
      QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("invoices"));
      other.setDatabaseName(s.sqlitePath);
      ASSERT_TRUE(other.open());
      for (const QString& sql : foreign) ASSERT_TRUE(QSqlQuery(other).exec(sql));
      other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("invoices"));
  } else {
    auto made = rec::Database::open(s, {}, &err, rec::Opening::Create);
    ASSERT_TRUE(made) << err.toStdString();
    for (const QString& sql : foreign) ASSERT_TRUE(made->exec(sql).ok);
  }
  auto bytes = [&s] {
    QFile f(s.sqlitePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = file ? bytes() : QByteArray();
  if (file) {
    // Never switched to a write-ahead log either.
    QFile f(s.sqlitePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_EQ(f.read(20).at(18), 1) << "a rollback-journal file to start from";
  }
  EXPECT_EQ(rec::Database::open(s, {}, &err, rec::Opening::Create), nullptr);
  EXPECT_EQ(err, QStringLiteral("%1 中已有不属于记录数据库的表 invoices，不能在其中创建记录数据库。请换一个新文件或空数据库。")
                     .arg(rec::databaseLocation(s)));
  EXPECT_EQ(rec::Database::open(s, {}, &err), nullptr);
  EXPECT_EQ(err, rec::faultMessage(rec::Fault::NotRecords, s));
  if (file) {
    EXPECT_EQ(bytes(), before);
    for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFileInfo::exists(s.sqlitePath + QLatin1String(side)));
  } else {
    // The catalog holds its one table still, and nothing of the records.
    rec::Settings cluster = s;
    cluster.catalog = QStringLiteral("postgres");
    auto admin = rec::Database::open(cluster, {}, &err, rec::Opening::Create);
    ASSERT_TRUE(admin) << err.toStdString();
    QSqlDatabase look = QSqlDatabase::cloneDatabase(admin->handle(), QStringLiteral("look"));
    look.setDatabaseName(look.driverName() == QLatin1String("QODBC") ? rec::postgresOdbcConnectionString(s, {})
                                                                     : s.catalog);
    ASSERT_TRUE(look.open());
    EXPECT_EQ(look.tables(), QStringList{QStringLiteral("invoices")});
    look.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

// A records table alone, or a file the records' own tables fill, is
// completed; only a records database with its meta row opens elsewhere.
TEST_F(RecordsTest, OnlyADatabaseWithTheMetaRowIsARecordsDatabase) {
  ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM quilora_meta")).ok);
  QString err;
  EXPECT_EQ(rec::Database::open(settings, {}, &err), nullptr);
  EXPECT_EQ(err, rec::faultMessage(rec::Fault::NotRecords, settings));
  // --init-db completes it: the tables are the records' own.
  auto completing = rec::Database::open(settings, {}, &err, rec::Opening::Create);
  ASSERT_TRUE(completing) << err.toStdString();
  ASSERT_TRUE(rec::migrate(*completing).ok);
  EXPECT_TRUE(rec::Database::open(settings, {}, &err)) << err.toStdString();
}

TEST_F(RecordsTest, DirectoryNamedAsTheFileIsMissing) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "files are a SQLite matter";
  rec::Settings s = settings;
  s.sqlitePath = dir.path();
  QString err;
  EXPECT_EQ(rec::Database::open(s, {}, &err), nullptr);
  EXPECT_EQ(err, rec::faultMessage(rec::Fault::Missing, s));
}

}  // namespace
}  // namespace opening_test
