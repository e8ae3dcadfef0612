/*
 * Hashes passwords for storage and checks typed ones, by a method chosen from the database's
 * engine. storedHash() makes the stored value, on SQLite through hashPassword() and on a server by
 * a query. checkStored() is its counterpart and falls back to checkPassword() for values the
 * server did not hash. argon2Proof() needs no database: it recomputes an Argon2id string from
 * given parameters. The public functions that call libsodium run initSodium() first, and one
 * process-wide flag sets the cost of new hashes.
 */
#include "records/core/password.h"

#include <sodium.h>

#include <QByteArray>
#include <QRegularExpression>
#include <mutex>

#include "records/core/database.h"

namespace rec {
namespace {

bool fast = false;

// Threads that arrive together wait until one has initialised the library. sodium_init() returns 1
// when that was done before, so only a negative result ends the program.
void initSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) qFatal("libsodium cannot be initialised");
  });
}

// Only new hashes use these limits. A check takes its cost from the stored string, so changing
// them leaves existing passwords valid.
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

// The server engines' own hashes: PostgreSQL's bcrypt, SQL Server's
// "$qs512$rounds$salt$hash".
bool isServerHash(Engine e, const QString& stored) {
  return e == Engine::PostgreSQL ? stored.startsWith(QLatin1String("$2a$"))
                                 : stored.startsWith(QLatin1String("$qs512$"));
}

}  // namespace

void setFastHashingForTests(bool on) { fast = on; }
bool fastHashingForTests() { return fast; }

bool isPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

QString hashPassword(const QString& password) {
  initSodium();
  const QByteArray p = password.toUtf8();
  // The size includes the closing zero byte, where fromLatin1() stops. Each call draws a new salt,
  // so the same password gives a different string every time.
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, p.constData(), p.size(), opsLimit(), memLimit(), crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  return QString::fromLatin1(out);
}

PasswordCheck checkPassword(const QString& stored, const QString& typed) {
  initSodium();
  // An empty side is never right, not even against another empty one. The dummy check keeps this
  // answer from coming back early.
  if (typed.isEmpty() || stored.isEmpty()) {
    checkAgainstNothing(typed);
    return PasswordCheck::Wrong;
  }
  if (isPasswordHash(stored)) {
    const QByteArray s = stored.toLatin1(), p = typed.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), p.constData(), p.size()) == 0 ? PasswordCheck::Right
                                                                                 : PasswordCheck::Wrong;
  }
  // Comparing clear text is quick, so a hash check is spent first to bring the time near that of
  // an Argon2 value.
  checkAgainstNothing(typed);
  return sameText(stored, typed) ? PasswordCheck::RightLegacy : PasswordCheck::Wrong;
}

void checkAgainstNothing(const QString& typed) {
  initSodium();
  // Built on the first call and kept, with the cost in force at that moment.
  static const QByteArray dummy = hashPassword(QStringLiteral("quilora-no-such-user")).toLatin1();
  const QByteArray p = typed.toUtf8();
  // Only the time it takes matters.
  [[maybe_unused]] const int ignored = crypto_pwhash_str_verify(dummy.constData(), p.constData(), p.size());
}

QString storedHash(Database& db, const QString& password, QString* error) {
  Result r;
  switch (db.engine()) {
    case Engine::SQLite: {
      const QString h = hashPassword(password);
      if (h.isEmpty() && error) *error = failureMessage();
      return h;
    }
    case Engine::PostgreSQL:
      r = db.query(QStringLiteral("SELECT quilora_hash(?, ?)"), {password, fast ? 4 : 10});
      break;
    case Engine::SqlServer:
      r = db.query(QStringLiteral("SELECT dbo.quilora_hash_with(?, CRYPT_GEN_RANDOM(16), ?)"),
                   {password, fast ? 10 : 20000});
      break;
  }
  // A query that succeeds is not enough: a NULL reads as an empty string, fails the prefix test
  // and ends in failureMessage(). Otherwise a value that checkStored() does not recognise could be
  // stored.
  if (r.ok && !r.rows.empty() && isServerHash(db.engine(), r.rows.front().at(0).toString()))
    return r.rows.front().at(0).toString();
  if (error) *error = r.ok ? failureMessage() : r.error;
  return {};
}

PasswordCheck checkStored(Database& db, const QString& stored, const QString& typed) {
  if (db.engine() == Engine::SQLite) return checkPassword(stored, typed);
  if (!isServerHash(db.engine(), stored)) {
    // An Argon2id string or a clear password of an older version: right
    // once, then stored as this server hashes.
    const PasswordCheck c = checkPassword(stored, typed);
    return c == PasswordCheck::Wrong ? c : PasswordCheck::RightLegacy;
  }
  const Result r = db.query(db.engine() == Engine::PostgreSQL ? QStringLiteral("SELECT quilora_check(?, ?)")
                                                              : QStringLiteral("SELECT dbo.quilora_check(?, ?)"),
                            {typed, stored});
  // A failed query says nothing about the password, so it is kept apart from Wrong. A NULL answer
  // reads as false and does count as Wrong.
  if (!r.ok || r.rows.empty()) return PasswordCheck::Failed;
  return r.rows.front().at(0).toBool() ? PasswordCheck::Right : PasswordCheck::Wrong;
}

QString argon2Proof(const QString& params, const QString& typed) {
  initSodium();
  static const QRegularExpression form(
      QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=1\\$([A-Za-z0-9+/]{1,64})\\$$"));
  const QRegularExpressionMatch m = form.match(params);
  if (!m.hasMatch()) return {};
  // The string gives memory in KiB, libsodium takes bytes: m=65536 becomes 67108864. Ten digits at
  // most keep the product far below the 64-bit limit.
  const qulonglong memKiB = m.captured(1).toULongLong(), ops = m.captured(2).toULongLong();
  // What this program's own hashes use at most: a server cannot make a
  // client spend more.
  if (memKiB * 1024 > crypto_pwhash_MEMLIMIT_SENSITIVE || memKiB * 1024 < crypto_pwhash_MEMLIMIT_MIN ||
      ops > crypto_pwhash_OPSLIMIT_SENSITIVE || ops < crypto_pwhash_OPSLIMIT_MIN)
    return {};
  const QByteArray saltText = m.captured(3).toLatin1();
  unsigned char salt[crypto_pwhash_SALTBYTES];
  size_t saltLength = 0;
  // The salt must decode to exactly 16 bytes, which is 22 characters without padding; any other
  // length gives an empty answer.
  if (sodium_base642bin(salt, sizeof salt, saltText.constData(), saltText.size(), nullptr, &saltLength, nullptr,
                        sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
      saltLength != sizeof salt)
    return {};
  // The hash length of crypto_pwhash_str().
  unsigned char hash[32];
  const QByteArray p = typed.toUtf8();
  if (crypto_pwhash(hash, sizeof hash, p.constData(), p.size(), salt, ops, memKiB * 1024,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  // 32 bytes become 43 characters plus the closing zero byte. The pattern made sure that params
  // ends in "$", so the hash can simply be appended.
  char encoded[sodium_base64_ENCODED_LEN(sizeof hash, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)];
  sodium_bin2base64(encoded, sizeof encoded, hash, sizeof hash, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
  return params + QString::fromLatin1(encoded);
}

}  // namespace rec
