/*
 * Shows a report grid as a table whose row 0 and column 0 are drawn as headers, and turns the same
 * grid into a workbook file and printed pages. The model numbers its cells as the grid does, so
 * the view hides row 0 and column 0 and the headers and the corner paint them instead. Printing
 * first settles the file, then sends the grid through orientation, layout and painting, either
 * into a PDF or through callbacks handed to the preview module. Two one-shot answers and the last
 * save folder are shared by the whole process.
 */
#include "records/ui/gridview.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/core/xlsxexport.h"

namespace recui {
namespace {
// Each is used once and then cleared. The optional tells "not set" from an empty path, which for
// the save dialog means cancel.
std::optional<QString> nextSave, nextPreview;

using PreviewEntry = void (*)(QWidget*, const QString*, void (*)(QPagedPaintDevice*, void*),
                              void (*)(QPagedPaintDevice*, void*), void*);

// Qt's print support would cost a twentieth of the program's start-up: the
// preview lives in a module beside the program, loaded on the first print.
PreviewEntry previewEntry() {
  // Resolved once per run, and a null result is remembered as well, so callers must test for it.
  // The cast checks nothing: the exported function has to match PreviewEntry exactly.
  static const auto entry = reinterpret_cast<PreviewEntry>(QLibrary::resolve(
      QCoreApplication::applicationDirPath() + QStringLiteral("/quilora_preview"), "quiloraPrintPreview"));
  return entry;
}

const QColor kFixedGrey(224, 224, 224);

// A fixed cell as the grid draws it: grey, a line on its right and bottom,
// the text centred.
void paintFixedCell(QPainter* p, const QWidget* w, const QRect& r, const QString& text) {
  p->save();
  p->fillRect(r, kFixedGrey);
  p->setPen(w->palette().color(QPalette::Mid));
  // A QRect's right and bottom edges lie inside it, so both lines stay within this cell and the
  // next cell's fill does not cover them.
  p->drawLine(r.topRight(), r.bottomRight());
  p->drawLine(r.bottomLeft(), r.bottomRight());
  p->setPen(w->palette().color(QPalette::WindowText));
  p->drawText(r, Qt::AlignCenter, text);
  p->restore();
}

// The fixed row (the captions) or the fixed column, drawn from the grid.
class FixedHeader : public QHeaderView {
 public:
  FixedHeader(Qt::Orientation o, GridView* grid) : QHeaderView(o, grid), grid_(grid) {
    // The user cannot drag the sections, but widths set from code still apply, which
    // GridView::setGrid relies on.
    setSectionResizeMode(QHeaderView::Fixed);
    setFont(grid->font());
  }

 protected:
  void paintSection(QPainter* p, const QRect& r, int section) const override {
    const rec::ReportGrid& g = grid_->grid();
    paintFixedCell(p, this, r, orientation() == Qt::Horizontal ? g.text(0, section) : g.text(section, 0));
  }

 private:
  GridView* grid_;
};

// Returns a reference so that printGrid can store the folder of a successful save; the starting
// folder is worked out on the first call only.
QString& lastSaveFolder() {
  static QString folder = [] {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
  }();
  return folder;
}
}  // namespace

void GridModel::setGrid(const rec::ReportGrid& g) {
  // The reset makes the attached view drop its current cell and selection, so indexes taken before
  // it must not be used afterwards.
  beginResetModel();
  grid_ = g;
  endResetModel();
}

// No offset between model and grid: index (3, 2) is grid cell (3, 2). The heading row and column
// count as rows and columns here too.
QVariant GridModel::data(const QModelIndex& i, int role) const {
  if (role == Qt::DisplayRole) return grid_.text(i.row(), i.column());
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role == Qt::DisplayRole) return o == Qt::Horizontal ? grid_.text(0, section) : grid_.text(section, 0);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setObjectName(QStringLiteral("GrdTBL"));
  setModel(model_);
  auto* rows = new FixedHeader(Qt::Vertical, this);
  setVerticalHeader(rows);
  auto* captions = new FixedHeader(Qt::Horizontal, this);
  setHorizontalHeader(captions);
  captions->setFixedHeight(rows->defaultSectionSize());
  captions->show();
  rows->show();
  // The corner above the fixed column holds its caption.
  setCornerButtonEnabled(false);
  // The table view has no accessor for its corner button, so it is found as a direct child that is
  // a button. The pointer may be null, hence the test.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_) corner_->installEventFilter(this);
  setRowHidden(0, true);
  setColumnHidden(0, true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A row the keyboard moves to is selected with it; the row the focus
  // alone lands on is not, and the boxes stay as they are.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
    if (now.isValid() && selectionModel()->isRowSelected(now.row())) emit Click();
  });
  connect(this, &QTableView::clicked, this, [this] { emit Click(); });
}

