#include "records/ui/session.h"

namespace recui {

void Session::ensureSettings() {
  if (settingsLoaded) return;
  if (auto st = rec::loadSettings()) {
    settings = *st;
    settingsLoaded = true;
  }
}

bool Session::needsPassword() {
  ensureSettings();
  return settings.engine != rec::Engine::SQLite && settings.password.isEmpty() && serverPassword.isEmpty();
}

std::unique_ptr<rec::Database> Session::connect(QString* error) {
  ensureSettings();
  return rec::Database::open(settings, serverPassword, error);
}

void Session::logout() {
  actor = rec::Actor{};
  query = Query{};
}

}  // namespace recui
