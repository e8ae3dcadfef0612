// A class score report over 10,000 stored results on SQLite, offscreen:
// from opening the window (connection, query, grid) to the filled grid.
// Target: at most 0.3 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/form.h"
#include "records/core/users.h"
#include "records/ui/frmscorelist.h"
#include "records/ui/gridview.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "records/core/schema.h"

namespace {

constexpr int kResults = 10000;
constexpr int kStudents = 400;

bool fill(rec::Database& db) {
  QString err;
  if (!db.begin(&err)) return false;
  for (int s = 0; s < kStudents; ++s)
    if (!db.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                                "VALUES (?, ?, 'x', '数学系', '基准班', 0)"),
                 {QStringLiteral("B%1").arg(s, 4, 10, QChar(u'0')), QStringLiteral("学生%1").arg(s)}, 1)
             .ok)
      return false;
  for (int i = 0; i < kResults; ++i) {
    std::vector<QVariant> v{QStringLiteral("B%1").arg(i % kStudents, 4, 10, QChar(u'0')),
                            QStringLiteral("2026-01-05 %1").arg(i, 6, 10, QChar(u'0')), 50 + (i * 37) % 51 + 0.5};
    for (int p = 0; p < 7; ++p) v.emplace_back((i * (p + 3)) % 101);
    if (!db.exec(QStringLiteral("INSERT INTO exam_analyse_01 (Userid, Testid, Score, T1_1, T1_2, T1_3, T1_4, T1_5, "
                                "T1_6, T1_0) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 v, 1)
             .ok)
      return false;
  }
  return db.commit(&err);
}

}  // namespace

int main(int argc, char** argv) {
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::setUpHeadless();
  QTemporaryDir dir;
  recui::Session s;
  s.settings.sqlitePath = dir.path() + QStringLiteral("/records.sqlite");
  s.settingsLoaded = true;
  {
    QString err;
    auto db = rec::Database::open(s.settings, {}, &err, rec::Opening::Create);
    const rec::NewUser root{QStringLiteral("root"), QStringLiteral("王老师"), QStringLiteral("rootpw"), {}, {}, 2, {}};
    if (!db || !rec::migrate(*db).ok || !rec::createRoot(*db, root).ok || !fill(*db)) {
      std::fprintf(stderr, "cannot prepare the database %s\n", qPrintable(err));
      return 1;
    }
    // Every action reads the actor's stored row again: the report runs as
    // the root a login makes.
    s.actor = rec::login(*db, QStringLiteral("root"), QStringLiteral("rootpw")).actor;
  }
  s.query.QryType = QStringLiteral("Class1");
  s.query.QryClass = QStringLiteral("基准班");
  vb::forms::registerForm(QStringLiteral("FrmScoreList"), [&s] { return new recui::FrmScoreList(s); });

  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
  std::vector<double> ms;
  for (int i = 0; i <= runs; ++i) {
    QElapsedTimer t;
    t.start();
    vb::Form* f = vb::forms::openNew(QStringLiteral("FrmScoreList"));
    QCoreApplication::processEvents();
    const double elapsed = t.nsecsElapsed() / 1e6;
    const int rows = f ? f->findChild<recui::GridView*>(QStringLiteral("GrdTBL"))->grid().rows() : 0;
    if (rows != kResults + 3) {
      std::fprintf(stderr, "the report has %d rows, not %d\n", rows, kResults + 3);
      return 1;
    }
    if (i > 0) ms.push_back(elapsed);  // the first pays for fonts and caches
    vb::forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("class score report, %d results: %.1f ms median, %.1f ms worst (target <= 300 ms)\n", kResults,
              ms[ms.size() / 2], ms.back());
  return ms[ms.size() / 2] <= 300 ? 0 : 2;
}