bool GridView::eventFilter(QObject* watched, QEvent* e) {
  if (watched != corner_ || e->type() != QEvent::Paint) return QTableView::eventFilter(watched, e);
  QPainter p(corner_);
  paintFixedCell(&p, this, corner_->rect(), grid().text(0, 0));
  // True stops the button's own painting, which would otherwise draw over the caption.
  return true;
}

void GridView::setGrid(const rec::ReportGrid& g) {
  // The reset makes the headers build their sections anew, which loses the hidden state; hiding
  // therefore has to follow it.
  model_->setGrid(g);
  // Row 0 and column 0 are the headers; the rest scrolls.
  setRowHidden(0, true);
  setColumnHidden(0, true);
  // The designed widths assume a narrower font than the screen may have: a
  // column grows until its caption and texts fit, never shrinks. A report
  // repeats few texts many times: each is measured once.
  const QFontMetrics captions(horizontalHeader()->font()), cells(font());
  QHash<QString, int> measured;
  for (int c = 0; c < g.cols(); ++c) {
    // Designed widths are in twips; zero or less means none was given, and the header's default
    // size stands in.
    const int designed = g.colWidth(c) > 0 ? twips::toPx(g.colWidth(c)) : horizontalHeader()->defaultSectionSize();
    int need = captions.horizontalAdvance(g.text(0, c));
    for (int r = 1; r < g.rows(); ++r) {
      const QString& t = g.text(r, c);
      auto it = measured.constFind(t);
      if (it == measured.constEnd()) it = measured.insert(t, cells.horizontalAdvance(t));
      need = std::max(need, *it);
    }
    // Eight pixels of room around the text: designed 100, widest text 120 gives 128; designed 150
    // stays 150.
    const int width = std::max(designed, need + 8);
    // Column 0 is hidden, so its width goes to the vertical header that draws it.
    if (c == 0)
      verticalHeader()->setFixedWidth(width);
    else
      setColumnWidth(c, width);
  }
}

// 0 stands for no current cell, since row 0 is the hidden caption row; the column below works
// alike.
int GridView::currentGridRow() const { return currentIndex().isValid() ? currentIndex().row() : 0; }
int GridView::currentGridCol() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

// The viewport starts after the fixed column, and the column's position within it turns negative
// once it is scrolled past the left edge.
int GridView::gridColumnLeft(int c) const { return viewport()->x() + columnViewportPosition(c); }

void GridView::clickCell(int row, int col) {
  // A cell outside the grid gives an invalid index and nothing happens. Otherwise Click can come
  // twice, from the row change and from clicked, so handlers must bear being repeated.
  const QModelIndex i = model_->index(row, col);
  if (!i.isValid()) return;
  setCurrentIndex(i);
  emit clicked(i);
}

void answerNextSaveDialog(const QString& path) { nextSave = path; }
void renderNextPreviewTo(const QString& pdfPath) { nextPreview = pdfPath; }

