/*
 * Turns what a database driver reports into a Fault and then into a message the user can act on.
 * engineError gathers the driver's code and the details the Qt drivers leave out, faultOf sorts
 * them by engine, and faultMessage words the result for the database in the settings. fileError
 * fills the same struct when a file could not be made, so both ways end in the same
 * classification. The extra details are read from the live connection or statement, so engineError
 * has to run before another call on it replaces them.
 */
#include "records/core/dberror.h"

#include <dlfcn.h>
#include <sys/statvfs.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <cerrno>

#include "records/core/database.h"

namespace rec {
namespace {

// The libraries the Qt drivers already loaded: asked for what the drivers
// do not pass on, and never loaded by us.
void* loadedLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_NOLOAD); }

// Returns 0 when the library, the symbol or the handle is not to be had. sqliteFault has no case
// for 0, so it then goes by the file system flags alone.
int sqliteErrno(const QSqlDatabase& db) {
  void* lib = loadedLibrary("libsqlite3.so.0");
  if (!lib) return 0;
  auto systemErrno = reinterpret_cast<int (*)(void*)>(dlsym(lib, "sqlite3_system_errno"));
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  if (!systemErrno || !h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return 0;
  // The variant holds the sqlite3 pointer itself, so constData points at that pointer and one
  // dereference yields it. The type name checked above is what makes the cast valid.
  void* handle = *static_cast<void* const*>(h.constData());
  return handle ? systemErrno(handle) : 0;
}

// An ODBC driver's SQLSTATE of a failed statement: still on its handle until
// the next call on it.
QString odbcState(const QSqlQuery* q) {
  void* lib = loadedLibrary("libodbc.so.2");
  if (!lib || !q || !q->result()) return {};
  using GetDiagRec = short (*)(short, void*, short, char*, int*, char*, short, short*);
  auto getDiagRec = reinterpret_cast<GetDiagRec>(dlsym(lib, "SQLGetDiagRec"));
  const QVariant h = q->result()->handle();
  if (!getDiagRec || !h.isValid() || qstrcmp(h.typeName(), "void*") != 0) return {};
  void* statement = *static_cast<void* const*>(h.constData());
  char state[6] = {};
  int native = 0;
  char message[2];
  short length = 0;
  constexpr short kStatementHandle = 3;
  const short r = getDiagRec(kStatementHandle, statement, 1, state, &native, message, sizeof message, &length);
  // SQL_SUCCESS or SQL_SUCCESS_WITH_INFO (the message did not fit).
  return r == 0 || r == 1 ? QString::fromLatin1(state, 5) : QString();
}

Fault sqliteFault(const EngineError& err) {
  bool ok = false;
  const int code = err.code.toInt(&ok);
  if (!ok) return Fault::Other;
  // The low byte of an extended code is its primary code: 778, a failed write, is 3 * 256 + 10 and
  // so counts as 10.
  switch (code & 0xff) {
    case 13:  // SQLITE_FULL
      return Fault::DiskFull;
    case 8:  // SQLITE_READONLY
      return Fault::ReadOnly;
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
      return Fault::Permission;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return Fault::Locked;
    case 26:  // SQLITE_NOTADB
      return Fault::NotRecords;
    case 10:  // SQLITE_IOERR
    case 14:  // SQLITE_CANTOPEN
      break;
    default:
      return Fault::Other;
  }
  // An I/O error or a file that cannot be opened: the system said why, or
  // the file system shows it (a read-only one makes SQLite look for its log
  // in vain).
  switch (err.osErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Fault::DiskFull;
    case EROFS:
      return Fault::ReadOnly;
    case EACCES:
    case EPERM:
      return Fault::Permission;
    default:
      break;
  }
  // Read-only comes first: a read-only file system without free blocks sets both flags, and
  // freeing space there would not help.
  if (err.fileSystemReadOnly) return Fault::ReadOnly;
  if (err.fileSystemFull) return Fault::DiskFull;
  return Fault::Other;
}

Fault postgresFault(const QString& state) {
  if (state == QLatin1String("53100")) return Fault::DiskFull;
  if (state == QLatin1String("25006")) return Fault::ReadOnly;
  if (state == QLatin1String("42501")) return Fault::Permission;
  if (state == QLatin1String("55P03") || state == QLatin1String("40P01")) return Fault::Locked;
  // Whole groups of states count here: 08 and 28 go by their first two characters, and 57P0 takes
  // in 57P01 to 57P03, a server going down or still starting.
  if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("28")) ||
      state == QLatin1String("3D000") || state.startsWith(QLatin1String("57P0")))
    return Fault::Unreachable;
  return Fault::Other;
}

