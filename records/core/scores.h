#pragma once
// A submitted paper's result, stored for the student who is logged in.
#include <QString>
#include <optional>
#include <vector>

#include "records/core/catalogue.h"
#include "records/core/database.h"
#include "records/core/rights.h"
#include "records/core/users.h"

namespace rec {

struct StoredResult {
  StoredTest test = StoredTest::Ch1;
  QString submitted;  // "yyyy-MM-dd HH:mm:ss"
  double score = 0;
  std::vector<std::optional<double>> rates;  // percent, in the table's point order
};

// Stored, or why not (the database's own reason, or that the student's
// login no longer holds).
Outcome storeResult(Database& db, const Actor& a, const StoredResult& r);

}  // namespace rec