PrintLayout printLayout(QPagedPaintDevice* device, const rec::ReportGrid& grid) {
  PrintLayout l;
  const double dpi = device->logicalDpiY();
  const double pad = dpi * 0.06;
  QFont font = QGuiApplication::font();
  font.setPointSizeF(l.fontPoints);
  const QFontMetricsF cells(font, device);
  // A caption may take two lines before its column grows for it.
  for (int c = 0; c < grid.cols(); ++c) {
    double need = cells.horizontalAdvance(grid.text(0, c)) / 2;
    for (int r = 1; r < grid.rows(); ++r) need = std::max(need, cells.horizontalAdvance(grid.text(r, c)));
    // 1440 twips make an inch: a column without a width takes 1200 twips, which is 250 pixels at
    // 300 dpi.
    const double designed = (grid.colWidth(c) > 0 ? grid.colWidth(c) : 1200) * dpi / 1440.0;
    l.widths.push_back(std::max(designed, need + 2 * pad));
    l.naturalWidth += l.widths.back();
  }
  const double pageWidth = device->pageLayout().paintRectPixels(static_cast<int>(dpi)).width();
  // All columns shrink by one factor: 12000 pixels on a page of 9000 multiplies each by 0.75.
  // naturalWidth keeps the unshrunk sum, which orientFor compares with the page.
  if (l.naturalWidth > pageWidth)
    for (double& w : l.widths) w *= pageWidth / l.naturalWidth;
  l.rowHeight = dpi * 0.3;
  l.titleHeight = l.rowHeight * 1.5;
  l.captionHeight = l.rowHeight;
  // Each caption wrapped within its cell, in three lines at most; one that
  // still does not fit is set smaller.
  for (int c = 0; c < grid.cols(); ++c) {
    // The huge height leaves only the width to force wrapping, so the measured height shows how
    // many lines the caption takes.
    const QRectF room(0, 0, l.widths[static_cast<size_t>(c)] - 2 * pad, 1e9);
    double points = l.fontPoints;
    QRectF used;
    for (;; points -= 0.5) {
      QFont f = font;
      f.setPointSizeF(points);
      const QFontMetricsF m(f, device);
      used = m.boundingRect(room, kCaptionFlags, grid.text(0, c));
      // The width is tested too, because a single long word cannot wrap. From 9 points the size
      // falls by halves and stops at 4 even if the caption still does not fit, so the loop ends.
      if (points <= 4 || (used.width() <= room.width() && used.height() <= 3 * m.lineSpacing())) break;
    }
    l.captionPoints.push_back(points);
    l.captionHeight = std::max(l.captionHeight, used.height() + 2 * pad);
  }
  return l;
}

void orientFor(QPagedPaintDevice* device, const rec::ReportGrid& grid) {
  // Set first so that the width measured is the portrait one even if the device was already
  // landscape. Call this before painting starts, or the first page misses the choice.
  device->setPageOrientation(QPageLayout::Portrait);
  const double portrait = device->pageLayout().paintRectPixels(device->logicalDpiY()).width();
  if (printLayout(device, grid).naturalWidth > portrait) device->setPageOrientation(QPageLayout::Landscape);
}

int paintGrid(QPagedPaintDevice* printer, const rec::ReportGrid& grid, const QString& title) {
  QPainter p;
  // Zero pages tells the caller that the device could not be opened; printGrid reports it.
  if (!p.begin(printer)) return 0;
  const PrintLayout l = printLayout(printer, grid);
  const int dpi = printer->logicalDpiY();
  const QRectF page = printer->pageLayout().paintRectPixels(dpi);
  const double pad = dpi * 0.06;
  QFont f = QGuiApplication::font();
  f.setPointSizeF(l.fontPoints);
  const QFontMetricsF metrics(f, printer);
  auto sized = [&](double points) {
    QFont s = f;
    s.setPointSizeF(points);
    return s;
  };
  auto drawRow = [&](int r, double y, double height) {
    double x = 0;
    for (int c = 0; c < grid.cols(); ++c) {
      const QRectF cell(x, y, l.widths[static_cast<size_t>(c)], height);
      const QRectF inside = cell.adjusted(pad, 0, -pad, 0);
      const QString& t = grid.text(r, c);
      if (r == 0 || c == 0) p.fillRect(cell, kFixedGrey);
      p.drawRect(cell);
      p.save();
      // Whatever is still too wide at the smallest size is cut at the cell's edge. The restore
      // below removes both the clip and the cell's own font.
      p.setClipRect(cell);
      if (r == 0) {
        p.setFont(sized(l.captionPoints[static_cast<size_t>(c)]));
        p.drawText(inside, kCaptionFlags, t);
      } else {
        // A text wider than its cell is set smaller, never into the next one.
        const double wide = metrics.horizontalAdvance(t);
        // Scaled in proportion: a text 1000 wide in a space of 600 goes from 9 points to 5.4, but
        // never below 4.
        if (wide > inside.width()) p.setFont(sized(std::max(4.0, l.fontPoints * inside.width() / wide)));
        p.drawText(inside, Qt::AlignCenter, t);
      }
      p.restore();
      x += cell.width();
    }
  };
  // Whole rows only: the cast drops the fraction, so room for 33.3 rows counts as 33.
  const auto pages =
      rec::printPages(grid.rows(), static_cast<int>((page.height() - l.titleHeight - l.captionHeight) / l.rowHeight));
  QFont tf = f;
  tf.setBold(true);
  tf.setPointSizeF(14);
  for (size_t k = 0; k < pages.size(); ++k) {
    // Beginning the painter already opened the first page; a new one here for k = 0 would leave a
    // blank sheet.
    if (k > 0) printer->newPage();
    p.setFont(tf);
    p.drawText(QRectF(0, 0, page.width(), l.titleHeight), Qt::AlignCenter, title);
    p.setFont(f);
    double y = l.titleHeight;
    for (int r : pages[k]) {
      const double h = r == 0 ? l.captionHeight : l.rowHeight;
      drawRow(r, y, h);
      y += h;
    }
  }
  // Ending the painter completes the document before the page count is returned.
  p.end();
  return static_cast<int>(pages.size());
}

