#pragma once
// A submitted paper's result, stored for the student who is logged in, with
// the paper it came from.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "answers/answer.h"
#include "records/core/catalogue.h"
#include "records/core/database.h"
#include "records/core/papers.h"
#include "records/core/rights.h"
#include "records/core/users.h"

namespace rec {

struct StoredResult {
  StoredTest test = StoredTest::Ch1;
  QString submitted;  // "yyyy-MM-dd HH:mm:ss"
  double score = 0;
  Rates rates;  // percent, in the table's point order
  std::uint64_t seed = 0;  // what the paper's draw was seeded with
  ans::Answers answers;    // every answer box by name, as typed
};

// The result and its paper, stored together, or why not (the database's own
// reason, or that the student's login no longer holds). Through the
// records' own statements: the teacher program's login, and SQLite.
Outcome storeResult(Database& db, const Actor& a, const StoredResult& r);

// The values of a result row in the table's column order from Score on.
std::vector<QVariant> resultValues(const StoredResult& r);

}  // namespace rec
