#pragma once
// What the records windows of one program share: the settings, the server
// password typed at login (kept in memory only), the verified user and the
// query the query screen composed. Windows receive it when they are made;
// each action opens its own connection and closes it when done.
#include <QString>
#include <memory>

#include "records/core/database.h"
#include "records/core/rights.h"
#include "records/core/settings.h"

namespace recui {

// The query values the report windows read.
struct Query {
  QString QryType, QryUserID, QryUserName, QryDepartment, QryClass;
  QString Class2;  // the class of the grade tables
};

struct Session {
  bool student = false;  // the student program's login
  rec::Settings settings;
  QString serverPassword;
  // The student program on a server: the password he logged in with, which
  // every stored result carries for the database to check (memory only).
  QString studentPassword;
  rec::Actor actor;
  Query query;
  // The settings window asked for the database: the next connection may
  // create it. Nothing else ever does.
  bool createDatabase = false;

  // A server engine whose password is neither stored nor typed yet.
  bool needsPassword();
  // A new connection to the records as they exist (for the student program,
  // as its login may use them); nothing and a message on failure (a
  // records.ini that cannot be used included).
  std::unique_ptr<rec::Database> connect(QString* error);
  void logout();
  // Reads records.ini once, unless the settings were set already: empty, or
  // why the file cannot be used. Without a file the defaults hold.
  QString ensureSettings();
  bool settingsLoaded = false;
};

}  // namespace recui
