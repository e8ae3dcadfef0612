#include "records/core/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QtGlobal>
#include <atomic>
#include <cerrno>

#include "records/core/catalogue.h"
#include "records/core/schema.h"

namespace rec {
namespace {

// How long a write waits for another program's, on every engine.
constexpr int kLockWaitMs = 10000;

QString uniqueName() {
  static std::atomic<int> n{0};
  return QStringLiteral("quilora-records-%1").arg(++n);
}

// A value that could end its key or start another is braced, a closing
// brace doubled; others stay bare, as some drivers take braces literally.
QString odbcValue(const QString& v) {
  const bool plain = !v.contains(u';') && !v.contains(u'{') && !v.contains(u'}') && !v.contains(u'=') &&
                     v.trimmed() == v;
  if (plain) return v;
  QString out = v;
  out.replace(u'}', QStringLiteral("}}"));
  return u'{' + out + u'}';
}

// Driver texts go to the log for whoever maintains the database; bound
// values never appear in them.
void logFailure(const QSqlError& e) { qWarning("records database: %s", qPrintable(e.text())); }

}  // namespace

QString failureMessage() { return QStringLiteral("数据库操作失败，请稍后重试或与管理员联系。"); }

QString sqlServerConnectionString(const Settings& s, const QString& password) {
  QString c = QStringLiteral("DRIVER={FreeTDS};SERVER=") + odbcValue(s.host);
  c += QStringLiteral(";PORT=") + QString::number(s.port > 0 ? s.port : 1433);
  c += QStringLiteral(";DATABASE=") + odbcValue(s.catalog);
  c += QStringLiteral(";UID=") + odbcValue(s.login);
  c += QStringLiteral(";PWD=") + odbcValue(password);
  c += QStringLiteral(";TDS_Version=7.4;ClientCharset=UTF-8;");
  return c;
}

QString postgresOdbcConnectionString(const Settings& s, const QString& password) {
  QString c = QStringLiteral("DRIVER={") + s.odbcDriver + QStringLiteral("};SERVER=") + odbcValue(s.host);
  c += QStringLiteral(";PORT=") + QString::number(s.port > 0 ? s.port : 5432);
  c += QStringLiteral(";DATABASE=") + odbcValue(s.catalog);
  c += QStringLiteral(";UID=") + odbcValue(s.login);
  c += QStringLiteral(";PWD=") + odbcValue(password) + u';';
  return c;
}

QString databaseLocation(const Settings& s) {
  if (s.engine == Engine::SQLite) return s.sqlitePath.isEmpty() ? defaultSqlitePath() : s.sqlitePath;
  return QStringLiteral("服务器 %1 上的数据库 %2").arg(s.host, s.catalog);
}

namespace {

QString foreignMessage(const QString& where, const QString& table) {
  return QStringLiteral("%1 中已有不属于记录数据库的表 %2，不能在其中创建记录数据库。请换一个新文件或空数据库。")
      .arg(where, table);
}

// The SQLite file as it lies before anything is opened: there, missing, or
// beyond what this user may look at. Create makes a new one (and its
// directory), private to its owner.
Fault prepareFile(const QString& path, Opening how) {
  const QByteArray file = QFile::encodeName(path);
  struct stat st {};
  if (::stat(file.constData(), &st) == 0) {
    if (S_ISREG(st.st_mode)) return Fault::Other;
    return how != Opening::Create ? Fault::Missing : Fault::Unreachable;
  }
  if (how != Opening::Create) return errno == EACCES ? Fault::Permission : Fault::Missing;
  int made = -1;
  if (QDir().mkpath(QFileInfo(path).absolutePath())) {
    // It holds password hashes: a new file is the owner's alone.
    made = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  const int why = errno;
  if (made >= 0) {
    ::close(made);
    return Fault::Other;
  }
  const Fault f = faultOf(Engine::SQLite, fileError(why, path));
  return f == Fault::Other ? Fault::Unreachable : f;
}

}  // namespace

std::unique_ptr<Database> Database::open(const Settings& s, const QString& password, QString* error, Opening how) {
  static const char* drivers[] = {"QSQLITE", "QPSQL", "QODBC"};
  const QString where = databaseLocation(s);
  auto refuse = [error](const QString& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (s.engine == Engine::SQLite) {
    const Fault f = prepareFile(where, how);
    if (f != Fault::Other) return refuse(faultMessage(f, s));
  }
  const QString name = uniqueName();
  std::unique_ptr<Database> d(new Database(s, name));
  bool opened = false;
  {
    const bool pgOdbc = s.engine == Engine::PostgreSQL && !s.odbcDriver.isEmpty();
    QSqlDatabase db = QSqlDatabase::addDatabase(
        pgOdbc ? QStringLiteral("QODBC") : QLatin1String(drivers[static_cast<int>(s.engine)]), name);
    const QString pwd = password.isEmpty() ? s.password : password;
    switch (s.engine) {
      case Engine::SQLite:
        // Opened read-write but never created: a file deleted since the
        // check above stays missing rather than coming back empty.
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(where).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(kLockWaitMs));
        break;
      case Engine::PostgreSQL:
        if (pgOdbc) {
          db.setDatabaseName(postgresOdbcConnectionString(s, pwd));
          db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
          break;
        }
        db.setHostName(s.host);
        if (s.port > 0) db.setPort(s.port);
        db.setDatabaseName(s.catalog);
        db.setUserName(s.login);
        db.setPassword(pwd);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        break;
      case Engine::SqlServer:
        db.setDatabaseName(sqlServerConnectionString(s, pwd));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
        break;
    }
    opened = db.isValid() && db.open();
    if (!opened) {
      logFailure(db.lastError());
      const Fault f = s.engine == Engine::SQLite ? faultOf(s.engine, engineError(db, db.lastError(), nullptr, s))
                                                 : Fault::Other;
      return refuse(faultMessage(f == Fault::Other ? Fault::Unreachable : f, s));
    }
  }
  // A server waits for a row another holds as long as SQLite waits for its
  // file, then says it was locked.
  const QString lockWait = s.engine == Engine::PostgreSQL ? QStringLiteral("SET lock_timeout = %1").arg(kLockWaitMs)
                           : s.engine == Engine::SqlServer ? QStringLiteral("SET LOCK_TIMEOUT %1").arg(kLockWaitMs)
                                                           : QString();
  if (!lockWait.isEmpty()) {
    if (const Result r = d->control(lockWait); !r.ok) return refuse(r.error);
  }
  if (how == Opening::Student && s.engine != Engine::SQLite) {
    const Result version = d->query(s.engine == Engine::PostgreSQL
                                        ? QStringLiteral("SELECT quilora_schema_version()")
                                        : QStringLiteral("EXEC dbo.quilora_schema_version"));
    // A catalog without the function, or with a login that may not run it.
    if (!version.ok)
      return refuse(version.fault == Fault::Other
                        ? QStringLiteral("%1 中没有学生程序可用的记录函数，请数据库管理员运行 quilora-records --init-db。")
                              .arg(databaseLocation(s))
                        : version.error);
    if (version.rows.empty() || version.rows.front().at(0).isNull()) return refuse(faultMessage(Fault::NotRecords, s));
    return d;
  }
  // Nothing is written before the database is known to be ours.
  const Result tables = d->tableNames();
  if (!tables.ok) return refuse(tables.error);
  bool meta = false;
  for (const Row& row : tables.rows) {
    const QString table = row.at(0).toString();
    meta = meta || table.compare(sqlName(kMeta), Qt::CaseInsensitive) == 0;
    // A database holding any other table is not ours to fill.
    if (how == Opening::Create && !table.startsWith(QLatin1String("sqlite_")) && !schemaTable(table))
      return refuse(foreignMessage(where, table));
  }
  if (how != Opening::Create) {
    // A records database is one that --init-db or the settings window made:
    // its meta table names the schema's version.
    const Result version =
        meta ? d->query(QStringLiteral("SELECT MetaValue FROM ") + sqlName(kMeta) + QStringLiteral(" WHERE ") +
                            d->eq(QStringLiteral("MetaKey")),
                        {QStringLiteral("SchemaVersion")})
             : Result{true, {}, Fault::Other, {}, -1};
    if (!version.ok) return refuse(version.error);
    if (version.rows.empty()) return refuse(faultMessage(Fault::NotRecords, s));
  }
  if (s.engine == Engine::SQLite) {
    // Several program instances may write one file: readers never block the
    // writer, and a busy file is waited for rather than failed.
    if (const Result r = d->query(QStringLiteral("PRAGMA journal_mode=WAL")); !r.ok) return refuse(r.error);
  }
  return d;
}

Result Database::tableNames() {
  switch (engine_) {
    case Engine::SQLite:
      return query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    case Engine::PostgreSQL:
      // Every schema but the server's own: a table the login may not read
      // is still there.
      return query(QStringLiteral(
          "SELECT CASE WHEN schemaname = 'public' THEN tablename ELSE schemaname || '.' || tablename END AS t "
          "FROM pg_catalog.pg_tables WHERE schemaname NOT IN ('pg_catalog', 'information_schema') ORDER BY t"));
    case Engine::SqlServer:
      return query(QStringLiteral("SELECT CASE WHEN SCHEMA_NAME(schema_id) = 'dbo' THEN name "
                                  "ELSE SCHEMA_NAME(schema_id) + '.' + name END AS t FROM sys.tables ORDER BY t"));
  }
  return failure(Fault::Other);
}

Database::~Database() {
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

QString Database::eq(const QString& column) const {
  return column + (engine_ == Engine::SqlServer ? QStringLiteral(" = ? COLLATE Latin1_General_100_BIN2")
                                                : QStringLiteral(" = ?"));
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(name_, false); }

Result Database::failure(Fault f) const {
  Result r;
  r.fault = f;
  r.error = faultMessage(f, settings_);
  return r;
}

Result Database::failure(const QSqlError& e, const QSqlQuery* q) const {
  logFailure(e);
  return failure(faultOf(engine_, engineError(handle(), e, q, settings_)));
}

Result Database::run(const QString& sql, const std::vector<QVariant>& params, bool select) {
  if (failAt_ > 0 && --failAt_ == 0) return failure(Fault::Other);
  if (!select && !failWrites_.isEmpty()) {
    EngineError e;
    e.code = failWrites_;
    return failure(faultOf(engine_, e));
  }
  Result r;
  QSqlQuery q(handle());
  q.setForwardOnly(true);
  // Statements without values run as they are: some servers prepare only
  // queries and writes, not definitions.
  const bool prepared = !params.empty();
  if (prepared && !q.prepare(sql)) return failure(q.lastError(), &q);
  for (const QVariant& p : params) q.addBindValue(p);
  if (!(prepared ? q.exec() : q.exec(sql))) return failure(q.lastError(), &q);
  if (select && q.isSelect()) {
    const int n = q.record().count();
    while (q.next()) {
      Row row(n);
      for (int i = 0; i < n; ++i) row[i] = q.value(i);
      r.rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) return failure(q.lastError(), &q);
  }
  r.affected = q.numRowsAffected();
  r.ok = true;
  return r;
}

Result Database::query(const QString& sql, const std::vector<QVariant>& params) { return run(sql, params, true); }

Result Database::exec(const QString& sql, const std::vector<QVariant>& params, qint64 expected) {
  Result r = run(sql, params, false);
  if (r.ok && expected >= 0 && r.affected != expected) return failure(Fault::Other);
  return r;
}

Result Database::control(const QString& sql) {
  QSqlQuery q(handle());
  if (!q.exec(sql)) return failure(q.lastError(), &q);
  Result r;
  r.ok = true;
  return r;
}

bool Database::beginWrite(QString* error) {
  auto say = [error](const Result& r) {
    if (!r.ok && error) *error = r.error;
    return r.ok;
  };
  if (!waitNotice_) return say(control(QStringLiteral("BEGIN IMMEDIATE")));
  // A write that finds the file taken says so before it waits the rest.
  constexpr int kQuietMs = 300;
  const QString timeout = QStringLiteral("PRAGMA busy_timeout = %1");
  control(timeout.arg(kQuietMs));
  Result r = control(QStringLiteral("BEGIN IMMEDIATE"));
  if (!r.ok && r.fault == Fault::Locked) {
    control(timeout.arg(kLockWaitMs - kQuietMs));
    waitNotice_(true);
    r = control(QStringLiteral("BEGIN IMMEDIATE"));
    waitNotice_(false);
  }
  control(timeout.arg(kLockWaitMs));
  return say(r);
}

bool Database::begin(QString* error, bool write) {
  if (engine_ == Engine::SQLite) {
    if (write) return beginWrite(error);
    const Result r = control(QStringLiteral("BEGIN"));
    if (!r.ok && error) *error = r.error;
    return r.ok;
  }
  if (handle().transaction()) return true;
  const Result r = failure(handle().lastError(), nullptr);
  if (error) *error = r.error;
  return false;
}

bool Database::commit(QString* error) {
  Result r;
  if (engine_ == Engine::SQLite) {
    r = control(QStringLiteral("COMMIT"));
  } else if (handle().commit()) {
    r.ok = true;
  } else {
    r = failure(handle().lastError(), nullptr);
  }
  if (!r.ok) {
    rollback();
    if (error) *error = r.error;
  }
  return r.ok;
}

void Database::rollback() {
  if (engine_ == Engine::SQLite) {
    control(QStringLiteral("ROLLBACK"));
  } else {
    handle().rollback();
  }
}

}  // namespace rec
