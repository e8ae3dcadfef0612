#include "records/core/schema.h"

#include <QSqlField>
#include <QSqlRecord>
#include <vector>

#include "records/core/catalogue.h"
#include "records/core/fields.h"

namespace rec {
namespace {

enum class Type { Id, Text, Password, Level, Number, Key };

struct Column {
  QString name;
  Type type;
};

struct Table {
  QString name;
  std::vector<Column> columns;
  bool userIndex;  // an index on Userid
};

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
  }
  return {};
}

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

QString createIndex(Engine e, const QString& table) {
  const QString index = QStringLiteral("ix_") + table + QStringLiteral("_userid");
  const QString create =
      QStringLiteral("CREATE INDEX ") + index + QStringLiteral(" ON ") + table + QStringLiteral(" (Userid)");
  if (e == Engine::SqlServer)
    return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = '") + index + QStringLiteral("') ") +
           create;
  return QStringLiteral("CREATE INDEX IF NOT EXISTS ") + index + QStringLiteral(" ON ") + table +
         QStringLiteral(" (Userid)");
}

QStringList existingTables(Database& db) {
  QStringList names;
  for (const QString& n : db.handle().tables()) names << n.toLower();
  return names;
}

}  // namespace

QStringList schemaDdl(Engine e) {
  QStringList out;
  for (const Table& t : tables()) out << createTable(e, t);
  return out;
}

Migration migrate(Database& db) {
  Migration m;
  const Engine e = db.engine();
  if (!db.begin(&m.error)) return m;
  const QStringList present = existingTables(db);
  auto fail = [&](const Result& r) {
    db.rollback();
    m.error = r.error;
    m.created.clear();
    m.added.clear();
    return m;
  };
  for (const Table& t : tables()) {
    if (!present.contains(t.name.toLower())) {
      Result r = db.exec(createTable(e, t));
      if (!r.ok) return fail(r);
      m.created << t.name;
    } else {
      const QSqlRecord rec = db.handle().record(t.name);
      for (const Column& c : t.columns) {
        const int i = rec.indexOf(c.name);
        if (i < 0) {
          // A key column cannot be added to a table with rows; such a table is
          // not ours to repair.
          if (c.type == Type::Key) {
            m.dbaNotes << QStringLiteral("表 %1 缺少主键列 %2，需由数据库管理员处理。").arg(t.name, c.name);
            continue;
          }
          const QString add = e == Engine::SqlServer ? QStringLiteral(" ADD ") : QStringLiteral(" ADD COLUMN ");
          Result r = db.exec(QStringLiteral("ALTER TABLE ") + t.name + add + c.name + u' ' + typeName(e, c.type));
          if (!r.ok) return fail(r);
          m.added << t.name + u'.' + c.name;
        } else if (c.type == Type::Password && rec.field(i).length() > 0 && rec.field(i).length() < 255) {
          m.dbaNotes << QStringLiteral("%1.%2 只有 %3 个字符宽，请数据库管理员将其加宽到 255 个字符。")
                            .arg(t.name, c.name)
                            .arg(rec.field(i).length());
        }
      }
    }
    if (t.userIndex) {
      Result r = db.exec(createIndex(e, t.name));
      if (!r.ok) return fail(r);
    }
  }
  {
    // A level-1 administrator without a prefix reaches every student; the
    // row is the administrator's to mend, never changed here.
    const Result level1 = db.query(QStringLiteral("SELECT UserID FROM ") + sqlName(kUserInfo) +
                                   QStringLiteral(" WHERE COALESCE(Ifadmin, 0) = 1 ORDER BY UserID"));
    const Result scopes = db.query(QStringLiteral("SELECT AdminID, IDPrefix FROM ") + sqlName(kAdminScope));
    if (!level1.ok) return fail(level1);
    if (!scopes.ok) return fail(scopes);
    for (const Row& u : level1.rows)
      for (const Row& sc : scopes.rows)
        if (sc.at(0).toString() == u.at(0).toString() && trimmed(sc.at(1).toString()).isEmpty())
          m.dbaNotes << QStringLiteral("一级管理员 %1 没有学号前缀，可以管理所有学生；请在 %2 表中为其设定学号前缀，或取消其管理员身份。")
                            .arg(u.at(0).toString(), sqlName(kAdminScope));
  }
  if (metaValue(db, QStringLiteral("SchemaVersion")).isEmpty()) {
    Result r = setMetaValue(db, QStringLiteral("SchemaVersion"), QString::number(kSchemaVersion));
    if (!r.ok) return fail(r);
  }
  if (!db.commit(&m.error)) {
    m.created.clear();
    m.added.clear();
    return m;
  }
  m.ok = true;
  return m;
}

QString metaValue(Database& db, const QString& key, bool* ok) {
  Result r = db.query(QStringLiteral("SELECT MetaValue FROM ") + sqlName(kMeta) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("MetaKey")),
                      {key});
  if (ok) *ok = r.ok;
  if (!r.ok || r.rows.empty()) return {};
  return r.rows.front().at(0).toString();
}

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
