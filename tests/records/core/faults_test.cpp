// What a teacher and a student read when the database fails: the engine's
// own error decides it. A full disk, a read-only database, a lock held past
// the wait and a login without rights each have their own message naming
// the file or the server, and change nothing; only a database that opens
// and lacks the records is "not a records database".
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <cerrno>
#include <functional>

#include "records/core/deletion.h"
#include "records/core/scores.h"
#include "records/core/userlist.h"
#include "tests/records/core/records_fixture.h"

namespace faults_test {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

TEST(RecordsFaults, EachEnginesErrorMeansItsCondition) {
  using F = rec::Fault;
  using E = rec::Engine;
  struct Case {
    E engine;
    const char* code;
    const char* sqlState;
    int osErrno;
    bool readOnlyFs, fullFs;
    F fault;
  };
  const Case cases[] = {
      {E::SQLite, "13", "", 0, false, false, F::DiskFull},             // SQLITE_FULL
      {E::SQLite, "778", "", EFBIG, false, false, F::DiskFull},        // IOERR_WRITE past a size limit
      {E::SQLite, "4874", "", ENOSPC, false, false, F::DiskFull},      // IOERR_SHMSIZE on a full disk
      {E::SQLite, "4874", "", EDQUOT, false, false, F::DiskFull},
      {E::SQLite, "10", "", 0, false, true, F::DiskFull},              // no errno, the disk shows it
      {E::SQLite, "8", "", 0, false, false, F::ReadOnly},              // SQLITE_READONLY
      {E::SQLite, "1032", "", 0, false, false, F::ReadOnly},           // READONLY_DBMOVED
      {E::SQLite, "14", "", ENOENT, true, false, F::ReadOnly},         // no log on a read-only disk
      {E::SQLite, "14", "", EROFS, false, false, F::ReadOnly},
      {E::SQLite, "14", "", EACCES, false, false, F::Permission},
      {E::SQLite, "3", "", 0, false, false, F::Permission},
      {E::SQLite, "5", "", 0, false, false, F::Locked},                // SQLITE_BUSY
      {E::SQLite, "517", "", 0, false, false, F::Locked},              // BUSY_SNAPSHOT
      {E::SQLite, "6", "", 0, false, false, F::Locked},
      {E::SQLite, "26", "", 0, false, false, F::NotRecords},           // SQLITE_NOTADB
      {E::SQLite, "14", "", ENOENT, false, false, F::Other},
      {E::SQLite, "10", "", EIO, false, false, F::Other},
      {E::SQLite, "11", "", ENOSPC, false, false, F::Other},           // corrupt: errno is stale
      {E::SQLite, "1", "", 0, false, false, F::Other},
      {E::SQLite, "", "", ENOSPC, true, true, F::Other},               // not the engine's
      {E::PostgreSQL, "53100", "", 0, false, false, F::DiskFull},
      {E::PostgreSQL, "25006", "", 0, false, false, F::ReadOnly},
      {E::PostgreSQL, "42501", "", 0, false, false, F::Permission},
      {E::PostgreSQL, "55P03", "", 0, false, false, F::Locked},
      {E::PostgreSQL, "40P01", "", 0, false, false, F::Locked},
      {E::PostgreSQL, "08006", "", 0, false, false, F::Unreachable},
      {E::PostgreSQL, "28P01", "", 0, false, false, F::Unreachable},
      {E::PostgreSQL, "3D000", "", 0, false, false, F::Unreachable},
      {E::PostgreSQL, "42P01", "", 0, false, false, F::Other},
      {E::PostgreSQL, "1", "53100", 0, false, false, F::DiskFull},     // through ODBC: its SQLSTATE
      {E::PostgreSQL, "1", "25006", 0, false, false, F::ReadOnly},
      {E::SqlServer, "1105", "42000", 0, false, false, F::DiskFull},
      {E::SqlServer, "9002", "", 0, false, false, F::DiskFull},
      {E::SqlServer, "3906", "", 0, false, false, F::ReadOnly},
      {E::SqlServer, "229", "42000", 0, false, false, F::Permission},
      {E::SqlServer, "1222", "", 0, false, false, F::Locked},
      {E::SqlServer, "18456", "28000", 0, false, false, F::Unreachable},
      {E::SqlServer, "0", "08S01", 0, false, false, F::Unreachable},
      {E::SqlServer, "208", "42S02", 0, false, false, F::Other},
  };
  for (const Case& c : cases) {
    rec::EngineError e;
    e.code = QLatin1String(c.code);
    e.sqlState = QLatin1String(c.sqlState);
    e.osErrno = c.osErrno;
    e.fileSystemReadOnly = c.readOnlyFs;
    e.fileSystemFull = c.fullFs;
    EXPECT_EQ(rec::faultOf(c.engine, e), c.fault)
        << static_cast<int>(c.engine) << " " << c.code << " " << c.sqlState << " errno " << c.osErrno;
  }
}

TEST(RecordsFaults, EveryMessageNamesTheFileOrTheServer) {
  rec::Settings file;
  file.sqlitePath = QStringLiteral("/lab/记录/records.sqlite");
  rec::Settings server;
  server.engine = rec::Engine::PostgreSQL;
  server.host = QStringLiteral("db.lab");
  server.catalog = QStringLiteral("exam_Quendry");
  server.login = QStringLiteral("teacher");
  QStringList seen;
  for (rec::Fault f : {rec::Fault::Missing, rec::Fault::NotRecords, rec::Fault::Unreachable, rec::Fault::DiskFull,
                       rec::Fault::ReadOnly, rec::Fault::Permission, rec::Fault::Locked}) {
    const QString onFile = rec::faultMessage(f, file);
    EXPECT_TRUE(onFile.contains(file.sqlitePath)) << onFile.toStdString();
    EXPECT_FALSE(seen.contains(onFile)) << onFile.toStdString();
    seen << onFile;
    if (f == rec::Fault::Missing) continue;  // a server's catalog is not looked for
    const QString onServer = rec::faultMessage(f, server);
    EXPECT_TRUE(onServer.contains(server.host) && onServer.contains(server.catalog)) << onServer.toStdString();
    EXPECT_FALSE(seen.contains(onServer)) << onServer.toStdString();
    seen << onServer;
  }
  EXPECT_EQ(rec::faultMessage(rec::Fault::Other, file), rec::failureMessage());
  EXPECT_EQ(rec::faultMessage(rec::Fault::NotRecords, file),
            QStringLiteral("/lab/记录/records.sqlite 不是记录数据库，请检查设置。"));
}

// The actions of both programs on the shared seed, each as the window
// calls it; `writes` tells those that must fail when nothing can be written.
struct Act {
  const char* name;
  bool writes;
  std::function<rec::Outcome(rec::Database&)> run;
};

class FaultsTest : public rectest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    if (HasFatalFailure()) return;
    seed();
    root = actor(q("root"));
    student = actor(q("2024001"));
  }

  std::vector<Act> acts() {
    const rec::Actor r = root, s = student;
    return {
        {"login", false, [](rec::Database& db) {
           const rec::Login l = rec::login(db, q("2024001"), q("pw"));
           return rec::Outcome{l.ok, l.message};
         }},
        {"user list", false, [r](rec::Database& db) {
           return rec::listUsers(db, r, {q("Department"), {}, {}, q("数学系"), {}}).outcome;
         }},
        {"stored result", true, [s](rec::Database& db) {
           return rec::storeResult(db, s, {rec::StoredTest::Ch1, q("2026-03-02 10:00:00"), 80, {}});
         }},
        {"add", true, [r](rec::Database& db) {
           return rec::addUser(db, r, {q("2024901"), q("新生"), q("pw"), q("数学系"), q("数学1班"), 0, {}});
         }},
        {"modify", true, [r](rec::Database& db) {
           return rec::modifyUser(db, r, {q("2024001"), q("张三丰"), {}, q("数学系"), q("数学1班"), q("否")},
                                  {q("张三"), q("数学系"), q("数学1班"), false})
               .outcome;
         }},
        {"delete", true, [r](rec::Database& db) { return rec::deleteUser(db, r, q("2024003")); }},
        {"class deletion", true, [r](rec::Database& db) { return rec::deleteClass(db, r, q("计'A"), q("数学系")); }},
        {"password", true, [s](rec::Database& db) { return rec::setPassword(db, s, s.StuID, q("pw"), q("pw2")); }},
    };
  }

  // Every action against `db`: reads work, writes fail with the message of
  // `fault`, and nothing changes.
  void expectWritesRefused(rec::Database& on, rec::Fault fault) {
    const QString said = rec::faultMessage(fault, settings);
    for (const Act& a : acts()) {
      SCOPED_TRACE(a.name);
      const QByteArray before = checksum();
      const rec::Outcome o = a.run(on);
      if (!a.writes) {
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        continue;
      }
      EXPECT_FALSE(o.ok);
      EXPECT_TRUE(o.message.contains(said)) << o.message.toStdString();
      EXPECT_EQ(checksum(), before);
    }
  }

  rec::Actor root, student;
};

