#include "xlsxexport.h"

#include <xlsxwriter.h>

#include <QFile>

namespace rec {

QString writeXlsx(const ReportGrid& grid, const QString& path) {
  const QString failed = QStringLiteral("无法写入文件 ") + path;
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* book = workbook_new(file.constData());
  if (!book) return failed;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* title = workbook_add_format(book);
  format_set_bold(title);
  format_set_font_size(title, 16);
  bool ok = sheet && worksheet_write_blank(sheet, 0, 2, title) == LXW_NO_ERROR;
  for (int r = 0; ok && r < grid.rows(); ++r)
    for (int c = 0; ok && c < grid.cols(); ++c) {
      const QString t = grid.text(r, c);
      if (t.isEmpty()) continue;
      ok = worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 2), static_cast<lxw_col_t>(c),
                                  t.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    }
  const bool closed = workbook_close(book) == LXW_NO_ERROR;
  return ok && closed ? QString() : failed;
}

}  // namespace rec