// The caller runs and deletes the dialog; chooseFile holds it in a unique_ptr, so it does not pile
// up under its parent.
QFileDialog* saveDialog(QWidget* parent, const QString& title) {
  auto* d = new QFileDialog(parent, QStringLiteral("导出到 Excel 文件"), lastSaveFolder(),
                            QStringLiteral("Excel 工作簿 (*.xlsx)"));
  // Qt's own dialog, so that it speaks the program's language on any desktop.
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setDefaultSuffix(QStringLiteral("xlsx"));
  const QString name = rec::sheetNameOf(title);
  if (!name.isEmpty()) d->selectFile(name + QStringLiteral(".xlsx"));
  return d;
}

namespace {
// The file the user chose, or empty: cancelling skips the file, not the print.
QString chooseFile(QWidget* parent, const QString& title) {
  if (nextSave) {
    QString path = *nextSave;
    nextSave.reset();
    // Stands in for the dialog's default suffix: "a" becomes "a.xlsx", "a.XLSX" stays. An empty
    // path is left empty, as it means cancel.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
    return path;
  }
  std::unique_ptr<QFileDialog> d(saveDialog(parent, title));
  if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
  return d->selectedFiles().constFirst();
}
}  // namespace

// The grid and title are held by reference while dialogs run their own event loops, so the caller
// must pass ones that neither change nor go away until this returns.
bool printGrid(QWidget* parent, const rec::ReportGrid& snapshot, const QString& title) {
  bool written = false;
  if (const QString path = chooseFile(parent, title); !path.isEmpty()) {
    const QString err = rec::writeXlsx(snapshot, path, title);
    written = err.isEmpty();
    // Only a successful write moves the folder offered next time; a failed one is told and the
    // print goes on.
    if (written)
      lastSaveFolder() = QFileInfo(path).absolutePath();
    else
      msg::msgBox(err, msg::Buttons::OK, msg::Icon::Information, QStringLiteral("提示"), parent);
  }
  if (nextPreview) {
    QPdfWriter pdf(*nextPreview);
    // Must come before orientFor and paintGrid, since both measure in device pixels at this
    // resolution.
    pdf.setResolution(1200);
    nextPreview.reset();
    orientFor(&pdf, snapshot);
    if (paintGrid(&pdf, snapshot, title) == 0)
      msg::msgBox(QStringLiteral("无法生成打印预览。"), msg::Buttons::OK, msg::Icon::Information,
                  QStringLiteral("提示"), parent);
    return written;
  }
  const PreviewEntry preview = previewEntry();
  if (!preview) {
    msg::msgBox(QStringLiteral("无法打开打印预览：找不到打印组件。"), msg::Buttons::OK, msg::Icon::Information,
                QStringLiteral("提示"), parent);
    return written;
  }
  // Lives on this stack frame and refers to the arguments, so the callbacks may use it only until
  // preview returns.
  struct Job {
    const rec::ReportGrid& grid;
    const QString& title;
  } job{snapshot, title};
  // The module takes plain function pointers, so the lambdas capture nothing and reach the grid
  // and title through the context pointer. Orientation and painting use the same functions as the
  // PDF path, which keeps the two alike.
  preview(
      parent, &title,
      [](QPagedPaintDevice* printer, void* context) { orientFor(printer, static_cast<const Job*>(context)->grid); },
      [](QPagedPaintDevice* printer, void* context) {
        const auto* j = static_cast<const Job*>(context);
        paintGrid(printer, j->grid, j->title);
      },
      &job);
  return written;
}

}  // namespace recui
