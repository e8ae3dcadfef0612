// Nothing but --init-db and the settings window creates a records database:
// a missing file or directory, a file of something else or an empty catalog
// is an error that says where the program looked, and stays as it was.
#include <QDir>
#include <QFile>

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

}  // namespace
}  // namespace opening_test
