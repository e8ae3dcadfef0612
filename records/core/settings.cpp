/*
 * Reads and writes the INI file that says which database engine to use and how to reach it.
 * Loading goes from the file's bytes through parse, which gives up the whole file at the first
 * thing it cannot accept, to loadSettings, which turns the texts into an engine, a port and
 * strings. Saving goes the other way, with escaped writing the form that unescaped reads. The key
 * names in kKeys, loadSettings and saveSettings must match, since a key missing from kKeys makes
 * the whole file refused.
 */
#include "records/core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace rec {
namespace {

// A relative path in the variable is ignored like an empty one, so the place does not depend on
// the directory the program was started in.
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

bool control(QChar c) { return c.category() == QChar::Other_Control; }

// 99 lies above both bases used here, so a single "less than base" test recognises a digit and
// also ends a number: 'f' gives 15, a digit in base 16 but not in base 8.
int digitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return 99;
}

// A value as the INI files of this program (and of Qt's settings) write it:
// blanks around it dropped, "..." quoting, backslash escapes. An unquoted
// comma would make a list, "@Type(...)" a value of another type: neither
// is a setting, and says so by `plain` false.
QString unescaped(const QString& raw, bool* plain) {
  static const std::pair<char, char> kEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                  {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                                  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  QString out;
  bool quoted = false, wasQuoted = false;
  qsizetype i = 0;
  const qsizetype n = raw.size();
  // Takes as many digits as follow and adds one UTF-16 unit: "\x41" gives 'A'. Without a digit it
  // adds U+0000, which parse then refuses as a control character.
  auto number = [&](int base) {
    uint v = 0;
    while (i < n && digitValue(raw.at(i)) < base) v = v * static_cast<uint>(base) + static_cast<uint>(digitValue(raw.at(i++)));
    out += QChar(static_cast<char16_t>(v));
  };
  *plain = true;
  while (i < n) {
    const QChar c = raw.at(i++);
    // A backslash at the very end has nothing to escape and is kept as text by the last branch.
    if (c == u'\\' && i < n) {
      const QChar e = raw.at(i++);
      bool known = false;
      for (const auto& [code, value] : kEscapes)
        if (e == QLatin1Char(code)) {
          out += QLatin1Char(value);
          known = true;
        }
      if (known) continue;
      if (e == u'x') {
        number(16);
      } else if (digitValue(e) < 8) {
        // The digit just read is part of the number, so it is given back first: "\101" is read as
        // 1, 0, 1 and gives 65, 'A'.
        --i;
        number(8);
      }
    } else if (c == u'"') {
      quoted = !quoted;
      wasQuoted = true;
    } else if (c == u',' && !quoted) {
      *plain = false;
      out += c;
    } else {
      out += c;
    }
  }
  // A doubled "@" is how escaped marks a text that begins with one: "@home" is written as "@@home"
  // and comes back here. Returning early also keeps such a text from being taken for a typed
  // value.
  if (out.startsWith(QStringLiteral("@@"))) return out.mid(1);
  static const QRegularExpression typed(QStringLiteral("^@[A-Za-z]+\\(.*\\)$"), QRegularExpression::DotMatchesEverythingOption);
  if (!wasQuoted && typed.match(out).hasMatch()) *plain = false;
  return out;
}

// Qt's escaping, so that either can read what the other wrote.
QString escaped(const QString& v) {
  QString out = v.startsWith(u'@') ? QStringLiteral("@") : QString();
  // parse trims the line and the value, so blanks at either end survive only inside quotes.
  bool quote = !v.isEmpty() && (v.front() == u' ' || v.back() == u' ');
  bool afterHex = false;
  for (QChar c : v) {
    const bool hexDigit = digitValue(c) < 16;
    if (c == u';' || c == u',' || c == u'=') quote = true;
    if (c == u'"' || c == u'\\') {
      out += u'\\';
      // The character itself follows its backslash, so a quote inside the value does not end the
      // quoting.
      out += c;
    } else if (control(c) || (afterHex && hexDigit)) {
      // The reader takes every hex digit after "\x", so a digit that follows a hex escape is
      // escaped too: after "\x9" the letter "a" becomes "\x61", or the two would be read as the
      // single number 9a.
      out += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
      afterHex = true;
      continue;
    } else {
      out += c;
    }
    afterHex = false;
  }
  return quote ? u'"' + out + u'"' : out;
}

struct Parsed {
  QString error;
  QMap<QString, QString> values;  // "key" or "section/key"
};

// A file this program wrote, or a teacher typed, is UTF-8 text of
// sections, comments and "key=value" lines; anything else is not ours to
// read as defaults. Read whole each time, so what was just written is what
// is read.
Parsed parse(const QString& path) {
  Parsed p;
  QFile f(path);
  const QString unreadable = QStringLiteral("无法读取设置文件 %1。").arg(path);
  const QString notText = QStringLiteral("设置文件 %1 不是文本文件，无法读取。").arg(path);
  if (!f.open(QIODevice::ReadOnly)) {
    p.error = unreadable;
    return p;
  }
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    p.error = unreadable;
    return p;
  }
  // Stateless makes a sequence cut off at the end of the file an error at once, instead of holding
  // it back for a next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  bool controls = false;
  for (QChar c : text) controls = controls || (control(c) && c != u'\n' && c != u'\r' && c != u'\t');
  if (utf8.hasError() || controls) {
    p.error = notText;
    return p;
  }
  const QStringList lines = text.split(u'\n');
  QString section;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Trimming also removes the carriage return of a Windows line ending.
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      // Keys under "[General]" stay bare, while "host" under "[db]" becomes "db/host", which is
      // not in kKeys and so refuses the file.
      section = line.mid(1, line.size() - 2).trimmed();
      if (section == QLatin1String("General")) section.clear();
      continue;
    }
    // The first "=" divides the line and later ones belong to the value: "login=a=b" gives "a=b".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
      p.error = QStringLiteral("设置文件 %1 第 %2 行无法识别。").arg(path).arg(i + 1);
      return p;
    }
    const QString key = (section.isEmpty() ? QString() : section + u'/') + line.left(eq).trimmed();
    if (!knownKey(key)) {
      p.error = QStringLiteral("设置文件 %1 中的 %2 无法识别。").arg(path, key);
      return p;
    }
    bool plain = true;
    const QString value = unescaped(line.mid(eq + 1).trimmed(), &plain);
    if (!plain) {
      p.error = QStringLiteral("设置文件 %1 中 %2 的值无效。").arg(path, key);
      return p;
    }
    // An escape such as "\n" can bring in a control character that the check on the raw text could
    // not see.
    for (QChar c : value)
      if (control(c)) {
        p.error = notText;
        return p;
      }
    // A key given twice keeps its last value.
    p.values.insert(key, value);
  }
  return p;
}

}  // namespace
}  // namespace settingsfile

