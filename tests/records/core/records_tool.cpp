// records_tool submit DBFILE ID N   stores N chapter-1 results for ID (a student
//                                   of the file)
// records_tool xlsx OUT             writes the export of a fixed grid
// records_tool seed DB JSON          loads the shared seed into a migrated
//                                   database; DB is the file, or with
//                                   QUILORA_TEST_PG set the catalog there
// records_tool results DB JSON       adds the results of a file of the seed's
//                                   form ({"results": [...]}) to a seeded one
// records_tool hold DBFILE MS        holds the write lock for MS milliseconds,
//                                   saying "held" once it has it
// records_tool change DB MS SQL      runs SQL in a transaction that it keeps
//                                   open for MS milliseconds after saying
//                                   "changed"; DB is the file, or with
//                                   QUILORA_TEST_PG set the catalog there
// records_tool readonly DIR JSON     in a mount namespace of its own: a seeded
//                                   database on a file system mounted at DIR,
//                                   remounted read-only; prints what opening
//                                   it says, to a login and to --init-db
//                                   (exit 77 where no namespace can be made)
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "records/core/database.h"
#include "records/core/reportgrid.h"
#include "records/core/schema.h"
#include "tests/records/seed/seed.h"
#include "records/core/scores.h"
#include "records/core/xlsxexport.h"

