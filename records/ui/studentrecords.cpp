#include "records/ui/studentrecords.h"

#include <QWidget>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/form.h"
#include "platform/msgbox.h"
#include "records/ui/recordsforms.h"
#include "records/core/scores.h"
#include "shell/testrecord.h"
#include "shell/testframe.h"

namespace recui {
namespace {

// Where a report takes a knowledge point's points from, and its maximum: the
// same sums and maxima as the test's report window, in the order of the
// result table's columns (the report's last point is the column numbered 0).
struct PointSource {
  std::vector<int> tscore;
  std::vector<int> zsd;
  int maximum;
};

struct StoredTestSource {
  shell::TestId test;
  rec::StoredTest table;
  std::vector<PointSource> points;
};

const std::vector<StoredTestSource>& sources() {
  static const std::vector<StoredTestSource> s = {
      {shell::TestId::Ch1,
       rec::StoredTest::Ch1,
       {{{6, 1}, {}, 8},
        {{7, 2, 8, 12}, {}, 22},
        {{5, 3}, {}, 6},
        {{14, 9}, {}, 14},
        {{13, 10}, {}, 14},
        {{11, 4, 15}, {}, 21},
        {{16, 17, 18}, {}, 15}}},
      {shell::TestId::Ch2,
       rec::StoredTest::Ch2,
       {{{}, {1}, 25}, {{}, {2}, 6}, {{}, {3}, 26}, {{}, {4}, 5}, {{}, {5}, 14}, {{}, {6}, 9}, {{}, {7}, 15}}},
      {shell::TestId::Ch3,
       rec::StoredTest::Ch3,
       {{{}, {1}, 19}, {{}, {2}, 13}, {{}, {3}, 8}, {{}, {4}, 45}, {{}, {5}, 15}}},
      // Its geometry and proof points share the column numbered 0.
      {shell::TestId::Ch4,
       rec::StoredTest::Ch4,
       {{{}, {1}, 5}, {{}, {2}, 25}, {{}, {3}, 9}, {{}, {4}, 25}, {{}, {5}, 12}, {{}, {6}, 9}, {{}, {7, 8}, 15}}},
      // So do chapter 5's.
      {shell::TestId::Ch5,
       rec::StoredTest::Ch5,
       {{{}, {1}, 11}, {{}, {2}, 22}, {{}, {3}, 13}, {{}, {4}, 30}, {{}, {5}, 9}, {{}, {6, 7}, 15}}},
  };
  return s;
}

const StoredTestSource* sourceOf(shell::TestId t) {
  for (const StoredTestSource& s : sources())
    if (s.test == t) return &s;
  return nullptr;
}

void store(Session& s, QWidget* window, shell::TestId test) {
  const StoredTestSource* src = sourceOf(test);
  if (!s.actor.verified || !src) return;
  const shell::CurrentUser& u = shell::currentUser();
  const rec::StoredResult result{src->table, u.SubmitDate, static_cast<double>(u.TestScore),
                                 reportRates(static_cast<int>(test))};
  for (;;) {
    QString err;
    auto db = s.connect(&err);
    const rec::Outcome o = db ? rec::storeResult(*db, s.actor, result) : rec::Outcome{false, err};
    db.reset();
    if (o.ok) return;
    if (msg::msgBox(QStringLiteral("成绩没有保存到记录数据库。是否重试？"), msg::Buttons::YesNo, msg::Icon::Exclamation,
                    QStringLiteral("提示"), window) != msg::Result::Yes)
      return;
  }
}

}  // namespace

std::vector<std::optional<double>> reportRates(int test) {
  std::vector<std::optional<double>> rates;
  const StoredTestSource* src = sourceOf(static_cast<shell::TestId>(test));
  if (!src) return rates;
  const shell::TestRecord& r = shell::testRecord(src->test);
  for (const PointSource& p : src->points) {
    int sum = 0;
    for (int i : p.tscore) sum += r.TScore[static_cast<size_t>(i)];
    for (int i : p.zsd) sum += r.ZsdScore[static_cast<size_t>(i)];
    rates.push_back(std::round(10000.0 * sum / p.maximum) / 100.0);
  }
  return rates;
}

QString setUpStudentRecords(Session& s, const QString& startWindow) {
  if (!rec::configured()) return {};
  QString err;
  auto st = rec::loadSettings(&err);
  if (!st) return {};
  s.settings = *st;
  s.settingsLoaded = true;
  s.student = true;
  registerStudentLogin(s, [&s, startWindow] {
    shell::CurrentUser& u = shell::currentUser();
    u.StuID = s.actor.StuID;
    u.StuName = s.actor.StuName;
    u.StuClass = s.actor.StuClass;
    vb::forms::show(startWindow);
  });
  shell::setScoredHook([&s](QWidget* w, shell::TestId t) { store(s, w, t); });
  return QStringLiteral("FrmLogin");
}

}  // namespace recui
