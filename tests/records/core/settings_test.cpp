/*
 * Checks how settings are found, saved and read back, what initDatabase does with good and bad
 * ones, and how the report grid and its print pages behave. The settings tests run in a temporary
 * directory that the fixture puts in place of the user's configuration and data directories. Some
 * write settings through saveSettings, others write the file's bytes by hand to reach forms the
 * program itself would not write. The grid tests at the end need neither files nor the fixture.
 */
#include "records/core/settings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "records/core/initdb.h"
#include "records/core/reportgrid.h"

namespace {

// Each test gets its own fixture object and so an empty directory: no settings or database carry
// over from one test to the next.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The paths are looked up through these variables, so they have to be set before the first
    // call into rec.
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
  }
  void TearDown() override {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
  }
  QTemporaryDir dir;
};

TEST_F(SettingsTest, FileFollowsXdgAndIsPrivate) {
  EXPECT_EQ(rec::settingsPath(), dir.path() + "/config/quilora/records.ini");
  EXPECT_EQ(rec::defaultSqlitePath(), dir.path() + "/data/quilora/records.sqlite");
  // Nothing has been written yet: a missing file means not configured, and loading gives no
  // settings rather than defaults.
  EXPECT_FALSE(rec::configured());
  EXPECT_FALSE(rec::loadSettings());
  rec::Settings s;
  s.engine = rec::Engine::PostgreSQL;
  s.host = "db.lab";
  s.port = 5433;
  s.catalog = "exam_Quendry";
  s.login = "teacher";
  // The equals sign and the semicolon have a meaning of their own in an INI file, so this password
  // tests the quoting too.
  s.password = "p=w;d";
  s.odbcDriver = "PostgreSQL Unicode";
  ASSERT_TRUE(rec::saveSettings(s));
  // The masked permissions must come out as 0: neither group nor others may read, write or execute
  // a file that holds a password.
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFile::permissions(rec::settingsPath()) & others, 0);
  EXPECT_TRUE(QFile::permissions(rec::settingsPath()) & QFileDevice::WriteOwner);
  const auto back = rec::loadSettings();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->engine, rec::Engine::PostgreSQL);
  EXPECT_EQ(back->host, "db.lab");
  EXPECT_EQ(back->port, 5433);
  EXPECT_EQ(back->catalog, "exam_Quendry");
  EXPECT_EQ(back->login, "teacher");
  EXPECT_EQ(back->password, "p=w;d");
  EXPECT_EQ(back->odbcDriver, "PostgreSQL Unicode");
}

TEST_F(SettingsTest, NoDefaultLogin) {
  rec::Settings s;
  EXPECT_EQ(s.engine, rec::Engine::SQLite);
  EXPECT_TRUE(s.login.isEmpty());
  EXPECT_TRUE(s.password.isEmpty());
}

TEST_F(SettingsTest, InitDbCreatesThenMigratesAndReportsInOneLine) {
  // With no settings at all, the first run creates the default SQLite file and leaves settings
  // behind, so configured() turns true. The second run below meets an existing database and has to
  // succeed as well.
  rec::InitResult first = rec::initDatabase();
  ASSERT_EQ(first.exitCode, 0) << first.lines.join('\n').toStdString();
  EXPECT_TRUE(rec::configured());
  EXPECT_TRUE(QFile::exists(rec::defaultSqlitePath()));
  EXPECT_EQ(QFile::permissions(rec::defaultSqlitePath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
  EXPECT_EQ(rec::initDatabase().exitCode, 0);
  // A server without a stored password cannot be reached without a window.
  rec::Settings s;
  // The password is left empty, which is what makes this run fail. The failure has to fit in one
  // line.
  s.engine = rec::Engine::PostgreSQL;
  s.host = "db.lab";
  s.catalog = "x";
  s.login = "t";
  ASSERT_TRUE(rec::saveSettings(s));
  rec::InitResult failed = rec::initDatabase();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.lines.size(), 1);
  // The valid file goes first, so the next failure comes from the unknown engine alone.
  QFile::remove(rec::settingsPath());
  QFile bad(rec::settingsPath());
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("engine=oracle\n");
  bad.close();
  failed = rec::initDatabase();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.lines.size(), 1);
}