namespace {

int submit(const QString& file, const QString& id, int n) {
  rec::Settings s;
  s.sqlitePath = file;
  QString err;
  auto db = rec::Database::open(s, {}, &err);
  if (!db) return 2;
  rec::Actor a;
  a.StuID = id;
  a.verified = true;
  for (int i = 0; i < n; ++i) {
    rec::StoredResult r{rec::StoredTest::Ch1, QStringLiteral("2026-01-05 09:%1").arg(i), 50.0 + i % 50, {80.0}};
    const rec::Outcome o = rec::storeResult(*db, a, r);
    if (!o.ok) {
      std::fprintf(stderr, "%s\n", qPrintable(o.message));
      return 1;
    }
  }
  return 0;
}

int xlsx(const QString& out) {
  // IDs of digits, scores, rates with and without decimals, a rate without
  // a value and a class average.
  const char* const rows[][6] = {
      {"", "学号", "姓名", "分数", "几何题证明题", "排列"},
      {"", "", "", "", "", ""},
      {"", "007", "张三", "85", "46.35%", "85%"},
      {"", "2024001", "李四", "63.15", "%", "33.3%"},
      {"平均分", "", "", "74.08", "46.35%", "59.15%"},
  };
  rec::ReportGrid g;
  g.setCols(6);
  for (int c = 3; c < 6; ++c) g.setNumeric(c);
  for (int r = 0; r < 5; ++r) {
    if (r >= g.rows()) g.addItem();
    for (int c = 0; c < 6; ++c) g.setText(r, c, QString::fromUtf8(rows[r][c]));
  }
  const QString err = rec::writeXlsx(g, out, QStringLiteral("学生成绩报表"));
  if (!err.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(err));
  return err.isEmpty() ? 0 : 1;
}

// The SQLite file `target`, or with QUILORA_TEST_PG set the catalog of that
// name on the test cluster, as its administrator.
rec::Settings settingsFor(const QString& target) {
  rec::Settings s;
  if (qEnvironmentVariableIsEmpty("QUILORA_TEST_PG")) {
    s.sqlitePath = target;
  } else {
    s.engine = rec::Engine::PostgreSQL;
    s.host = qEnvironmentVariable("QUILORA_TEST_PG");
    s.port = qEnvironmentVariableIntValue("QUILORA_TEST_PG_PORT");
    s.login = qEnvironmentVariable("QUILORA_TEST_PG_USER");
    s.odbcDriver = qEnvironmentVariable("QUILORA_TEST_PG_ODBC");
    s.catalog = target;
  }
  return s;
}

int seed(const QString& target, const QString& json) {
  const rec::Settings s = settingsFor(target);
  QString err;
  auto db = rec::Database::open(s, {}, &err, rec::Opening::Create);
  if (!db || !rec::migrate(*db).ok) return 2;
  rec::setFastHashingForTests(true);
  err = rectest::loadSeed(*db, json);
  if (!err.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(err));
  return err.isEmpty() ? 0 : 1;
}

int results(const QString& target, const QString& json) {
  QString err;
  auto db = rec::Database::open(settingsFor(target), {}, &err);
  QFile f(json);
  if (!db || !f.open(QIODevice::ReadOnly)) return 2;
  err = rectest::loadResults(*db, QJsonDocument::fromJson(f.readAll()).object().value(u"results").toArray());
  if (!err.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(err));
  return err.isEmpty() ? 0 : 1;
}

int hold(const QString& file, int ms) {
  rec::Settings s;
  s.sqlitePath = file;
  QString err;
  auto db = rec::Database::open(s, {}, &err);
  if (!db || !db->begin(&err)) return 2;
  std::puts("held");
  std::fflush(stdout);
  QThread::msleep(static_cast<unsigned long>(ms));
  db->rollback();
  return 0;
}

int change(const QString& target, int ms, const QString& sql) {
  const rec::Settings s = settingsFor(target);
  QString err;
  auto db = rec::Database::open(s, {}, &err);
  if (!db || !db->begin(&err) || !db->exec(sql, {}, 1).ok) return 2;
  std::puts("changed");
  std::fflush(stdout);
  QThread::msleep(static_cast<unsigned long>(ms));
  return db->commit(&err) ? 0 : 1;
}

bool writeFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// Before any thread starts: a mount namespace (and, for anyone but root, a
// user namespace) with a small file system of its own at `dir`.
bool privateFileSystem(const char* dir) {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS | (uid != 0 ? CLONE_NEWUSER : 0)) != 0) return false;
  if (uid != 0 && !(writeFile("/proc/self/setgroups", "deny") &&
                    writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                    writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
    return false;
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("quilora", dir, "tmpfs", 0, "size=4m") == 0;
}

int readOnly(const QString& dir, const QString& json) {
  rec::Settings s;
  s.sqlitePath = dir + QStringLiteral("/records.sqlite");
  {
    QString err;
    auto db = rec::Database::open(s, {}, &err, rec::Opening::Create);
    if (!db || !rec::migrate(*db).ok) return 2;
    rec::setFastHashingForTests(true);
    if (!rectest::loadSeed(*db, json).isEmpty()) return 2;
  }
  if (mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
  for (rec::Opening how : {rec::Opening::Existing, rec::Opening::Create}) {
    QString err;
    auto db = rec::Database::open(s, {}, &err, how);
    std::printf("%s\t%s\n", how == rec::Opening::Create ? "init-db" : "login", db ? "opened" : qPrintable(err));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "readonly") == 0 && !privateFileSystem(argv[2])) {
    std::fprintf(stderr, "readonly: %s\n", std::strerror(errno));
    return 77;
  }
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 5 && a[1] == QLatin1String("submit")) return submit(a[2], a[3], a[4].toInt());
  if (a.size() == 3 && a[1] == QLatin1String("xlsx")) return xlsx(a[2]);
  if (a.size() == 4 && a[1] == QLatin1String("seed")) return seed(a[2], a[3]);
  if (a.size() == 4 && a[1] == QLatin1String("results")) return results(a[2], a[3]);
  if (a.size() == 4 && a[1] == QLatin1String("hold")) return hold(a[2], a[3].toInt());
  if (a.size() == 5 && a[1] == QLatin1String("change")) return change(a[2], a[3].toInt(), a[4]);
  if (a.size() == 4 && a[1] == QLatin1String("readonly")) return readOnly(a[2], a[3]);
  std::fputs("usage: records_tool submit DBFILE ID N | xlsx OUT | seed DB JSON | results DB JSON | hold DBFILE MS | change DB MS SQL | readonly DIR JSON\n",
             stderr);
  return 2;
}
