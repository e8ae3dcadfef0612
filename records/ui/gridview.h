#pragma once
// The records grid on screen (a table view named GrdTBL over a ReportGrid),
// and its print: a workbook file chosen by the user, then a print preview of
// the same layout with the caption row on every page. Both work on a copy
// taken when the button is pressed.
#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <functional>

#include "records/core/reportgrid.h"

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
  // Row 0 also heads the columns, so the captions stay in sight while the
  // rows scroll.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  rec::ReportGrid grid_;
};

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent);
  GridModel* gridModel() const { return model_; }
  void setGrid(const rec::ReportGrid& g);
  const rec::ReportGrid& grid() const { return model_->grid(); }
  int currentGridRow() const;
  int currentGridCol() const;
  // Makes (row, col) the current cell and runs the click handlers.
  void clickCell(int row, int col);
 signals:
  void Click();

 private:
  GridModel* model_;
};

// Exports a copy of `grid`: asks for a file, writes it, shows the preview.
// Messages for every failure; returns whether the file was written.
bool printGrid(QWidget* parent, const rec::ReportGrid& grid, const QString& title);

// Draws the grid onto a printer's pages: returns the number of pages.
int paintGrid(QPagedPaintDevice* printer, const rec::ReportGrid& grid, const QString& title);

// Seams for tests and the driver: the next save dialog answers `path` (an
// empty path cancels), the next preview is written to a PDF instead.
void answerNextSaveDialog(const QString& path);
void renderNextPreviewTo(const QString& pdfPath);

}  // namespace recui
