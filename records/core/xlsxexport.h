#pragma once
// A grid as a one-sheet workbook: C1 is an empty bold 16-point title cell,
// cell (r, c) of the grid lands at row r + 3, column c + 1, always as text,
// and an empty text leaves its cell empty.
#include <QString>

#include "records/core/reportgrid.h"

namespace rec {

// An empty result when written; otherwise the message to show.
QString writeXlsx(const ReportGrid& grid, const QString& path);

}  // namespace rec
