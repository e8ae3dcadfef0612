#pragma once
// A grid as a one-sheet workbook, named after the window it came from:
// C1 is an empty bold 16-point title cell, and cell (r, c) of the grid lands
// at row r + 3, column c + 1. A numeric column's numbers are numbers ("85"
// as 85, "46.35%" as 0.4635 shown as a percent with its decimals) and a
// rate without a value ("%") is an empty cell; every other text stays text,
// and an empty text leaves its cell empty. Each column is wide enough for
// its caption and its texts.
#include <QString>

#include "records/core/reportgrid.h"

namespace rec {

// An empty result when written; otherwise the message to show.
QString writeXlsx(const ReportGrid& grid, const QString& path, const QString& sheetName = {});

// What a sheet may be called: `caption` without the characters a sheet name
// refuses, at most 31 characters; empty for the default name.
QString sheetNameOf(const QString& caption);

}  // namespace rec
