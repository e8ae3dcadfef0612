#include "records/ui/gridview.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/core/xlsxexport.h"

namespace recui {
namespace {
std::optional<QString> nextSave, nextPreview;

using PreviewEntry = void (*)(QWidget*, const QString*, void (*)(QPagedPaintDevice*, void*), void*);

// Qt's print support would cost a twentieth of the program's start-up: the
// preview lives in a module beside the program, loaded on the first print.
PreviewEntry previewEntry() {
  static const auto entry = reinterpret_cast<PreviewEntry>(QLibrary::resolve(
      QCoreApplication::applicationDirPath() + QStringLiteral("/quilora_preview"), "quiloraPrintPreview"));
  return entry;
}

// Row 0 drawn as the table's own header, so that it stays in view while the
// rows of a long report scroll beneath it.
class CaptionHeader : public QHeaderView {
 public:
  explicit CaptionHeader(GridView* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionResizeMode(QHeaderView::Fixed);
    setFont(grid->font());
  }

 protected:
  void paintSection(QPainter* p, const QRect& r, int col) const override {
    p->save();
    p->fillRect(r, QColor(224, 224, 224));
    p->setPen(palette().color(QPalette::Mid));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(palette().color(QPalette::WindowText));
    p->drawText(r, Qt::AlignCenter, grid_->grid().text(0, col));
    p->restore();
  }

 private:
  GridView* grid_;
};
}  // namespace

void GridModel::setGrid(const rec::ReportGrid& g) {
  beginResetModel();
  grid_ = g;
  endResetModel();
}

QVariant GridModel::data(const QModelIndex& i, int role) const {
  if (role == Qt::DisplayRole) return grid_.text(i.row(), i.column());
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role == Qt::BackgroundRole && (i.row() == 0 || i.column() == 0)) return QColor(224, 224, 224);
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return grid_.text(0, section);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setObjectName(QStringLiteral("GrdTBL"));
  setModel(model_);
  auto* header = new CaptionHeader(this);
  setHorizontalHeader(header);
  header->setFixedHeight(verticalHeader()->defaultSectionSize());
  header->show();
  verticalHeader()->hide();
  setRowHidden(0, true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTableView::clicked, this, [this] { emit Click(); });
}

void GridView::setGrid(const rec::ReportGrid& g) {
  model_->setGrid(g);
  // Row 0 is the header above; the rows from 1 on scroll.
  setRowHidden(0, true);
  // The designed widths assume a narrower font than the screen may have: a
  // column grows until its caption and texts fit, never shrinks. A report
  // repeats few texts many times: each is measured once.
  const QFontMetrics captions(horizontalHeader()->font()), cells(font());
  QHash<QString, int> measured;
  for (int c = 0; c < g.cols(); ++c) {
    const int designed = g.colWidth(c) > 0 ? twips::toPx(g.colWidth(c)) : columnWidth(c);
    int need = captions.horizontalAdvance(g.text(0, c));
    for (int r = 1; r < g.rows(); ++r) {
      const QString& t = g.text(r, c);
      auto it = measured.constFind(t);
      if (it == measured.constEnd()) it = measured.insert(t, cells.horizontalAdvance(t));
      need = std::max(need, *it);
    }
    setColumnWidth(c, std::max(designed, need + 8));
  }
}

int GridView::currentGridRow() const { return currentIndex().isValid() ? currentIndex().row() : 0; }
int GridView::currentGridCol() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

void GridView::clickCell(int row, int col) {
  const QModelIndex i = model_->index(row, col);
  if (!i.isValid()) return;
  setCurrentIndex(i);
  emit clicked(i);
}

void answerNextSaveDialog(const QString& path) { nextSave = path; }
void renderNextPreviewTo(const QString& pdfPath) { nextPreview = pdfPath; }

int paintGrid(QPagedPaintDevice* printer, const rec::ReportGrid& grid, const QString& title) {
  QPainter p;
  if (!p.begin(printer)) return 0;
  const int dpi = printer->logicalDpiY();
  const QRectF page = printer->pageLayout().paintRectPixels(dpi);
  const double rowH = dpi * 0.3;
  // Columns as wide as on screen (twips are 1/1440 inch), shrunk to fit.
  std::vector<double> widths;
  double total = 0;
  for (int c = 0; c < grid.cols(); ++c) {
    const double w = (grid.colWidth(c) > 0 ? grid.colWidth(c) : 1200) * dpi / 1440.0;
    widths.push_back(w);
    total += w;
  }
  const double scale = total > page.width() ? page.width() / total : 1.0;
  for (double& w : widths) w *= scale;
  QFont f = p.font();
  f.setPointSizeF(9);
  p.setFont(f);
  auto drawRow = [&](int r, double y) {
    double x = 0;
    for (int c = 0; c < grid.cols(); ++c) {
      const QRectF cell(x, y, widths[static_cast<size_t>(c)], rowH);
      if (r == 0 || c == 0) p.fillRect(cell, QColor(224, 224, 224));
      p.drawRect(cell);
      p.drawText(cell, Qt::AlignCenter, grid.text(r, c));
      x += cell.width();
    }
  };
  const double titleH = rowH * 1.5;
  const auto pages = rec::printPages(grid.rows(), static_cast<int>((page.height() - titleH) / rowH) - 1);
  QFont tf = f;
  tf.setBold(true);
  tf.setPointSizeF(14);
  for (size_t k = 0; k < pages.size(); ++k) {
    if (k > 0) printer->newPage();
    p.setFont(tf);
    p.drawText(QRectF(0, 0, page.width(), titleH), Qt::AlignCenter, title);
    p.setFont(f);
    double y = titleH;
    for (int r : pages[k]) {
      drawRow(r, y);
      y += rowH;
    }
  }
  p.end();
  return static_cast<int>(pages.size());
}

bool printGrid(QWidget* parent, const rec::ReportGrid& snapshot, const QString& title) {
  QString path;
  if (nextSave) {
    path = *nextSave;
    nextSave.reset();
  } else {
    path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出到 Excel 文件"), QString(),
                                        QStringLiteral("Excel 工作簿 (*.xlsx)"));
  }
  if (path.isEmpty()) return false;
  if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
  const QString err = rec::writeXlsx(snapshot, path);
  if (!err.isEmpty()) {
    msg::msgBox(err, msg::Buttons::OK, msg::Icon::Information, QStringLiteral("提示"), parent);
    return false;
  }
  if (nextPreview) {
    QPdfWriter pdf(*nextPreview);
    pdf.setResolution(1200);
    nextPreview.reset();
    if (paintGrid(&pdf, snapshot, title) == 0)
      msg::msgBox(QStringLiteral("无法生成打印预览。"), msg::Buttons::OK, msg::Icon::Information,
                  QStringLiteral("提示"), parent);
    return true;
  }
  const PreviewEntry preview = previewEntry();
  if (!preview) {
    msg::msgBox(QStringLiteral("无法打开打印预览：找不到打印组件。"), msg::Buttons::OK, msg::Icon::Information,
                QStringLiteral("提示"), parent);
    return true;
  }
  struct Job {
    const rec::ReportGrid& grid;
    const QString& title;
  } job{snapshot, title};
  preview(
      parent, &title,
      [](QPagedPaintDevice* printer, void* context) {
        const auto* j = static_cast<const Job*>(context);
        paintGrid(printer, j->grid, j->title);
      },
      &job);
  return true;
}

}  // namespace recui
