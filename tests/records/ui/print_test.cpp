// Printing a records grid: the workbook is written, then the print preview,
// which comes from a module loaded on the first print, shows the grid's pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "records/ui/gridview.h"
#include "records/core/reportgrid.h"

TEST(PrintGrid, WritesTheWorkbookAndPreviewsEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  rec::ReportGrid grid;
  grid.setText(0, 1, QStringLiteral("学号"));
  for (int r = 1; r <= 120; ++r) {
    if (r >= grid.rows()) grid.addItem();
    grid.setText(r, 1, QString::number(r));
  }
  recui::answerNextSaveDialog(dir.filePath(QStringLiteral("grid")));

  QString title;
  int pages = 0;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    title = preview->windowTitle();
    if (auto* pagesView = preview->findChild<QPrintPreviewWidget*>()) pages = pagesView->pageCount();
    preview->reject();
  });
  EXPECT_TRUE(recui::printGrid(nullptr, grid, QStringLiteral("用户信息表")));

  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("grid.xlsx"))));
  EXPECT_EQ(title, QStringLiteral("用户信息表"));
  EXPECT_GE(pages, 2);  // 121 rows do not fit one page
}
