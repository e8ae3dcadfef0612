#pragma once
// The student program's side of the records: the login before the start
// window and the stored result of every scored paper.
#include <functional>
#include <optional>
#include <vector>

#include "records/core/scores.h"
#include "records/ui/session.h"
#include "shell/submission.h"

namespace recui {

// When the records are configured: registers FrmLogin (student mode) and
// the hook that stores results, and returns "FrmLogin". Without records.ini
// it returns `startWindow`. A records.ini that cannot be used is said, and
// the student chooses to practise without records (`startWindow`) or to
// quit (an empty name).
QString setUpStudentRecords(Session& s, const QString& startWindow);

// What a submission stores: its test's table, the total, the knowledge-point
// rates in percent its report shows and the paper (seed and answers) the
// teacher program scores again.
rec::StoredResult storedResult(const shell::Submission& submission);

}  // namespace recui