// A records.ini that cannot be used is never read as the defaults: one
// message names the file and, where there is one, the key; --init-db stops
// on it with that line and creates nothing.
TEST_F(SettingsTest, UnusableFileIsAnErrorNamingFileAndKey) {
  struct Case {
    const char* what;
    QByteArray content;
    // Empty where no key can be named. Every text contains the empty one, so only the file name is
    // then tested.
    const char* key;  // what the message must name besides the file
  };
  // Contents with a NUL byte carry their length, 17 and 15, because QByteArray would otherwise
  // stop at that byte. Some literals are split after a hex escape: in "a\x01" "b" the letter b
  // would otherwise be read as a further hex digit. Ports 0 and 65536 lie just outside the range
  // that PortsFromOneTo65535 accepts.
  const Case cases[] = {
      {"binary garbage", QByteArray("\x7f" "ELF\x02\x01\x00\x00" "engine=\xff\xfe", 17), ""},
      {"not UTF-8", QByteArray("engine=sqlite\nhost=\xff\xfe\n"), ""},
      {"a NUL byte", QByteArray("engine=sqlite\x00\n", 15), ""},
      {"a line of prose", QByteArray("engine=sqlite\nThis is not a setting\n"), "第 2 行"},
      {"unknown engine", QByteArray("engine=unknown\n"), "engine"},
      {"engine in other letters", QByteArray("engine=SQLite\n"), "engine"},
      {"port not a number", QByteArray("engine=postgresql\nport=54x32\n"), "port"},
      {"port out of range", QByteArray("engine=postgresql\nport=70000\n"), "port"},
      {"port 0", QByteArray("engine=postgresql\nport=0\n"), "port"},
      {"port 65536", QByteArray("engine=postgresql\nport=65536\n"), "port"},
      {"a control character", QByteArray("engine=postgresql\nhost=a\x01" "b\n"), "不是文本文件"},
      {"an escaped control character", QByteArray("engine=postgresql\nhost=a\\x1b\n"), "不是文本文件"},
      {"a key that begins like one", QByteArray("engines=sqlite\n"), "engines"},
      {"a key that goes on", QByteArray("sqlite_path2=/tmp/x\n"), "sqlite_path2"},
      {"a list", QByteArray("engine=sqlite\nhost=a, b\n"), "host"},
      {"bytes", QByteArray("engine=sqlite\npassword=@ByteArray(pw)\n"), "password"},
      {"a misspelt key", QByteArray("engin=postgresql\n"), "engin"},
      {"another section", QByteArray("[General]\nengine=sqlite\n[Other]\nsqlite_path=/x\n"), "Other/sqlite_path"},
  };
  // Opening a file for writing does not create its directory, so it is made here.
  QDir().mkpath(dir.path() + "/config/quilora");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile f(rec::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.content);
    f.close();
    QString err;
    EXPECT_FALSE(rec::loadSettings(&err));
    EXPECT_TRUE(err.contains(rec::settingsPath())) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.key))) << err.toStdString();
    const rec::InitResult r = rec::initDatabase();
    EXPECT_EQ(r.exitCode, 1);
    // initDatabase has to pass on the very text loadSettings gave, with no line added.
    EXPECT_EQ(r.lines, QStringList{err});
    EXPECT_FALSE(QFile::exists(rec::defaultSqlitePath()));
  }
  // A settings file that is a directory cannot be read either.
  QFile::remove(rec::settingsPath());
  // The file left by the last case had to go first, since a directory cannot be made over it.
  ASSERT_TRUE(QDir().mkpath(rec::settingsPath()));
  QString err;
  EXPECT_FALSE(rec::loadSettings(&err));
  EXPECT_EQ(err, QStringLiteral("无法读取设置文件 %1。").arg(rec::settingsPath()));
}

TEST_F(SettingsTest, PortsFromOneTo65535) {
  QDir().mkpath(dir.path() + "/config/quilora");
  // Both ends of the range and one port between them.
  for (int port : {1, 5432, 65535}) {
    QFile f(rec::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("engine=postgresql\nport=%1\n").arg(port).toUtf8());
    f.close();
    QString err;
    const auto s = rec::loadSettings(&err);
    ASSERT_TRUE(s) << err.toStdString();
    EXPECT_EQ(s->port, port);
  }
}

// The file is read whole each time: one rewritten within the same second,
// to the same size, is read as it now is.
TEST_F(SettingsTest, EveryReadIsOfTheFileAsItIsNow) {
  QDir().mkpath(dir.path() + "/config/quilora");
  const QDateTime stamp = QDateTime::currentDateTime();
  // The names are equally long, so the file keeps its size. A reader that trusted an unchanged
  // size would return aaaa again on the second pass.
  for (const char* host : {"aaaa", "bbbb", "cccc"}) {
    QFile f(rec::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("engine=postgresql\nhost=") + host + "\n");
    f.setFileTime(stamp, QFileDevice::FileModificationTime);
    f.close();
    const auto s = rec::loadSettings();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, QLatin1String(host));
  }
}

