/*
 * Trims and checks typed text, reporting the first broken rule in the field's error, and builds
 * LIKE patterns from prefixes.
 */
#include "records/core/fields.h"

#include <QList>

namespace rec {
namespace {
bool blank(QChar c) { return c == u' ' || c == QChar(0x3000); }
}  // namespace

QString trimmed(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && blank(s.at(b))) ++b;
  while (e > b && blank(s.at(e - 1))) --e;
  return s.mid(b, e - b);
}

Field checkField(const QString& typed, const QString& label, int maxChars, bool required) {
  Field f{trimmed(typed), {}};
  for (QChar c : f.value)
    if (c.category() == QChar::Other_Control) {
      f.error = label + QStringLiteral("中含有不允许的字符！");
      return f;
    }
  if (required && f.value.isEmpty()) {
    f.error = label + QStringLiteral("不能为空！");
  } else if (f.value.toUcs4().size() > maxChars) {
    // The length is counted in code points, so a character stored as a surrogate pair counts once.
    f.error = label + QStringLiteral("不能超过 %1 个字符！").arg(maxChars);
  }
  return f;
}

// The query must declare ! as its escape character: a_1 becomes a!_1%.
QString likePrefix(const QString& prefix) {
  QString p;
  p.reserve(prefix.size() + 1);
  for (QChar c : prefix) {
    if (c == u'!' || c == u'%' || c == u'_' || c == u'[') p += u'!';
    p += c;
  }
  return p + u'%';
}

}  // namespace rec
