// A class score report over 10,000 stored results on SQLite, offscreen:
// from opening the window (connection, query, grid) to the filled grid,
// each result's paper scored again. Target: at most 0.3 s once the papers
// have been scored (the first report scores them all, and says how long
// that took).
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
#include "records/core/papers.h"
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
  // Each result as the student program stores it: with its paper, which
  // the report scores again.
  for (int i = 0; i < kResults; ++i) {
    const QString id = QStringLiteral("B%1").arg(i % kStudents, 4, 10, QChar(u'0'));
    const QString testId = QStringLiteral("2026-01-05 %1").arg(i, 6, 10, QChar(u'0'));
    const ans::Answers answers{{"Text6", std::to_string(i % 3)}, {"Text7", "1"}, {"Text8", std::to_string(i % 2)}};
    const rec::Rescored r = rec::rescore(rec::StoredTest::Ch1, static_cast<std::uint64_t>(i), answers);
    std::vector<QVariant> v{id, testId, r.total};
    for (const std::optional<double>& rate : r.rates) v.emplace_back(*rate);
    if (!db.exec(QStringLiteral("INSERT INTO exam_analyse_01 (Userid, Testid, Score, T1_1, T1_2, T1_3, T1_4, T1_5, "
                                "T1_6, T1_0) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 v, 1)
             .ok ||
        !db.exec(QStringLiteral("INSERT INTO exam_paper (Userid, TestTable, Testid, Seed, Answers) "
                                "VALUES (?, 'exam_analyse_01', ?, ?, ?)"),
                 {id, testId, rec::seedText(static_cast<std::uint64_t>(i)), rec::answersText(answers)}, 1)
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
  double first = 0;  // every paper scored for the first time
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
    if (i == 0) first = elapsed;
    vb::forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("class score report, %d results: %.1f ms median, %.1f ms worst (target <= 300 ms); "
              "the first, scoring every paper: %.0f ms\n",
              kResults, ms[ms.size() / 2], ms.back(), first);
  return ms[ms.size() / 2] <= 300 ? 0 : 2;
}