// What this program writes reads back as it was, whatever the characters,
// and a file an older version wrote through Qt's settings reads the same.
TEST_F(SettingsTest, ValuesReadBackAsWritten) {
  // Each value holds something an INI reader could take for syntax: outer blanks, a leading @, a
  // comma that makes a list, quotes, backslashes, comment signs or a section head.
  const QString values[] = {"p=w;d", " pw ", "@pw", "@ByteArray(x)", "a,b", "\"quoted\"", "back\\slash", "记录/数据库 1",
                            "#not a comment", ";nor this", "[x]", "0x1f"};
  for (const QString& v : values) {
    SCOPED_TRACE(v.toStdString());
    rec::Settings s;
    s.engine = rec::Engine::PostgreSQL;
    s.host = v;
    s.password = v;
    s.catalog = v;
    ASSERT_TRUE(rec::saveSettings(s));
    QString err;
    const auto back = rec::loadSettings(&err);
    ASSERT_TRUE(back) << err.toStdString();
    EXPECT_EQ(back->host, v);
    EXPECT_EQ(back->password, v);
    EXPECT_EQ(back->catalog, v);
    // The same through Qt's own writer, as an older version left it.
    QFile::remove(rec::settingsPath());
    {
      // QSettings writes its changes out when it is destroyed, so the inner block has to end
      // before the file is loaded. Our own file was removed above, so what is read is Qt's writing
      // alone.
      QSettings qt(rec::settingsPath(), QSettings::IniFormat);
      qt.setValue("engine", "postgresql");
      qt.setValue("host", v);
      qt.setValue("port", 5433);
    }
    const auto old = rec::loadSettings(&err);
    ASSERT_TRUE(old) << err.toStdString();
    EXPECT_EQ(old->host, v);
    EXPECT_EQ(old->port, 5433);
    // Removed so that the next value starts without a file, as the first did.
    QFile::remove(rec::settingsPath());
  }
}

TEST_F(SettingsTest, HandWrittenFileWithCommentsAndBlanksIsRead) {
  QDir().mkpath(dir.path() + "/config/quilora");
  QFile f(rec::settingsPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Comment, section head, blanks around the equals sign and an empty line are all allowed here.
  // Keys under [General] count as plain keys, while those of another section are refused above.
  f.write("; the lab's server\n[General]\nengine = postgresql\nhost = /run/postgresql\nport = 5433\n\n"
          "catalog=exam_Quendry\nlogin=teacher\n");
  f.close();
  QString err;
  const auto s = rec::loadSettings(&err);
  ASSERT_TRUE(s) << err.toStdString();
  EXPECT_EQ(s->engine, rec::Engine::PostgreSQL);
  EXPECT_EQ(s->host, "/run/postgresql");
  EXPECT_EQ(s->port, 5433);
  EXPECT_EQ(s->login, "teacher");
}

// Rows 0 and 1 are fixed, so removeItem(1) is refused. After setCols(7) and addItem() the last
// cell is (2, 6); row 3 does not exist, and setText says so by returning false.
TEST(RecordsGrid, StartsTwoByTwoAndKeepsItsLastRow) {
  rec::ReportGrid g;
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.cols(), 2);
  EXPECT_FALSE(g.removeItem(1));
  g.setCols(7);
  g.addItem();
  EXPECT_TRUE(g.setText(2, 6, "√"));
  EXPECT_FALSE(g.setText(3, 0, "x"));
  EXPECT_TRUE(g.removeItem(2));
  EXPECT_EQ(g.rows(), 2);
}

// Row 0 holds the captions and is repeated on each page without counting towards perPage. 202 rows
// leave 201 to print, and 201 / 40 rounded up is 6 pages; 41 rows leave 40 and fit on one. A
// perPage of 0 works as 1, so 5 rows take 4 pages.
TEST(RecordsGrid, EveryPrintedPageStartsWithTheCaptions) {
  struct Case {
    int rows, perPage;
    size_t pages;
  };
  for (const Case c : {Case{2, 40, 1}, Case{202, 40, 6}, Case{41, 40, 1}, Case{42, 40, 2}, Case{5, 0, 4}}) {
    const auto pages = rec::printPages(c.rows, c.perPage);
    EXPECT_EQ(pages.size(), c.pages) << c.rows;
    // Runs on across the pages, so a row that is skipped, repeated or out of order fails. Ending
    // at c.rows shows that the last row was printed too.
    int next = 1;
    for (const auto& p : pages) {
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p.front(), 0);
      for (size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i], next++);
    }
    EXPECT_EQ(next, c.rows);
  }
}

}  // namespace
