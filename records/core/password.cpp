#include "records/core/password.h"

#include <sodium.h>

#include <QByteArray>
#include <mutex>

namespace rec {
namespace {

bool fast = false;

void initSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) qFatal("libsodium cannot be initialised");
  });
}

unsigned long long opsLimit() { return fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE; }
size_t memLimit() { return fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE; }

// A digest of each side, compared in constant time, so that neither the
// length nor the first difference of a stored clear password shows.
bool sameText(const QString& a, const QString& b) {
  const QByteArray x = a.toUtf8(), y = b.toUtf8();
  unsigned char dx[crypto_generichash_BYTES], dy[crypto_generichash_BYTES];
  crypto_generichash(dx, sizeof dx, reinterpret_cast<const unsigned char*>(x.constData()), x.size(), nullptr, 0);
  crypto_generichash(dy, sizeof dy, reinterpret_cast<const unsigned char*>(y.constData()), y.size(), nullptr, 0);
  return sodium_memcmp(dx, dy, sizeof dx) == 0;
}

}  // namespace

void setFastHashingForTests(bool on) { fast = on; }

bool isPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

QString hashPassword(const QString& password) {
  initSodium();
  const QByteArray p = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, p.constData(), p.size(), opsLimit(), memLimit(), crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  return QString::fromLatin1(out);
}

PasswordCheck checkPassword(const QString& stored, const QString& typed) {
  initSodium();
  if (typed.isEmpty() || stored.isEmpty()) {
    checkAgainstNothing(typed);
    return PasswordCheck::Wrong;
  }
  if (isPasswordHash(stored)) {
    const QByteArray s = stored.toLatin1(), p = typed.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), p.constData(), p.size()) == 0 ? PasswordCheck::Right
                                                                                 : PasswordCheck::Wrong;
  }
  checkAgainstNothing(typed);
  return sameText(stored, typed) ? PasswordCheck::RightLegacy : PasswordCheck::Wrong;
}

void checkAgainstNothing(const QString& typed) {
  initSodium();
  static const QByteArray dummy = hashPassword(QStringLiteral("quilora-no-such-user")).toLatin1();
  const QByteArray p = typed.toUtf8();
  // Only the time it takes matters.
  [[maybe_unused]] const int ignored = crypto_pwhash_str_verify(dummy.constData(), p.constData(), p.size());
}

}  // namespace rec
