#pragma once
// The student program's side of the records: the login before the start
// window and the stored result of every scored paper.
#include <functional>

#include "records/ui/session.h"

namespace recui {

// When the records are configured: registers FrmLogin (student mode) and
// the hook that stores results; returns the window to show first, or an
// empty name to go straight to `startWindow`.
QString setUpStudentRecords(Session& s, const QString& startWindow);

// The knowledge-point rates in percent a report shows for the record of a
// test, in the order of its result table's columns; empty for tests whose
// results are not stored yet.
std::vector<std::optional<double>> reportRates(int test);

}  // namespace recui