Fault sqlServerFault(const EngineError& err) {
  struct Number {
    int number;
    Fault fault;
  };
  static constexpr Number kNumbers[] = {
      {1101, Fault::DiskFull},   {1105, Fault::DiskFull},   {9002, Fault::DiskFull},   {3906, Fault::ReadOnly},
      {229, Fault::Permission},  {230, Fault::Permission},  {262, Fault::Permission},  {297, Fault::Permission},
      {300, Fault::Permission},  {916, Fault::Permission},  {1222, Fault::Locked},     {1205, Fault::Locked},
      {18456, Fault::Unreachable}, {4060, Fault::Unreachable},
  };
  bool ok = false;
  const int number = err.code.toInt(&ok);
  // The number decides before the SQLSTATE does: 1205, a deadlock, is Locked whatever state came
  // with it. Only a number not in the table falls through to the connection and login classes
  // below.
  for (const Number& n : kNumbers)
    if (ok && n.number == number) return n.fault;
  if (err.sqlState.startsWith(QLatin1String("08")) || err.sqlState.startsWith(QLatin1String("28")))
    return Fault::Unreachable;
  return Fault::Other;
}

}  // namespace

Fault faultOf(Engine e, const EngineError& err) {
  switch (e) {
    case Engine::SQLite:
      return sqliteFault(err);
    case Engine::PostgreSQL:
      // Through ODBC the code is the driver's own number, so the SQLSTATE read from the statement
      // is preferred; without one the code is taken to be the SQLSTATE.
      return postgresFault(err.sqlState.isEmpty() ? err.code : err.sqlState);
    case Engine::SqlServer:
      return sqlServerFault(err);
  }
  return Fault::Other;
}

QString faultMessage(Fault f, const Settings& s) {
  const bool file = s.engine == Engine::SQLite;
  const QString where = databaseLocation(s);
  // A server's database, as the messages of the faults name it.
  const QString server = QStringLiteral("服务器 %1 上的记录数据库 %2").arg(s.host, s.catalog);
  const QString askAdministrator = QStringLiteral("请与数据库管理员联系。");
  switch (f) {
    case Fault::Other:
      return failureMessage();
    case Fault::Missing:
      return QStringLiteral("找不到记录数据库 %1。请用设置窗口或 quilora-records --init-db 创建它。").arg(where);
    case Fault::NotRecords:
      return QStringLiteral("%1 不是记录数据库，请检查设置。").arg(where);
    case Fault::Unreachable:
      return file ? QStringLiteral("无法打开记录数据库 %1。").arg(where)
                  : QStringLiteral("无法连接%1。请检查设置中的数据库、登录名和密码。").arg(where);
    case Fault::DiskFull:
      return file ? QStringLiteral("记录数据库 %1 所在的磁盘已满，无法写入。请腾出磁盘空间后重试。").arg(where)
                  : QStringLiteral("%1 的磁盘空间已满，无法写入。").arg(server) + askAdministrator;
    case Fault::ReadOnly:
      return file ? QStringLiteral("记录数据库 %1 是只读的，无法写入。请检查该文件及其所在的磁盘是否可写。").arg(where)
                  : QStringLiteral("%1 是只读的，无法写入。").arg(server) + askAdministrator;
    case Fault::Permission:
      return file ? QStringLiteral("没有访问记录数据库 %1 的权限。请检查该文件及其目录的权限。").arg(where)
                  : QStringLiteral("登录名 %1 没有访问%2 的权限。").arg(s.login, server) + askAdministrator;
    case Fault::Locked:
      return (file ? QStringLiteral("记录数据库 %1").arg(where) : server) +
             QStringLiteral(" 正被其他程序占用，请稍后重试。");
  }
  return failureMessage();
}

// Code 14 makes sqliteFault look at the errno first and then at the flags. For /data/rec/a.db with
// only /data there, the walk upwards ends at /data; it also stops at the root, whose parent is
// itself.
EngineError fileError(int osErrno, const QString& path) {
  EngineError out;
  out.code = QStringLiteral("14");  // SQLITE_CANTOPEN
  out.osErrno = osErrno;
  // The file's own file system, or that of the nearest directory there is.
  QString at = path;
  while (!QFileInfo::exists(at) && QFileInfo(at).absolutePath() != at) at = QFileInfo(at).absolutePath();
  struct statvfs fs {};
  if (statvfs(QFile::encodeName(at).constData(), &fs) == 0) {
    out.fileSystemReadOnly = (fs.f_flag & ST_RDONLY) != 0;
    // A file system that reports no blocks at all, as virtual ones do, does not count as full. If
    // statvfs fails, both flags stay false.
    out.fileSystemFull = fs.f_bavail == 0 && fs.f_blocks > 0;
  }
  return out;
}

EngineError engineError(const QSqlDatabase& db, const QSqlError& e, const QSqlQuery* q, const Settings& s) {
  EngineError out;
  if (s.engine == Engine::SQLite) {
    out = fileError(sqliteErrno(db), databaseLocation(s));
  } else if (db.driverName() == QLatin1String("QODBC")) {
    out.sqlState = odbcState(q);
  }
  // Replaces the 14 that fileError set, so a code 5 is still Locked and the file system flags
  // matter only for codes 10 and 14.
  out.code = e.nativeErrorCode();
  return out;
}

}  // namespace rec
