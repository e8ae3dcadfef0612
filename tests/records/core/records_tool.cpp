// records_tool submit DBFILE ID N   stores N chapter-1 results for ID (a student
//                                   of the file)
// records_tool xlsx OUT             writes the export of a fixed grid
// records_tool seed DBFILE JSON      loads the shared seed into a migrated file
#include <QCoreApplication>
#include <cstdio>

#include "records/core/database.h"
#include "records/core/reportgrid.h"
#include "records/core/schema.h"
#include "tests/records/seed/seed.h"
#include "records/core/scores.h"
#include "records/core/xlsxexport.h"

namespace {

int submit(const QString& file, const QString& id, int n) {
  rec::Settings s;
  s.sqlitePath = file;
  QString err;
  auto db = rec::Database::open(s, {}, &err);
  if (!db) return 2;
  rec::Actor a;
  a.StuID = id;
  a.verified = true;
  for (int i = 0; i < n; ++i) {
    rec::StoredResult r{rec::StoredTest::Ch1, QStringLiteral("2026-01-05 09:%1").arg(i), 50.0 + i % 50, {80.0}};
    const rec::Outcome o = rec::storeResult(*db, a, r);
    if (!o.ok) {
      std::fprintf(stderr, "%s\n", qPrintable(o.message));
      return 1;
    }
  }
  return 0;
}

int xlsx(const QString& out) {
  // IDs of digits, scores, rates with and without decimals, a rate without
  // a value and a class average.
  const char* const rows[][6] = {
      {"", "学号", "姓名", "分数", "几何题证明题", "排列"},
      {"", "", "", "", "", ""},
      {"", "007", "张三", "85", "46.35%", "85%"},
      {"", "2024001", "李四", "63.15", "%", "33.3%"},
      {"平均分", "", "", "74.08", "46.35%", "59.15%"},
  };
  rec::ReportGrid g;
  g.setCols(6);
  for (int c = 3; c < 6; ++c) g.setNumeric(c);
  for (int r = 0; r < 5; ++r) {
    if (r >= g.rows()) g.addItem();
    for (int c = 0; c < 6; ++c) g.setText(r, c, QString::fromUtf8(rows[r][c]));
  }
  const QString err = rec::writeXlsx(g, out, QStringLiteral("学生成绩报表"));
  if (!err.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(err));
  return err.isEmpty() ? 0 : 1;
}

int seed(const QString& file, const QString& json) {
  rec::Settings s;
  s.sqlitePath = file;
  QString err;
  auto db = rec::Database::open(s, {}, &err, rec::Opening::Create);
  if (!db || !rec::migrate(*db).ok) return 2;
  rec::setFastHashingForTests(true);
  err = rectest::loadSeed(*db, json);
  if (!err.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(err));
  return err.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 5 && a[1] == QLatin1String("submit")) return submit(a[2], a[3], a[4].toInt());
  if (a.size() == 3 && a[1] == QLatin1String("xlsx")) return xlsx(a[2]);
  if (a.size() == 4 && a[1] == QLatin1String("seed")) return seed(a[2], a[3]);
  std::fputs("usage: records_tool submit DBFILE ID N | xlsx OUT | seed DBFILE JSON\n", stderr);
  return 2;
}
