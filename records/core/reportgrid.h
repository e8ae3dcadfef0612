#pragma once
// The grid every records window fills: row 0 holds the captions, column 0
// is the fixed column, and it starts as 2 x 2 so that records begin at row 2.
// Widget-free: the windows show it through a model, the export copies it.
#include <QString>
#include <vector>

namespace rec {

class ReportGrid {
 public:
  ReportGrid() {
    setCols(2);
    addItem();
    addItem();
  }
  int rows() const { return static_cast<int>(cells_.size()); }
  int cols() const { return cols_; }
  // Keeps the texts of the columns that remain.
  void setCols(int n);
  void addItem() { cells_.emplace_back(static_cast<size_t>(cols_)); }
  // The last non-fixed row stays.
  bool removeItem(int row);
  QString text(int row, int col) const;
  bool setText(int row, int col, const QString& t);
  int colWidth(int col) const;  // twips; 0 when unset
  void setColWidth(int col, int twips);
  // A column of scores and rates ("85", "46.35%"): an export writes its
  // cells as numbers, where an ID column of digits stays text.
  bool numeric(int col) const;
  void setNumeric(int col, bool on = true);

 private:
  int cols_ = 0;
  std::vector<std::vector<QString>> cells_;
  std::vector<int> widths_;
  std::vector<bool> numeric_;
};

// The grid rows on each printed page: the caption row first on every page,
// then the next `perPage` rows (at least one) in order.
std::vector<std::vector<int>> printPages(int rows, int perPage);

}  // namespace rec
