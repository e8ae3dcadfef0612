#include "records/core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace rec {
namespace {

QString xdgDir(const char* var, const char* fallback) {
  const QString v = qEnvironmentVariable(var);
  if (!v.isEmpty() && QDir::isAbsolutePath(v)) return v;
  return QDir::homePath() + QLatin1String(fallback);
}

constexpr struct {
  Engine engine;
  const char* name;
} kEngines[] = {{Engine::SQLite, "sqlite"}, {Engine::PostgreSQL, "postgresql"}, {Engine::SqlServer, "sqlserver"}};

}  // namespace

QString engineName(Engine e) {
  for (const auto& x : kEngines)
    if (x.engine == e) return QLatin1String(x.name);
  return {};
}

std::optional<Engine> engineFromName(const QString& name) {
  for (const auto& x : kEngines)
    if (name == QLatin1String(x.name)) return x.engine;
  return std::nullopt;
}

QString settingsPath() { return xdgDir("XDG_CONFIG_HOME", "/.config") + QStringLiteral("/quilora/records.ini"); }

QString defaultSqlitePath() {
  return xdgDir("XDG_DATA_HOME", "/.local/share") + QStringLiteral("/quilora/records.sqlite");
}

bool configured() { return QFileInfo::exists(settingsPath()); }

std::optional<Settings> loadSettings(QString* error) {
  if (!configured()) return std::nullopt;
  QSettings ini(settingsPath(), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) {
    if (error) *error = QStringLiteral("无法读取设置文件 ") + settingsPath();
    return std::nullopt;
  }
  Settings s;
  const auto engine = engineFromName(ini.value(QStringLiteral("engine"), QStringLiteral("sqlite")).toString());
  if (!engine) {
    if (error) *error = QStringLiteral("设置文件中的数据库类型无效。");
    return std::nullopt;
  }
  s.engine = *engine;
  s.sqlitePath = ini.value(QStringLiteral("sqlite_path")).toString();
  s.host = ini.value(QStringLiteral("host")).toString();
  s.port = ini.value(QStringLiteral("port"), 0).toInt();
  s.catalog = ini.value(QStringLiteral("catalog")).toString();
  s.login = ini.value(QStringLiteral("login")).toString();
  s.password = ini.value(QStringLiteral("password")).toString();
  s.odbcDriver = ini.value(QStringLiteral("odbc_driver")).toString();
  return s;
}

bool saveSettings(const Settings& s, QString* error) {
  const QString path = settingsPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Created private before anything is written into it.
  {
    QFile f(path);
    if (!f.open(QIODevice::Append) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      if (error) *error = QStringLiteral("无法写入设置文件 ") + path;
      return false;
    }
  }
  QSettings ini(path, QSettings::IniFormat);
  ini.clear();
  ini.setValue(QStringLiteral("engine"), engineName(s.engine));
  auto put = [&ini](const char* key, const QString& v) {
    if (!v.isEmpty()) ini.setValue(QLatin1String(key), v);
  };
  put("sqlite_path", s.sqlitePath);
  put("host", s.host);
  if (s.port > 0) ini.setValue(QStringLiteral("port"), s.port);
  put("catalog", s.catalog);
  put("login", s.login);
  put("password", s.password);
  put("odbc_driver", s.odbcDriver);
  ini.sync();
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (ini.status() != QSettings::NoError) {
    if (error) *error = QStringLiteral("无法写入设置文件 ") + path;
    return false;
  }
  return true;
}

}  // namespace rec
