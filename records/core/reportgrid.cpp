/*
 * Keeps a grid of texts with a width and a number flag per column, and splits its rows into
 * printed pages. Positions outside the grid read as empty values and are ignored on writing.
 */
#include "records/core/reportgrid.h"

namespace rec {

// Rows, widths and flags are resized together, because the accessors check a column against cols_
// alone before indexing any of them.
void ReportGrid::setCols(int n) {
  if (n < 1) n = 1;
  cols_ = n;
  for (auto& r : cells_) r.resize(static_cast<size_t>(n));
  widths_.resize(static_cast<size_t>(n));
  numeric_.resize(static_cast<size_t>(n));
}

bool ReportGrid::removeItem(int row) {
  if (row < 1 || row >= rows() || rows() <= 2) return false;
  cells_.erase(cells_.begin() + row);
  return true;
}

QString ReportGrid::text(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return {};
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

bool ReportGrid::setText(int row, int col, const QString& t) {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return false;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = t;
  return true;
}

int ReportGrid::colWidth(int col) const { return col >= 0 && col < cols_ ? widths_[static_cast<size_t>(col)] : 0; }

void ReportGrid::setColWidth(int col, int twips) {
  if (col >= 0 && col < cols_) widths_[static_cast<size_t>(col)] = twips;
}

bool ReportGrid::numeric(int col) const { return col >= 0 && col < cols_ && numeric_[static_cast<size_t>(col)]; }

void ReportGrid::setNumeric(int col, bool on) {
  if (col >= 0 && col < cols_) numeric_[static_cast<size_t>(col)] = on;
}

std::vector<std::vector<int>> printPages(int rows, int perPage) {
  if (perPage < 1) perPage = 1;
  std::vector<std::vector<int>> pages;
  // The test for no pages yet gives a grid with only captions one page, {0}. With 5 rows and 2 per
  // page the result is {0,1,2} and {0,3,4}.
  for (int r = 1; r < rows || pages.empty();) {
    std::vector<int> page{0};
    for (int k = 0; k < perPage && r < rows; ++k) page.push_back(r++);
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace rec