// A missing file leaves `error` untouched, so a caller must pass an empty text to tell it from a
// refused file.
std::optional<Settings> loadSettings(QString* error) {
  if (!configured()) return std::nullopt;
  const QString path = settingsPath();
  auto refuse = [error](const QString& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  const settingsfile::Parsed ini = settingsfile::parse(path);
  if (!ini.error.isEmpty()) return refuse(ini.error);
  auto value = [&ini](const char* key) { return ini.values.value(QLatin1String(key)); };
  Settings s;
  // Only a missing line means SQLite; an empty "engine=" is a present value and is refused below.
  const QString engineText = ini.values.value(QStringLiteral("engine"), QStringLiteral("sqlite"));
  const auto engine = engineFromName(engineText);
  if (!engine)
    return refuse(QStringLiteral("设置文件 %1 中 engine 的值“%2”无效：只能是 sqlite、postgresql 或 sqlserver。")
                      .arg(path, engineText));
  s.engine = *engine;
  // Without the key the port stays 0, the engine's default; a written "port=0" is refused.
  if (ini.values.contains(QStringLiteral("port"))) {
    const QString portText = value("port");
    bool ok = false;
    s.port = portText.toInt(&ok);
    if (!ok || s.port < 1 || s.port > 65535)
      return refuse(
          QStringLiteral("设置文件 %1 中 port 的值“%2”无效：应为 1 到 65535 之间的整数。").arg(path, portText));
  }
  s.sqlitePath = value("sqlite_path");
  s.host = value("host");
  s.catalog = value("catalog");
  s.login = value("login");
  s.password = value("password");
  s.odbcDriver = value("odbc_driver");
  return s;
}

bool saveSettings(const Settings& s, QString* error) {
  const QString path = settingsPath();
  const QString failed = QStringLiteral("无法写入设置文件 ") + path;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QStringList lines{QStringLiteral("[General]"), QStringLiteral("engine=") + engineName(s.engine)};
  auto put = [&lines](const char* key, const QString& v) {
    // An empty value can be left out because loading gives an empty text for a missing key.
    if (!v.isEmpty()) lines << QLatin1String(key) + u'=' + settingsfile::escaped(v);
  };
  put("sqlite_path", s.sqlitePath);
  put("host", s.host);
  if (s.port > 0) put("port", QString::number(s.port));
  put("catalog", s.catalog);
  put("login", s.login);
  put("password", s.password);
  put("odbc_driver", s.odbcDriver);
  // Replaced whole or not at all, and private before anything is written
  // into it: it may hold a server password.
  QSaveFile f(path);
  // The order matters: the rights are narrowed before the write, and commit comes last. If a step
  // fails, commit is not reached, the temporary file is discarded and the old settings stay.
  const bool ok = f.open(QIODevice::WriteOnly) &&
                  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                  f.write((lines.join(u'\n') + u'\n').toUtf8()) >= 0 && f.commit();
  if (!ok && error) *error = failed;
  return ok;
}

}  // namespace rec
