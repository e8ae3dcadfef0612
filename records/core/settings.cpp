#include "records/core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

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

namespace settingsfile {
namespace {

const char* const kKeys[] = {"engine", "sqlite_path", "host", "port", "catalog", "login", "password", "odbc_driver"};

bool knownKey(const QString& key) {
  for (const char* k : kKeys)
    if (key == QLatin1String(k)) return true;
  return false;
}

// A file this program wrote, or a teacher typed, is UTF-8 text of
// sections, comments and "key=value" lines; anything else is not ours to
// read as defaults.
QString textError(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("无法读取设置文件 %1。").arg(path);
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return QStringLiteral("无法读取设置文件 %1。").arg(path);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  bool control = false;
  for (QChar c : text)
    if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t') control = true;
  if (utf8.hasError() || control) return QStringLiteral("设置文件 %1 不是文本文件，无法读取。").arg(path);
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.contains(u'=')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) continue;
    return QStringLiteral("设置文件 %1 第 %2 行无法识别。").arg(path).arg(i + 1);
  }
  return {};
}

}  // namespace
}  // namespace settingsfile

std::optional<Settings> loadSettings(QString* error) {
  if (!configured()) return std::nullopt;
  const QString path = settingsPath();
  auto refuse = [error](const QString& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  if (QString why = settingsfile::textError(path); !why.isEmpty()) return refuse(why);
  QSettings ini(path, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return refuse(QStringLiteral("无法读取设置文件 %1。").arg(path));
  for (const QString& key : ini.allKeys()) {
    if (!settingsfile::knownKey(key)) return refuse(QStringLiteral("设置文件 %1 中的 %2 无法识别。").arg(path, key));
    // An unquoted comma makes a list, "@ByteArray(...)" bytes: no setting
    // is either. (A number this process wrote itself reads back as one.)
    const int type = ini.value(key).typeId();
    if (type != QMetaType::QString && type != QMetaType::Int && type != QMetaType::LongLong)
      return refuse(QStringLiteral("设置文件 %1 中 %2 的值无效。").arg(path, key));
  }
  Settings s;
  const QString engineText = ini.value(QStringLiteral("engine"), QStringLiteral("sqlite")).toString();
  const auto engine = engineFromName(engineText);
  if (!engine)
    return refuse(QStringLiteral("设置文件 %1 中 engine 的值“%2”无效：只能是 sqlite、postgresql 或 sqlserver。")
                      .arg(path, engineText));
  s.engine = *engine;
  if (ini.contains(QStringLiteral("port"))) {
    const QString portText = ini.value(QStringLiteral("port")).toString();
    bool ok = false;
    s.port = portText.toInt(&ok);
    if (!ok || s.port < 1 || s.port > 65535)
      return refuse(
          QStringLiteral("设置文件 %1 中 port 的值“%2”无效：应为 1 到 65535 之间的整数。").arg(path, portText));
  }
  s.sqlitePath = ini.value(QStringLiteral("sqlite_path")).toString();
  s.host = ini.value(QStringLiteral("host")).toString();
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
