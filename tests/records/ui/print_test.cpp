// Printing a records grid: the workbook is written when a file is chosen,
// then the print preview, which comes from a module loaded on the first
// print, shows the grid's pages, landscape when the table is wider than the
// portrait page, with every caption inside its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "records/core/reportgrid.h"
#include "records/ui/gridview.h"

namespace {

// A grid of `rows` rows with these captions, each column `width` twips.
rec::ReportGrid gridOf(const QStringList& captions, int rows, int width) {
  rec::ReportGrid g;
  g.setCols(static_cast<int>(captions.size()));
  for (int c = 0; c < g.cols(); ++c) {
    g.setText(0, c, captions[c]);
    g.setColWidth(c, width);
  }
  for (int r = 1; r < rows; ++r) {
    if (r >= g.rows()) g.addItem();
    for (int c = 0; c < g.cols(); ++c) g.setText(r, c, c == 0 ? QString::number(2024000 + r) : QStringLiteral("85.15"));
  }
  return g;
}

// The grade table of the scheme with the paper exam and the experiments.
rec::ReportGrid wideTable() {
  QStringList captions{QStringLiteral("学号"), QStringLiteral("姓名")};
  for (const char* part : {"第一章", "第二章", "第三章", "第四章", "第五章", "综合测试", "卷面成绩", "实验一", "实验二",
                           "实验三", "实验四", "实验五", "实验六", "实验七", "实验八", "实验九", "实验十", "总评成绩"})
    captions << QString::fromUtf8(part);
  return gridOf(captions, 8, 700);
}

// The user list: an empty fixed column and six of 1650 twips.
rec::ReportGrid userList(int rows) {
  rec::ReportGrid g = gridOf({QString(), QStringLiteral("学号"), QStringLiteral("密码"), QStringLiteral("姓名"),
                              QStringLiteral("系别"), QStringLiteral("班级"), QStringLiteral("是否管理员")},
                             rows, 1650);
  g.setColWidth(0, 200);
  for (int r = 1; r < rows; ++r) g.setText(r, 0, QString());
  return g;
}

struct Preview {
  QString title;
  int pages = 0;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  bool toolbarWhole = false;  // no action hidden behind the toolbar's extension
};

// Prints `grid` with `savedAs` answering the save dialog, and reads the
// preview the module shows.
Preview print(const rec::ReportGrid& grid, const QString& savedAs, bool* written) {
  Preview seen;
  recui::answerNextSaveDialog(savedAs);
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    seen.title = preview->windowTitle();
    if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) {
      seen.pages = pages->pageCount();
      seen.orientation = pages->orientation();
    }
    if (auto* bar = preview->findChild<QToolBar*>()) {
      auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
      seen.toolbarWhole = !more || !more->isVisible();
    }
    preview->reject();
  });
  *written = recui::printGrid(nullptr, grid, QStringLiteral("用户信息表"));
  return seen;
}

}  // namespace

TEST(PrintGrid, WritesTheWorkbookAndPreviewsEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool written = false;
  const Preview p = print(userList(121), dir.filePath(QStringLiteral("grid")), &written);
  EXPECT_TRUE(written);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("grid.xlsx"))));
  EXPECT_EQ(p.title, QStringLiteral("用户信息表"));
  EXPECT_GE(p.pages, 2);  // 121 rows do not fit one page
  EXPECT_EQ(p.orientation, QPageLayout::Portrait);
  EXPECT_TRUE(p.toolbarWhole);
}

TEST(PrintGrid, PreviewsWithoutAFile) {
  bool written = true;
  const Preview p = print(wideTable(), QString(), &written);
  EXPECT_FALSE(written);
  EXPECT_EQ(p.pages, 1);
  EXPECT_EQ(p.orientation, QPageLayout::Landscape);
  EXPECT_TRUE(p.toolbarWhole);
}

TEST(PrintLayout, WideTablesLandscapeAndCaptionsInsideTheirCells) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    rec::ReportGrid grid;
    QPageLayout::Orientation orientation;
  } cases[] = {
      {"20 columns", wideTable(), QPageLayout::Landscape},
      {"a long user list", userList(200), QPageLayout::Portrait},
      {"one column of long captions", gridOf({QStringLiteral("几何题证明题几何题证明题几何题证明题")}, 3, 600),
       QPageLayout::Portrait},
  };
  for (const auto& c : cases) {
    QPdfWriter pdf(dir.filePath(QStringLiteral("t.pdf")));
    pdf.setResolution(1200);
    recui::orientFor(&pdf, c.grid);
    EXPECT_EQ(pdf.pageLayout().orientation(), c.orientation) << c.name;
    const recui::PrintLayout l = recui::printLayout(&pdf, c.grid);
    const double page = pdf.pageLayout().paintRectPixels(pdf.logicalDpiY()).width();
    double total = 0;
    for (double w : l.widths) total += w;
    EXPECT_LE(total, page + 1) << c.name;
    const double pad = pdf.logicalDpiY() * 0.06;
    for (int col = 0; col < c.grid.cols(); ++col) {
      QFont f = QGuiApplication::font();
      f.setPointSizeF(l.captionPoints[static_cast<size_t>(col)]);
      const QRectF cell(0, 0, l.widths[static_cast<size_t>(col)] - 2 * pad, l.captionHeight - 2 * pad);
      const QRectF used = QFontMetricsF(f, &pdf).boundingRect(cell, recui::kCaptionFlags, c.grid.text(0, col));
      EXPECT_LE(used.width(), cell.width() + 0.5) << c.name << " column " << col;
      EXPECT_LE(used.height(), cell.height() + 0.5) << c.name << " column " << col;
    }
  }
}
