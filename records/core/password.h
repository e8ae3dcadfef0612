#pragma once
// Passwords are stored as Argon2id strings. A value that is not one is a
// password kept in the clear by an older program: it is accepted once, by a
// comparison whose time does not depend on where the texts differ, and the
// caller replaces it by its hash.
#include <QString>

namespace rec {

enum class PasswordCheck { Wrong, Right, RightLegacy };

bool isPasswordHash(const QString& stored);
// Empty when hashing failed (out of memory).
QString hashPassword(const QString& password);
PasswordCheck checkPassword(const QString& stored, const QString& typed);
// Takes as long as a check against a real hash: for IDs that do not exist.
void checkAgainstNothing(const QString& typed);

// Tests lower the hashing cost; stored strings carry their own cost, so
// checks work either way.
void setFastHashingForTests(bool on);

}  // namespace rec