TEST_F(FaultsTest, EachWriteFaultSaysItsOwnAndChangesNothing) {
  const bool sqlite = db->engine() == rec::Engine::SQLite;
  const std::pair<const char*, rec::Fault> faults[] = {
      {sqlite ? "13" : "53100", rec::Fault::DiskFull},
      {sqlite ? "8" : "25006", rec::Fault::ReadOnly},
      {sqlite ? "5" : "55P03", rec::Fault::Locked},
      {sqlite ? "3" : "42501", rec::Fault::Permission},
  };
  for (const auto& [code, fault] : faults) {
    SCOPED_TRACE(code);
    db->failWritesWith(QLatin1String(code));
    expectWritesRefused(*db, fault);
    db->failWritesWith({});
  }
}

// Writes beyond a file size limit fail as on a full disk: the engine's own
// error, not a hook. With the file open elsewhere the records stay
// readable; without, nothing opens at all.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  sighandler_t handler_;
};

TEST_F(FaultsTest, FullDiskSaysSoAtEveryWriteAndAtOpening) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "a server's disk is the server's";
  {
    FileSizeLimit full;
    expectWritesRefused(*db, rec::Fault::DiskFull);
  }
  // The programs closed: the next login finds no room for the shared
  // memory SQLite needs to read at all.
  db.reset();
  QString err;
  {
    FileSizeLimit full;
    EXPECT_EQ(rec::Database::open(settings, {}, &err), nullptr);
  }
  EXPECT_EQ(err, rec::faultMessage(rec::Fault::DiskFull, settings));
  db = rec::Database::open(settings, {}, &err);
  ASSERT_TRUE(db) << err.toStdString();
  EXPECT_TRUE(rec::login(*db, q("2024001"), q("pw")).ok);
}

