#pragma once
// The records grid on screen (a table view named GrdTBL over a ReportGrid),
// and its print: a workbook file the user may choose, then a print preview of
// the same table with the caption row on every page. Both work on a copy
// taken when the button is pressed.
#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <vector>

#include "records/core/reportgrid.h"

class QFileDialog;
class QPagedPaintDevice;

namespace recui {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  const rec::ReportGrid& grid() const { return grid_; }
  void setGrid(const rec::ReportGrid& g);
  int rowCount(const QModelIndex& = {}) const override { return grid_.rows(); }
  int columnCount(const QModelIndex& = {}) const override { return grid_.cols(); }
  QVariant data(const QModelIndex& i, int role) const override;
  // Row 0 heads the columns and column 0 heads the rows, so the captions and
  // the fixed column stay in sight while the rest scrolls.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  rec::ReportGrid grid_;
};

// The fixed row is the view's horizontal header and the fixed column its
// vertical header: both stay in place while the cells scroll. Click comes
// whenever the current row changes, by the mouse or the keyboard, and when a
// cell is clicked.
class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent);
  GridModel* gridModel() const { return model_; }
  void setGrid(const rec::ReportGrid& g);
  const rec::ReportGrid& grid() const { return model_->grid(); }
  int currentGridRow() const;
  int currentGridCol() const;
  // Where grid column c (one that scrolls) starts, from the view's left
  // border, as scrolled.
  int gridColumnLeft(int c) const;
  // Makes (row, col) the current cell and runs the click handlers.
  void clickCell(int row, int col);
 signals:
  void Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  GridModel* model_;
  QWidget* corner_ = nullptr;  // above the fixed column
};

// Exports a copy of `grid`: asks for a file (cancelling skips it), writes
// the sheet named `title`, then shows the preview. Messages for every
// failure; returns whether the file was written.
bool printGrid(QWidget* parent, const rec::ReportGrid& grid, const QString& title);

// The save dialog printGrid shows: Qt's own, in the folder of the last
// save, offering `title`.xlsx.
QFileDialog* saveDialog(QWidget* parent, const QString& title);

// The table on paper: each column as wide as its texts need (the designed
// width at least), all shrunk alike to the page; the caption row as tall as
// its wrapped captions. Device pixels.
struct PrintLayout {
  std::vector<double> widths;
  double rowHeight = 0, captionHeight = 0, titleHeight = 0;
  double fontPoints = 9;
  std::vector<double> captionPoints;  // each caption's size, smaller where it must
  double naturalWidth = 0;            // before shrinking
};
PrintLayout printLayout(QPagedPaintDevice* device, const rec::ReportGrid& grid);
// Turns the page landscape when the table is wider than the portrait page.
void orientFor(QPagedPaintDevice* device, const rec::ReportGrid& grid);
// How captions are set in their cells: wrapped, centred.
inline constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Draws the grid onto a printer's pages: returns the number of pages.
int paintGrid(QPagedPaintDevice* printer, const rec::ReportGrid& grid, const QString& title);

// Seams for tests and the driver: the next save dialog answers `path` (an
// empty path cancels), the next preview is written to a PDF instead.
void answerNextSaveDialog(const QString& path);
void renderNextPreviewTo(const QString& pdfPath);

}  // namespace recui
