#pragma once
// Passwords. On SQLite they are stored as Argon2id strings (libsodium). On a
// server engine the database hashes and checks them itself, so that the
// functions the student program's login runs can check a password without
// the login reading any hash: PostgreSQL's pgcrypto bcrypt, SQL Server's
// iterated SHA-512 of the records' own functions. A stored value of neither
// kind is a password kept in the clear by an older program: it is accepted
// once, by a comparison whose time does not depend on where the texts
// differ, and the caller replaces it by its hash; so is an Argon2id string
// on a server engine.
#include <QString>

namespace rec {

class Database;

enum class PasswordCheck { Wrong, Right, RightLegacy, Failed };

bool isPasswordHash(const QString& stored);
// Empty when hashing failed (out of memory).
QString hashPassword(const QString& password);
PasswordCheck checkPassword(const QString& stored, const QString& typed);
// Takes as long as a check against a real hash: for IDs that do not exist.
void checkAgainstNothing(const QString& typed);

// The hash a password is stored as on this database; empty when the
// database failed (its message in `error`).
QString storedHash(Database& db, const QString& password, QString* error = nullptr);
// A typed password against a stored value of this database: RightLegacy
// when it is right but to be stored again as storedHash() makes it; Failed
// when the database could not check it.
PasswordCheck checkStored(Database& db, const QString& stored, const QString& typed);

// What a server that cannot compute Argon2id asks of a client for a hash
// an older version stored: `params` is the stored string without its hash
// ("$argon2id$v=19$m=...,t=...,p=1$salt$"); the answer is the whole string
// the typed password gives with them. Empty when `params` is no such string.
QString argon2Proof(const QString& params, const QString& typed);

// Tests lower the hashing cost; stored strings carry their own cost, so
// checks work either way.
void setFastHashingForTests(bool on);
bool fastHashingForTests();

}  // namespace rec
