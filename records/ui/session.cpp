/*
 * Loads the settings on first need, opens connections with them and forgets the user at logout.
 * needsPassword and connect both go through ensureSettings, so neither depends on an earlier call
 * having loaded them.
 */
#include "records/ui/session.h"

namespace recui {

QString Session::ensureSettings() {
  if (settingsLoaded) return {};
  QString err;
  if (auto st = rec::loadSettings(&err)) {
    settings = *st;
    settingsLoaded = true;
  }
  return err;
}

bool Session::needsPassword() {
  // An unusable file answers false here; connect then gives the reason.
  if (!ensureSettings().isEmpty()) return false;
  return settings.engine != rec::Engine::SQLite && settings.password.isEmpty() && serverPassword.isEmpty();
}

std::unique_ptr<rec::Database> Session::connect(QString* error) {
  if (const QString bad = ensureSettings(); !bad.isEmpty()) {
    if (error) *error = bad;
    return nullptr;
  }
  auto db = rec::Database::open(settings, serverPassword, error,
                                createDatabase ? rec::Opening::Create
                                : student      ? rec::Opening::Student
                                               : rec::Opening::Existing);
  // Cleared only after a successful open, so a failed attempt leaves the permission for the next
  // try.
  if (db) createDatabase = false;
  return db;
}

void Session::logout() {
  actor = rec::Actor{};
  studentPassword.clear();
  query = Query{};
}

}  // namespace recui