TEST_F(FaultsTest, ReadOnlyDatabaseSaysSo) {
  if (db->engine() == rec::Engine::SQLite) {
    // A file system remounted read-only, in a namespace of its own.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/ro")));
    QProcess tool;
    tool.start(QStringLiteral(RECORDS_TOOL), {QStringLiteral("readonly"), dir.path() + QStringLiteral("/ro"),
                                              QStringLiteral(SEED_JSON)});
    ASSERT_TRUE(tool.waitForFinished(60000));
    if (tool.exitCode() == 77) GTEST_SKIP() << "no mount namespace here: " << tool.readAllStandardError().toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    rec::Settings ro;
    ro.sqlitePath = dir.path() + QStringLiteral("/ro/records.sqlite");
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    for (const QString& line : lines)
      EXPECT_EQ(line.section(u'\t', 1), rec::faultMessage(rec::Fault::ReadOnly, ro)) << line.toStdString();
    return;
  }
  // A server's database set read-only: its records still read, and every
  // write is refused by the server.
  const QString name = settings.catalog;
  ASSERT_TRUE(db->exec(QStringLiteral("ALTER DATABASE ") + name + QStringLiteral(" SET default_transaction_read_only = on")).ok);
  QString err;
  auto readOnly = rec::Database::open(settings, {}, &err);
  ASSERT_TRUE(readOnly) << err.toStdString();
  expectWritesRefused(*readOnly, rec::Fault::ReadOnly);
  readOnly.reset();
  ASSERT_TRUE(db->exec(QStringLiteral("ALTER DATABASE ") + name + QStringLiteral(" RESET default_transaction_read_only")).ok);
}

