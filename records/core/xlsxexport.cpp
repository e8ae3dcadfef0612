#include "records/core/xlsxexport.h"

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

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
  decltype(&format_set_num_format) setNumFormat = nullptr;
  decltype(&worksheet_write_blank) writeBlank = nullptr;
  decltype(&worksheet_write_string) writeString = nullptr;
  decltype(&worksheet_write_number) writeNumber = nullptr;
  decltype(&worksheet_set_column) setColumn = nullptr;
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
               resolve(lib, x.setNumFormat, "format_set_num_format") &&
               resolve(lib, x.writeBlank, "worksheet_write_blank") &&
               resolve(lib, x.writeString, "worksheet_write_string") &&
               resolve(lib, x.writeNumber, "worksheet_write_number") &&
               resolve(lib, x.setColumn, "worksheet_set_column") && resolve(lib, x.close, "workbook_close");
    return x;
  }();
  return api;
}

// A number as the grids write it: digits with an optional point and
// exponent. A rate ends in "%"; `decimals` is how many digits follow the
// point, so the sheet shows it as the grid does.
struct Number {
  double value = 0;
  bool percent = false;
  int decimals = 0;
};

std::optional<Number> numberOf(QString t) {
  static const QRegularExpression form(QStringLiteral("^-?\\d+(\\.(\\d+))?([eE][-+]?\\d+)?$"));
  Number n;
  n.percent = t.endsWith(u'%');
  if (n.percent) t.chop(1);
  const QRegularExpressionMatch m = form.match(t);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  n.value = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  if (n.percent) {
    n.value /= 100;
    n.decimals = static_cast<int>(m.capturedLength(2));
  }
  return n;
}

// Spreadsheet column widths count characters of the default font; a Chinese
// character takes two.
double widthOf(const QString& t) {
  double w = 0;
  for (const uint c : t.toUcs4()) w += c >= 0x1100 ? 2 : 1;
  return w;
}

}  // namespace

QString sheetNameOf(const QString& caption) {
  QString name;
  for (const QChar c : caption)
    if (!QStringLiteral("[]:*?/\\").contains(c) && c.category() != QChar::Other_Control) name += c;
  // Nor may it begin or end with an apostrophe.
  while (name.startsWith(u'\'')) name.remove(0, 1);
  while (name.endsWith(u'\'')) name.chop(1);
  return name.left(31).trimmed();
}

QString writeXlsx(const ReportGrid& grid, const QString& path, const QString& sheetName) {
  const Xlsx& x = xlsx();
  if (!x.loaded) return QStringLiteral("无法导出：找不到 Excel 导出组件 ") + QStringLiteral(QUILORA_XLSXWRITER_SONAME);
  const QString failed = QStringLiteral("无法写入文件 ") + path;
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* book = x.workbookNew(file.constData());
  if (!book) return failed;
  const QByteArray name = sheetNameOf(sheetName).toUtf8();
  lxw_worksheet* sheet = x.addWorksheet(book, name.isEmpty() ? nullptr : name.constData());
  lxw_format* title = x.addFormat(book);
  x.setBold(title);
  x.setFontSize(title, 16);
  // One format per number of decimals a rate shows.
  std::map<int, lxw_format*> percents;
  auto percent = [&](int decimals) {
    lxw_format*& f = percents[decimals];
    if (!f) {
      f = x.addFormat(book);
      const QByteArray form = decimals > 0 ? "0." + QByteArray(decimals, '0') + "%" : QByteArray("0%");
      x.setNumFormat(f, form.constData());
    }
    return f;
  };
  bool ok = sheet && x.writeBlank(sheet, 0, 2, title) == LXW_NO_ERROR;
  for (int c = 0; ok && c < grid.cols(); ++c) {
    double width = 0;
    for (int r = 0; ok && r < grid.rows(); ++r) {
      const QString t = grid.text(r, c);
      if (t.isEmpty()) continue;
      width = std::max(width, widthOf(t));
      const auto row = static_cast<lxw_row_t>(r + 2);
      const auto col = static_cast<lxw_col_t>(c);
      const std::optional<Number> n = r > 0 && grid.numeric(c) ? numberOf(t) : std::nullopt;
      if (n)
        ok = x.writeNumber(sheet, row, col, n->value, n->percent ? percent(n->decimals) : nullptr) == LXW_NO_ERROR;
      else if (r == 0 || !grid.numeric(c) || t != QStringLiteral("%"))
        ok = x.writeString(sheet, row, col, t.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    }
    // A little room on either side, as a spreadsheet's own fitting leaves.
    if (ok) ok = x.setColumn(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), std::max(width + 2, 4.0), nullptr) == LXW_NO_ERROR;
  }
  const bool closed = x.close(book) == LXW_NO_ERROR;
  return ok && closed ? QString() : failed;
}

}  // namespace rec
