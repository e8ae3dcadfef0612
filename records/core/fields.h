#pragma once
// What a typed value must be before it reaches the database: one trim for
// every box (ASCII blanks and the ideographic blank), no control characters,
// and no longer than its column. A value that does not fit is refused with a
// message, never cut.
#include <QString>

namespace rec {

QString trimmed(const QString& s);

// Column widths of the schema, in characters.
inline constexpr int kIdWidth = 20;
inline constexpr int kTextWidth = 40;
inline constexpr int kPasswordWidth = 128;  // typed password; the column holds its hash

struct Field {
  QString value;  // trimmed
  QString error;  // empty when the value may be used
  bool ok() const { return error.isEmpty(); }
};

// `label` names the box in the message ("学号").
Field checkField(const QString& typed, const QString& label, int maxChars, bool required);

// A LIKE pattern matching the texts that begin with `prefix`, for
// "LIKE ? ESCAPE '!'".
QString likePrefix(const QString& prefix);

}  // namespace rec
