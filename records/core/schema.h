#pragma once
// The records schema and its migration. Migration only adds: missing tables,
// missing columns, the indexes on Userid and this program's own two tables
// (quilora_meta: schema version, root and super administrator by user ID;
// admin_scope: the ID prefix an administrator may reach). It never drops or
// narrows; what only a database administrator may do is reported instead.
#include <QString>
#include <QStringList>

#include "records/core/database.h"

namespace rec {

inline constexpr int kSchemaVersion = 1;

struct Migration {
  bool ok = false;
  QString error;
  QStringList created;   // tables
  QStringList added;     // "table.column"
  QStringList dbaNotes;  // what must be done by hand
};

// The CREATE TABLE statements of the schema for an engine, in catalogue order.
QStringList schemaDdl(Engine e);

Migration migrate(Database& db);

// Whether a table of that name (in any letter case) belongs to the schema.
bool schemaTable(const QString& name);

// The meta table's values ("RootUserID", "SuperAdminID", "SchemaVersion").
QString metaValue(Database& db, const QString& key, bool* ok = nullptr);
Result setMetaValue(Database& db, const QString& key, const QString& value);

}  // namespace rec
