#pragma once
// The score report of one student or one class for one test. The kind key
// selects a layout from the catalogue (or nothing); the actor's rights decide
// which rows are read at all: a student reads his own rows by his ID, an
// administrator the rows of the users he reaches. The result is the filled
// grid and the messages the window shows, in order; the window only shows.
#include <QString>
#include <QStringList>
#include <optional>

#include "records/core/database.h"
#include "records/core/reportgrid.h"
#include "records/core/rights.h"

namespace rec {

// The query values a report window copied when it was opened.
struct ScoreQuery {
  QString QryType, QryUserName, QryClass;
};

struct ScoreReport {
  ReportGrid grid;       // row 0 captions, row 1 empty, then one row per result
  QStringList messages;  // to show one after another
  bool expired = false;  // the actor's login no longer holds (see confirmActor)
};

ScoreReport scoreReport(Database& db, const Actor& a, const ScoreQuery& q);

// A class average: the values present are summed and divided once, then
// rounded half up to two decimals; a missing value counts for nothing, and
// without any value the average is an empty text.
class Average {
 public:
  void add(const std::optional<double>& v) {
    if (!v) return;
    sum_ += *v;
    ++n_;
  }
  QString text() const;

 private:
  double sum_ = 0;
  qint64 n_ = 0;
};

}  // namespace rec
