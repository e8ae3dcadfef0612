#pragma once
// The records connection: one object per open connection, closed when it is
// destroyed. Every statement passes its values as bound parameters; table
// and column names come from the catalogue. A failure is always a result
// with a message, never an empty answer, and the message never quotes SQL.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "records/core/settings.h"

namespace rec {

using Row = std::vector<QVariant>;

struct Result {
  bool ok = false;
  QString error;          // for the user; empty when ok
  std::vector<Row> rows;  // selects
  qint64 affected = -1;   // writes
};

// The message shown for every database failure.
QString failureMessage();

// The ODBC connection string for SQL Server through FreeTDS; every value is
// braced, so a ";" or "}" in it cannot start another key.
QString sqlServerConnectionString(const Settings& s, const QString& password);
// The same for PostgreSQL through the ODBC driver the settings name.
QString postgresOdbcConnectionString(const Settings& s, const QString& password);

// Only `quilora-records --init-db` and the settings window create a
// database; everything else opens one that exists and holds the records.
enum class Opening { Existing, Create };

// Where the settings say the records are, for messages: the SQLite file, or
// the catalog on its server.
QString databaseLocation(const Settings& s);

class Database {
 public:
  // Opens the database the settings name. `password` overrides the stored
  // one for the server engines. Existing: a missing file or directory, or a
  // database without the records' user table, is a failure whose message
  // says where the program looked, and nothing is created. Create: a new
  // SQLite file (and its directory) is made, readable by its owner only.
  // Nothing and a message on failure.
  static std::unique_ptr<Database> open(const Settings& s, const QString& password, QString* error,
                                        Opening how = Opening::Existing);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Engine engine() const { return engine_; }
  // "column = ?" comparing exactly: SQL Server's usual collations ignore
  // letter case, so its comparisons name a binary one.
  QString eq(const QString& column) const;
  QSqlDatabase handle() const;

  Result query(const QString& sql, const std::vector<QVariant>& params = {});
  // A write; `expected` >= 0 makes any other count of affected rows a failure.
  Result exec(const QString& sql, const std::vector<QVariant>& params = {}, qint64 expected = -1);

  // A write transaction (SQLite takes its write lock at once, so two
  // processes never deadlock upgrading a read lock), or with `write` false
  // one that only reads and so never waits for a writer.
  bool begin(QString* error, bool write = true);
  bool commit(QString* error);
  void rollback();

  // Test hook: the n-th statement from now fails (0: none).
  void failNthStatement(int n) { failAt_ = n; }

 private:
  Database(Engine e, QString name) : engine_(e), name_(std::move(name)) {}
  Result run(const QString& sql, const std::vector<QVariant>& params, bool select);
  Engine engine_;
  QString name_;
  int failAt_ = 0;
};

}  // namespace rec