TEST_F(FaultsTest, ServerLoginWithoutRightsSaysSo) {
  if (db->engine() != rec::Engine::PostgreSQL) GTEST_SKIP() << "logins are a server's";
  const QString role = QStringLiteral("nogrant_") + settings.catalog;
  ASSERT_TRUE(db->exec(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN")).ok);
  rec::Settings other = settings;
  other.login = role;
  QString err;
  EXPECT_EQ(rec::Database::open(other, {}, &err), nullptr);
  EXPECT_EQ(err, rec::faultMessage(rec::Fault::Permission, other));
  db->exec(QStringLiteral("DROP ROLE ") + role);
}

// Only reads: a login, the teacher's start on a complete schema and every
// report go on while another program holds the write lock; a write waits
// for it and says that it waits.
TEST_F(FaultsTest, ReadsNeverWaitForAWriter) {
  QString err;
  auto other = rec::Database::open(settings, {}, &err);
  ASSERT_TRUE(other) << err.toStdString();
  ASSERT_TRUE(other->begin(&err));
  if (db->engine() == rec::Engine::PostgreSQL) {
    ASSERT_TRUE(other->exec(QStringLiteral("LOCK TABLE user_info, quilora_meta, admin_scope IN EXCLUSIVE MODE")).ok);
  }
  QElapsedTimer t;
  t.start();
  auto reader = rec::Database::open(settings, {}, &err);
  ASSERT_TRUE(reader) << err.toStdString();
  const rec::Login l = rec::login(*reader, q("t1"), q("pw"));
  EXPECT_TRUE(l.ok) << l.message.toStdString();
  const rec::Migration m = rec::migrate(*reader);
  EXPECT_TRUE(m.ok) << m.error.toStdString();
  bool ok = false;
  EXPECT_FALSE(rec::noUsers(*reader, &ok));
  EXPECT_TRUE(rec::listUsers(*reader, l.actor, {q("Department"), {}, {}, q("数学系"), {}}).outcome.ok);
  EXPECT_TRUE(rec::recheckActor(*reader, l.actor).ok);
  EXPECT_LT(t.elapsed(), 1000);
  other->rollback();
}

TEST_F(FaultsTest, AWriteThatWaitsSaysSo) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "a server waits for a row, not for the database";
  db.reset();
  // Another program holds the write lock for a second.
  QProcess holder;
  holder.start(QStringLiteral(RECORDS_TOOL), {QStringLiteral("hold"), settings.sqlitePath, QStringLiteral("1000")});
  ASSERT_TRUE(holder.waitForReadyRead(10000));  // it says when it holds the lock
  QString err;
  db = rec::Database::open(settings, {}, &err);
  ASSERT_TRUE(db) << err.toStdString();
  std::vector<bool> notices;
  db->setWaitNotice([&notices](bool waiting) { notices.push_back(waiting); });
  const rec::Outcome o = rec::addUser(*db, root, {q("2024901"), q("新生"), q("pw"), q("数学系"), q("数学1班"), 0, {}});
  EXPECT_TRUE(o.ok) << o.message.toStdString();
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  ASSERT_TRUE(holder.waitForFinished(10000));
  // Without another writer nothing is said.
  notices.clear();
  EXPECT_TRUE(rec::deleteUser(*db, root, q("2024901")).ok);
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace faults_test
