#pragma once
// quilora-records --init-db: creates or migrates the configured database
// (the default SQLite file when nothing is configured yet, whose settings are
// then saved). Prints one line on success, with what a database
// administrator must still do on the lines after it; one line on failure.
#include <QString>
#include <QStringList>

namespace rec {

struct InitResult {
  int exitCode = 1;
  QStringList lines;
};

InitResult initDatabase();

}  // namespace rec
