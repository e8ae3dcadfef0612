#include "records/core/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "records/core/initdb.h"
#include "records/core/reportgrid.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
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
  EXPECT_FALSE(rec::configured());
  EXPECT_FALSE(rec::loadSettings());
  rec::Settings s;
  s.engine = rec::Engine::PostgreSQL;
  s.host = "db.lab";
  s.port = 5433;
  s.catalog = "exam_Quendry";
  s.login = "teacher";
  s.password = "p=w;d";
  s.odbcDriver = "PostgreSQL Unicode";
  ASSERT_TRUE(rec::saveSettings(s));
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
  rec::InitResult first = rec::initDatabase();
  ASSERT_EQ(first.exitCode, 0) << first.lines.join('\n').toStdString();
  EXPECT_TRUE(rec::configured());
  EXPECT_TRUE(QFile::exists(rec::defaultSqlitePath()));
  EXPECT_EQ(QFile::permissions(rec::defaultSqlitePath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
  EXPECT_EQ(rec::initDatabase().exitCode, 0);
  // A server without a stored password cannot be reached without a window.
  rec::Settings s;
  s.engine = rec::Engine::PostgreSQL;
  s.host = "db.lab";
  s.catalog = "x";
  s.login = "t";
  ASSERT_TRUE(rec::saveSettings(s));
  rec::InitResult failed = rec::initDatabase();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.lines.size(), 1);
  QFile::remove(rec::settingsPath());
  QFile bad(rec::settingsPath());
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("engine=oracle\n");
  bad.close();
  failed = rec::initDatabase();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.lines.size(), 1);
}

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

TEST(RecordsGrid, EveryPrintedPageStartsWithTheCaptions) {
  struct Case {
    int rows, perPage;
    size_t pages;
  };
  for (const Case c : {Case{2, 40, 1}, Case{202, 40, 6}, Case{41, 40, 1}, Case{42, 40, 2}, Case{5, 0, 4}}) {
    const auto pages = rec::printPages(c.rows, c.perPage);
    EXPECT_EQ(pages.size(), c.pages) << c.rows;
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
