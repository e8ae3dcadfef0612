#include "records/core/database.h"

#include "records/core/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QtGlobal>
#include <atomic>

namespace rec {
namespace {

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

std::unique_ptr<Database> Database::open(const Settings& s, const QString& password, QString* error, Opening how) {
  static const char* drivers[] = {"QSQLITE", "QPSQL", "QODBC"};
  const QString where = databaseLocation(s);
  auto refuse = [error](const QString& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (s.engine == Engine::SQLite) {
    if (how == Opening::Create) {
      QDir().mkpath(QFileInfo(where).absolutePath());
      // It holds password hashes: a new file is the owner's alone.
      if (!QFileInfo::exists(where)) {
        QFile f(where);
        if (f.open(QIODevice::WriteOnly)) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      }
    } else if (!QFileInfo(where).isFile()) {
      return refuse(QStringLiteral("找不到记录数据库 %1。请用设置窗口或 quilora-records --init-db 创建它。").arg(where));
    }
  }
  const QString name = uniqueName();
  std::unique_ptr<Database> d(new Database(s.engine, name));
  bool opened = false, records = how == Opening::Create;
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
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_URI"));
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
    if (!opened) logFailure(db.lastError());
    // A file of anything else, or an empty catalog, is not ours to fill.
    for (const QString& t : opened && !records ? db.tables() : QStringList())
      records = records || t.compare(sqlName(kUserInfo), Qt::CaseInsensitive) == 0;
  }
  if (!opened) {
    if (s.engine == Engine::SQLite) return refuse(QStringLiteral("无法打开记录数据库 %1。").arg(where));
    return refuse(QStringLiteral("无法连接%1。请检查设置中的数据库、登录名和密码。").arg(where));
  }
  if (!records) return refuse(QStringLiteral("%1 不是记录数据库，请检查设置。").arg(where));
  if (s.engine == Engine::SQLite) {
    // Several program instances may write one file: readers never block the
    // writer, and a busy file is waited for rather than failed.
    if (!d->query(QStringLiteral("PRAGMA journal_mode=WAL")).ok) return refuse(failureMessage());
  }
  return d;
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

Result Database::run(const QString& sql, const std::vector<QVariant>& params, bool select) {
  Result r;
  if (failAt_ > 0 && --failAt_ == 0) {
    r.error = failureMessage();
    return r;
  }
  QSqlQuery q(handle());
  q.setForwardOnly(true);
  // Statements without values run as they are: some servers prepare only
  // queries and writes, not definitions.
  const bool prepared = !params.empty();
  if (prepared && !q.prepare(sql)) {
    logFailure(q.lastError());
    r.error = failureMessage();
    return r;
  }
  for (const QVariant& p : params) q.addBindValue(p);
  if (!(prepared ? q.exec() : q.exec(sql))) {
    logFailure(q.lastError());
    r.error = failureMessage();
    return r;
  }
  if (select && q.isSelect()) {
    const int n = q.record().count();
    while (q.next()) {
      Row row(n);
      for (int i = 0; i < n; ++i) row[i] = q.value(i);
      r.rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) {
      logFailure(q.lastError());
      r.error = failureMessage();
      r.rows.clear();
      return r;
    }
  }
  r.affected = q.numRowsAffected();
  r.ok = true;
  return r;
}

Result Database::query(const QString& sql, const std::vector<QVariant>& params) { return run(sql, params, true); }

Result Database::exec(const QString& sql, const std::vector<QVariant>& params, qint64 expected) {
  Result r = run(sql, params, false);
  if (r.ok && expected >= 0 && r.affected != expected) {
    r.ok = false;
    r.error = failureMessage();
  }
  return r;
}

namespace {
bool plain(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  logFailure(q.lastError());
  return false;
}
}  // namespace

bool Database::begin(QString* error, bool write) {
  const QString sqlite = write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
  bool ok = engine_ == Engine::SQLite ? plain(handle(), sqlite) : handle().transaction();
  if (!ok && error) *error = failureMessage();
  return ok;
}

bool Database::commit(QString* error) {
  bool ok = engine_ == Engine::SQLite ? plain(handle(), QStringLiteral("COMMIT")) : handle().commit();
  if (!ok) {
    rollback();
    if (error) *error = failureMessage();
  }
  return ok;
}

void Database::rollback() {
  if (engine_ == Engine::SQLite) {
    plain(handle(), QStringLiteral("ROLLBACK"));
  } else {
    handle().rollback();
  }
}

}  // namespace rec
