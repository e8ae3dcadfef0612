#pragma once
// records.ini: where the records database is. It lives in the user's
// configuration directory with mode 0600, since it may hold a server
// password; nothing else ever stores or shows that password.
#include <QString>
#include <optional>

namespace rec {

enum class Engine { SQLite, PostgreSQL, SqlServer };
QString engineName(Engine e);
std::optional<Engine> engineFromName(const QString& name);

struct Settings {
  Engine engine = Engine::SQLite;
  QString sqlitePath;  // empty: the default file in the data directory
  QString host;        // a directory means a local socket (PostgreSQL)
  int port = 0;        // 0: the engine's default
  QString catalog;
  QString login;
  QString password;  // server engines only; empty: asked at login
  // PostgreSQL through this ODBC driver ("PostgreSQL Unicode") instead of
  // its own client library.
  QString odbcDriver;
};

// $XDG_CONFIG_HOME/quilora/records.ini (~/.config when unset).
QString settingsPath();
// $XDG_DATA_HOME/quilora/records.sqlite (~/.local/share when unset).
QString defaultSqlitePath();

// The records are configured once the settings file exists.
bool configured();
// Nothing when the file is missing. A present file that cannot be read, is
// not text of "key=value" lines, names a key this program does not know or
// holds a value of the wrong kind is never read as the defaults: nothing,
// and `error` names the file and the key.
std::optional<Settings> loadSettings(QString* error = nullptr);
bool saveSettings(const Settings& s, QString* error = nullptr);

}  // namespace rec
