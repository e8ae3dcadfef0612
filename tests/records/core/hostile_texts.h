/*
 * Supplies awkward input texts, among them SQL fragments, LIKE wildcards, an embedded NUL, a very
 * long run and a lone full-width blank, for tests to feed in one at a time.
 */
#pragma once
// Texts a hostile or careless user types into any box.
#include <QString>
#include <vector>

namespace rectest {

// Builds a new list on each call, so callers share no state.
inline std::vector<QString> hostileTexts() {
  return {
      QStringLiteral("' OR '1'='1"),
      QStringLiteral("'; DROP TABLE user_info;--"),
      QStringLiteral("\" OR \"\"=\""),
      QStringLiteral("%"),
      QStringLiteral("_"),
      QStringLiteral("[a]%"),
      QStringLiteral("\\"),
      QStringLiteral("root' --"),
      QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
      QString(10000, u'x'),
      QString(QChar(0x3000)),
      QStringLiteral("\u202Eroot"),
      QStringLiteral("1; DELETE FROM exam_analyse_01"),
      QStringLiteral("!%"),
      QStringLiteral("*/ SELECT 1 /*"),
      QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA"),
  };
}

}  // namespace rectest
