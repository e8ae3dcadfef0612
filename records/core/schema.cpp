/*
 * Compares the tables, columns and indexes a database has with the list in tables() and adds what
 * is missing. migrate() drives it: plan() reads the catalog and collects statements, and
 * writePlan() runs them in one transaction, after a second plan() inside that transaction. On a
 * server the plan also covers the functions of the student login, made again when their version in
 * the meta table differs. Afterwards rowsToMend() looks for account data that a person must
 * correct. metaValue() and setMetaValue() serve both the migration and outside callers.
 */
#include "records/core/schema.h"

#include <QSqlField>
#include <QSqlRecord>
#include <vector>

#include "records/core/access.h"
#include "records/core/catalogue.h"
#include "records/core/fields.h"

namespace rec {
namespace {

enum class Type { Id, Text, Password, Level, Number, Key, LongText };

struct Column {
  QString name;
  Type type;
};

struct Table {
  QString name;
  std::vector<Column> columns;
  bool userIndex;  // an index on Userid
};

// The text includes constraints, since it serves both CREATE TABLE and ALTER TABLE. The DEFAULT 0
// of a level is what allows this NOT NULL column to be added to a table that already has rows.
QString typeName(Engine e, Type t) {
  switch (t) {
    case Type::Id:
      return QStringLiteral("VARCHAR(%1)").arg(kIdWidth);
    case Type::Text:
      return QStringLiteral("VARCHAR(%1)").arg(kTextWidth);
    case Type::Password:
      return QStringLiteral("VARCHAR(255)");
    case Type::Level:
      return QStringLiteral("SMALLINT NOT NULL DEFAULT 0");
    case Type::Number:
      return e == Engine::SqlServer ? QStringLiteral("FLOAT") : QStringLiteral("DOUBLE PRECISION");
    case Type::Key:
      return QStringLiteral("VARCHAR(%1) NOT NULL PRIMARY KEY").arg(kIdWidth);
    case Type::LongText:
      return e == Engine::SqlServer ? QStringLiteral("NVARCHAR(MAX)") : QStringLiteral("TEXT");
  }
  return {};
}

// The single definition of the schema: plan(), schemaDdl() and schemaTable() all work from it, and
// its order is the order of creation. A new column entered here is therefore added to existing
// databases by the next migration.
std::vector<Table> tables() {
  std::vector<Table> t;
  t.push_back({sqlName(kUserInfo),
               {{QStringLiteral("UserID"), Type::Key},
                {QStringLiteral("UserName"), Type::Text},
                {QStringLiteral("Pwd"), Type::Password},
                {QStringLiteral("Department"), Type::Text},
                {QStringLiteral("Class"), Type::Text},
                {QStringLiteral("Ifadmin"), Type::Level}},
               false});
  t.push_back({sqlName(kExamScore), {{QStringLiteral("Userid"), Type::Id}}, true});
  for (const ResultTable& r : resultTables()) {
    Table x{sqlName(r.name),
            {{QStringLiteral("Userid"), Type::Id},
             {QStringLiteral("Testid"), Type::Text},
             {QStringLiteral("Score"), Type::Number}},
            true};
    for (const PointColumn& p : r.points) x.columns.push_back({sqlName(p.field), Type::Number});
    t.push_back(std::move(x));
  }
  t.push_back({sqlName(kPapers),
               {{QStringLiteral("Userid"), Type::Id},
                {QStringLiteral("TestTable"), Type::Id},
                {QStringLiteral("Testid"), Type::Text},
                {QStringLiteral("Seed"), Type::Id},
                {QStringLiteral("Answers"), Type::LongText}},
               true});
  // MetaValue takes the Password type for its width of 255, so plan() also reports it when an
  // existing column is narrower.
  t.push_back(
      {sqlName(kMeta), {{QStringLiteral("MetaKey"), Type::Key}, {QStringLiteral("MetaValue"), Type::Password}}, false});
  t.push_back(
      {sqlName(kAdminScope), {{QStringLiteral("AdminID"), Type::Key}, {QStringLiteral("IDPrefix"), Type::Id}}, false});
  return t;
}

QString createTable(Engine e, const Table& t) {
  QStringList cols;
  for (const Column& c : t.columns) cols << c.name + u' ' + typeName(e, c.type);
  return QStringLiteral("CREATE TABLE ") + t.name + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
}

// plan() looks for an index by this name alone. Another name here would make it create a second
// index on tables that have one.
QString indexName(const QString& table) { return QStringLiteral("ix_") + table + QStringLiteral("_userid"); }

QString createIndex(const QString& table) {
  return QStringLiteral("CREATE INDEX ") + indexName(table) + QStringLiteral(" ON ") + table +
         QStringLiteral(" (Userid)");
}

// In lower case, because engines differ in the letter case they report; plan() lowers its own
// names before comparing.
QStringList existingTables(Database& db) {
  QStringList names;
  for (const QString& n : db.handle().tables()) names << n.toLower();
  return names;
}

Result existingIndexes(Database& db) {
  switch (db.engine()) {
    case Engine::SQLite:
      return db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    case Engine::PostgreSQL:
      return db.query(QStringLiteral("SELECT indexname FROM pg_catalog.pg_indexes WHERE schemaname = current_schema()"));
    case Engine::SqlServer:
      // SQL Server lists a table without a clustered index as a row with a NULL name, which is
      // left out here.
      return db.query(QStringLiteral("SELECT name FROM sys.indexes WHERE name IS NOT NULL"));
  }
  return {};
}

// What the schema lacks, read from the catalog without writing anything.
struct Plan {
  // Stays false until plan() has read everything, so each early return counts as a failure.
  bool ok = false;
  QString error;
  QStringList statements;
  QStringList created, added, dbaNotes;
  bool version = false;  // the schema version is to be written
  // A server's functions of the student login, to be made (again), and
  // PostgreSQL's pgcrypto, which they need, to be made first.
  QStringList access;
  bool crypto = false;
  // Notes for the database administrator do not count: a database that has only those is not
  // opened for writing.
  bool work() const { return !statements.isEmpty() || version || !access.isEmpty(); }
};

// The functions a server's student login runs, when the meta table names
// another version of them (or none).
bool planAccess(Database& db, Plan& p) {
  if (db.engine() == Engine::SQLite) return true;
  bool ok = true;
  // The meta table is not queried when this plan is still to create it. The query would fail, and
  // on PostgreSQL a failed statement also spoils the transaction in which the second plan runs.
  const bool current = !p.created.contains(sqlName(kMeta)) &&
                       metaValue(db, QStringLiteral("AccessVersion"), &ok) == QString::number(kAccessVersion);
  if (!ok) return false;
  if (current) return true;
  QString schema, crypto;
  if (db.engine() == Engine::PostgreSQL) {
    const Result r = db.query(QStringLiteral(
        "SELECT quote_ident(current_schema()), (SELECT quote_ident(n.nspname) FROM pg_catalog.pg_extension e "
        "JOIN pg_catalog.pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pgcrypto')"));
    if (!r.ok || r.rows.empty()) return false;
    schema = r.rows[0].at(0).toString();
    // NULL, and so empty, when pgcrypto is not installed.
    crypto = r.rows[0].at(1).toString();
    // A new extension goes into the first schema of the path: the tables'.
    p.crypto = crypto.isEmpty();
    if (p.crypto) crypto = schema;
  }
  p.access = accessDdl(db.engine(), schema, crypto);
  return true;
}

// Writes nothing, so it can run outside a transaction first and again inside one. Each run starts
// from an empty Plan and reads the catalog afresh.
Plan plan(Database& db) {
  Plan p;
  const Engine e = db.engine();
  const QStringList present = existingTables(db);
  const Result indexes = existingIndexes(db);
  if (!indexes.ok) {
    p.error = indexes.error;
    return p;
  }
  QStringList indexNames;
  for (const Row& row : indexes.rows) indexNames << row.at(0).toString().toLower();
  for (const Table& t : tables()) {
    if (!present.contains(t.name.toLower())) {
      p.statements << createTable(e, t);
      p.created << t.name;
    } else {
      const QSqlRecord rec = db.handle().record(t.name);
      for (const Column& c : t.columns) {
        const int i = rec.indexOf(c.name);
        if (i < 0) {
          // A key column cannot be added to a table with rows; such a table is
          // not ours to repair.
          if (c.type == Type::Key) {
            p.dbaNotes << QStringLiteral("表 %1 缺少主键列 %2，需由数据库管理员处理。").arg(t.name, c.name);
            continue;
          }
          // SQL Server's ALTER TABLE takes ADD without the word COLUMN.
          const QString add = e == Engine::SqlServer ? QStringLiteral(" ADD ") : QStringLiteral(" ADD COLUMN ");
          p.statements << QStringLiteral("ALTER TABLE ") + t.name + add + c.name + u' ' + typeName(e, c.type);
          p.added << t.name + u'.' + c.name;
        } else if (c.type == Type::Password && rec.field(i).length() > 0 && rec.field(i).length() < 255) {
          // A width of 50 is reported, 255 is not. Qt gives -1 when the driver does not know the
          // length, and that is passed over as well.
          p.dbaNotes << QStringLiteral("%1.%2 只有 %3 个字符宽，请数据库管理员将其加宽到 255 个字符。")
                            .arg(t.name, c.name)
                            .arg(rec.field(i).length());
        }
      }
    }
    // Comes after the table's own statements, because the Userid column may only be created or
    // added by them.
    if (t.userIndex && !indexNames.contains(indexName(t.name).toLower())) p.statements << createIndex(t.name);
  }
  bool ok = true;
  // A meta table about to be created has no version yet and is not queried; ok then keeps its
  // initial true.
  p.version = p.created.contains(sqlName(kMeta)) || metaValue(db, QStringLiteral("SchemaVersion"), &ok).isEmpty();
  // planAccess() reads p.created, so it has to follow the loop over the tables.
  if (!ok || !planAccess(db, p)) {
    p.error = failureMessage();
    return p;
  }
  p.ok = true;
  return p;
}

// Rows the administrator has to mend, reported and never changed here.
QStringList rowsToMend(Database& db, QString* error) {
  QStringList notes;
  // A level-1 administrator without a prefix reaches every student.
  const Result level1 = db.query(QStringLiteral("SELECT UserID FROM ") + sqlName(kUserInfo) +
                                 QStringLiteral(" WHERE COALESCE(Ifadmin, 0) = 1 ORDER BY UserID"));
  const Result scopes = db.query(QStringLiteral("SELECT AdminID, IDPrefix FROM ") + sqlName(kAdminScope));
  bool ok = false;
  const QString rootId = metaValue(db, QStringLiteral("RootUserID"), &ok);
  // COUNT(*) returns one row even when nothing matches, so once the query has succeeded its first
  // row can be read without a test.
  const Result root = db.query(QStringLiteral("SELECT COUNT(*) FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                                   db.eq(QStringLiteral("UserID")),
                               {rootId});
  for (const Result* r : {&level1, &scopes, &root})
    if (!r->ok) {
      *error = r->error;
      return {};
    }
  // metaValue() reports failure only through this flag, so it is tested apart from the three
  // results.
  if (!ok) {
    *error = failureMessage();
    return {};
  }
  // Matched here and not by a join, so the IDs compare exactly, letter case included, whatever the
  // server's collation.
  for (const Row& u : level1.rows)
    for (const Row& sc : scopes.rows)
      if (sc.at(0).toString() == u.at(0).toString() && trimmed(sc.at(1).toString()).isEmpty())
        notes << QStringLiteral("一级管理员 %1 没有学号前缀，可以管理所有学生；请在 %2 表中为其设定学号前缀，或取消其管理员身份。")
                     .arg(u.at(0).toString(), sqlName(kAdminScope));
  // Whoever took the ID of a root account that is gone would be root.
  if (!rootId.isEmpty() && root.rows.at(0).at(0).toLongLong() == 0)
    notes << QStringLiteral("%1 表指定的根帐户 %2 在 %3 表中不存在，没有人能以根帐户管理用户；请恢复该用户，或在 %1 表中指定现有的根帐户。")
                 .arg(sqlName(kMeta), rootId, sqlName(kUserInfo));
  return notes;
}

QString cryptoMissing(Database& db) {
  return QStringLiteral("%1 中没有 pgcrypto 扩展，登录名也不能建立它：请数据库管理员在其中执行 CREATE EXTENSION pgcrypto;")
      .arg(databaseLocation(db.settings()));
}

// What a plan adds, in its order, inside the migration's transaction; the
// first failure.
Result writePlan(Database& db, const Plan& p) {
  // Starts as a success, so that a plan with nothing to write returns ok.
  Result r{true, {}, Fault::Other, {}, -1};
  for (const QString& sql : p.statements)
    if (r = db.exec(sql); !r.ok) return r;
  if (p.crypto) {
    r = db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgcrypto"));
    // Only these two faults are explained as a missing extension; any other keeps the database's
    // own message.
    if (!r.ok && (r.fault == Fault::Other || r.fault == Fault::Permission)) r.error = cryptoMissing(db);
    if (!r.ok) return r;
  }
  for (const QString& sql : p.access)
    if (r = db.exec(sql); !r.ok) return r;
  // Recorded only after every function was made, and in the same transaction. A failure in between
  // leaves the old version, so the next migration tries again.
  if (!p.access.isEmpty() &&
      !(r = setMetaValue(db, QStringLiteral("AccessVersion"), QString::number(kAccessVersion))).ok)
    return r;
  if (p.version) r = setMetaValue(db, QStringLiteral("SchemaVersion"), QString::number(kSchemaVersion));
  return r;
}

}  // namespace

bool schemaTable(const QString& name) {
  for (const Table& t : tables())
    if (name.compare(t.name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Tables only: the indexes and the functions of the student login are not included.
QStringList schemaDdl(Engine e) {
  QStringList out;
  for (const Table& t : tables()) out << createTable(e, t);
  return out;
}

Migration migrate(Database& db) {
  Migration m;
  // A complete schema is only read: a teacher's login never waits to write.
  Plan p = plan(db);
  if (!p.ok) {
    m.error = p.error;
    return m;
  }
  if (p.work()) {
    // When this fails, begin() has put the message in m.error and m.ok is still false.
    if (!db.begin(&m.error)) return m;
    // Read again now that nobody else writes.
    p = plan(db);
    // The second plan may be smaller than the first. If another program created the tables in the
    // meantime, it finds them present, and m.created below lists only what this run made.
    if (!p.ok) {
      db.rollback();
      m.error = p.error;
      return m;
    }
    if (const Result r = writePlan(db, p); !r.ok) {
      db.rollback();
      m.error = r.error;
      return m;
    }
    if (!db.commit(&m.error)) return m;
  }
  m.created = p.created;
  m.added = p.added;
  QString err;
  m.dbaNotes = p.dbaNotes + rowsToMend(db, &err);
  // Anything committed above stays in the database, but a failed migration reports no additions.
  // The next run finds them present and does not list them either.
  if (!err.isEmpty()) {
    m.error = err;
    m.created.clear();
    m.added.clear();
    return m;
  }
  m.ok = true;
  return m;
}

// A missing key and a failed query both return an empty string; only `ok` tells them apart.
QString metaValue(Database& db, const QString& key, bool* ok) {
  Result r = db.query(QStringLiteral("SELECT MetaValue FROM ") + sqlName(kMeta) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("MetaKey")),
                      {key});
  if (ok) *ok = r.ok;
  if (!r.ok || r.rows.empty()) return {};
  return r.rows.front().at(0).toString();
}

// Updates first and inserts when no row was changed. On a new database the UPDATE for
// SchemaVersion affects 0 rows and the INSERT adds it; on later calls the UPDATE affects 1 and is
// enough. MetaKey is the primary key, so there is at most one row to change.
Result setMetaValue(Database& db, const QString& key, const QString& value) {
  Result r = db.exec(QStringLiteral("UPDATE ") + sqlName(kMeta) + QStringLiteral(" SET MetaValue = ? WHERE ") +
                         db.eq(QStringLiteral("MetaKey")),
                     {value, key});
  if (!r.ok || r.affected == 1) return r;
  return db.exec(
      QStringLiteral("INSERT INTO ") + sqlName(kMeta) + QStringLiteral(" (MetaKey, MetaValue) VALUES (?, ?)"),
      {key, value}, 1);
}

}  // namespace rec
