#include "records/core/xlsxexport.h"

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <QFile>

namespace rec {

namespace {

// libxlsxwriter, with the zip and crypto libraries it pulls in, would cost a
// seventh of the program's start-up and only an export needs it: it is
// opened on the first export.
struct Xlsx {
  decltype(&workbook_new) workbookNew = nullptr;
  decltype(&workbook_add_worksheet) addWorksheet = nullptr;
  decltype(&workbook_add_format) addFormat = nullptr;
  decltype(&format_set_bold) setBold = nullptr;
  decltype(&format_set_font_size) setFontSize = nullptr;
  decltype(&worksheet_write_blank) writeBlank = nullptr;
  decltype(&worksheet_write_string) writeString = nullptr;
  decltype(&workbook_close) close = nullptr;
  bool loaded = false;
};

template <typename Fn>
bool resolve(void* lib, Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
  return fn != nullptr;
}

const Xlsx& xlsx() {
  static const Xlsx api = [] {
    Xlsx x;
    void* lib = dlopen(QUILORA_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!lib) return x;
    x.loaded = resolve(lib, x.workbookNew, "workbook_new") &&
               resolve(lib, x.addWorksheet, "workbook_add_worksheet") &&
               resolve(lib, x.addFormat, "workbook_add_format") && resolve(lib, x.setBold, "format_set_bold") &&
               resolve(lib, x.setFontSize, "format_set_font_size") &&
               resolve(lib, x.writeBlank, "worksheet_write_blank") &&
               resolve(lib, x.writeString, "worksheet_write_string") && resolve(lib, x.close, "workbook_close");
    return x;
  }();
  return api;
}

}  // namespace

QString writeXlsx(const ReportGrid& grid, const QString& path) {
  const Xlsx& x = xlsx();
  if (!x.loaded) return QStringLiteral("无法导出：找不到 Excel 导出组件 ") + QStringLiteral(QUILORA_XLSXWRITER_SONAME);
  const QString failed = QStringLiteral("无法写入文件 ") + path;
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* book = x.workbookNew(file.constData());
  if (!book) return failed;
  lxw_worksheet* sheet = x.addWorksheet(book, nullptr);
  lxw_format* title = x.addFormat(book);
  x.setBold(title);
  x.setFontSize(title, 16);
  bool ok = sheet && x.writeBlank(sheet, 0, 2, title) == LXW_NO_ERROR;
  for (int r = 0; ok && r < grid.rows(); ++r)
    for (int c = 0; ok && c < grid.cols(); ++c) {
      const QString t = grid.text(r, c);
      if (t.isEmpty()) continue;
      ok = x.writeString(sheet, static_cast<lxw_row_t>(r + 2), static_cast<lxw_col_t>(c), t.toUtf8().constData(),
                         nullptr) == LXW_NO_ERROR;
    }
  const bool closed = x.close(book) == LXW_NO_ERROR;
  return ok && closed ? QString() : failed;
}

}  // namespace rec
