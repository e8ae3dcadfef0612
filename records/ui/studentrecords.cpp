#include "records/ui/studentrecords.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <thread>
#include <vector>

#include "platform/form.h"
#include "platform/msgbox.h"
#include "records/ui/recordsforms.h"
#include "records/core/student.h"
#include "shell/mainform.h"
#include "shell/testframe.h"

namespace recui {
namespace {

// The records' table of each test, in shell::TestId order.
constexpr rec::StoredTest kTables[] = {rec::StoredTest::Ch1, rec::StoredTest::Ch2, rec::StoredTest::Ch3,
                                       rec::StoredTest::Ch4, rec::StoredTest::Ch5, rec::StoredTest::Comprehensive};

}  // namespace

namespace studentrecords {
namespace {

// How long a write may take before the window says that it waits: a write
// of one row is quicker than that unless another holds the database.
constexpr int kQuietMs = 300;

// The window that waits stays open: its paper is what is being stored.
class HoldOpen : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Close) return false;
    e->ignore();
    return true;
  }
};

// Runs `work`, which opens its own connection, on a thread of its own while
// `window` waits for it, taking no input: past a moment the window shows a
// busy cursor and its status text, until the work is done.
template <class Work>
auto whileWaiting(QWidget* window, Work work) -> decltype(work()) {
  std::optional<decltype(work())> result;
  HoldOpen hold;
  if (window) window->installEventFilter(&hold);
  QEventLoop loop;
  std::thread worker([&] {
    result = work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  QPointer<QLabel> status;
  bool busy = false;
  QTimer patience;
  patience.setSingleShot(true);
  QObject::connect(&patience, &QTimer::timeout, &loop, [&] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy = true;
    if (!window) return;
    status = new QLabel(QStringLiteral("正在等待记录数据库，成绩保存后即可继续……"), window);
    status->setObjectName(QStringLiteral("LblRecordsWait"));
    status->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080; padding: 2px 6px;"));
    status->adjustSize();
    status->move(8, window->height() - status->height() - 8);
    status->raise();
    status->show();
  });
  patience.start(kQuietMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  if (window) window->removeEventFilter(&hold);
  if (busy) QApplication::restoreOverrideCursor();
  delete status;
  return *result;
}

}  // namespace
}  // namespace studentrecords

namespace {

void store(Session& s, QWidget* window, const shell::Submission& submission) {
  if (!s.actor.verified) return;
  const rec::StoredResult result = storedResult(submission);
  // The worker gets copies: the session stays the window thread's.
  const rec::Settings settings = s.settings;
  const QString serverPassword = s.serverPassword, password = s.studentPassword;
  const rec::Actor actor = s.actor;
  for (;;) {
    const rec::Outcome o =
        studentrecords::whileWaiting(window, [&settings, &serverPassword, &password, &actor, &result] {
          QString err;
          auto db = rec::Database::open(settings, serverPassword, &err, rec::Opening::Student);
          if (!db) return rec::Outcome{false, err};
          return rec::storeStudentResult(*db, actor, password, result);
        });
    if (o.ok) return;
    if (o.expired) {
      // His login is over, as at logout: later papers are practice.
      msg::msgBox(o.message, msg::Buttons::OK, msg::Icon::Information, QStringLiteral("提示"), window);
      s.logout();
      return;
    }
    // Why, as the database said it: a full disk is not a missing file.
    if (msg::msgBox(o.message + u'\n' + QStringLiteral("成绩没有保存到记录数据库。是否重试？"), msg::Buttons::YesNo,
                    msg::Icon::Exclamation, QStringLiteral("提示"), window) != msg::Result::Yes)
      return;
  }
}

}  // namespace

rec::StoredResult storedResult(const shell::Submission& s) {
  const rec::StoredTest test = kTables[static_cast<int>(s.test)];
  return {test,   s.SubmitDate, static_cast<double>(s.TestScore), rec::reportRates(test, s.TScore, s.ZsdScore, s.ZsdMax),
          s.seed, s.answers};
}

QString setUpStudentRecords(Session& s, const QString& startWindow) {
  if (!rec::configured()) return startWindow;
  QString err;
  auto st = rec::loadSettings(&err);
  if (!st) {
    // The records a teacher configured are never left out unseen: the
    // student reads why and chooses.
    const msg::Result r = msg::msgBox(err + QStringLiteral("\n\n不记录成绩，直接练习吗？选择“否”将退出程序。"),
                                      msg::Buttons::YesNo, msg::Icon::Exclamation, QStringLiteral("提示"));
    return r == msg::Result::Yes ? startWindow : QString();
  }
  s.settings = *st;
  s.settingsLoaded = true;
  s.student = true;
  registerStudentForms(s, [&s, startWindow] {
    // Whom the start window hands to the test windows: nobody after
    // "practise", which logs out.
    const shell::Student student{s.actor.StuID, s.actor.StuName, s.actor.StuClass};
    vb::forms::show(startWindow, [student](vb::Form* f) {
      if (auto* start = dynamic_cast<shell::MainForm*>(f)) start->setStudent(student);
    });
  });
  shell::setScoredHook([&s](QWidget* w, const shell::Submission& sub) { store(s, w, sub); });
  return QStringLiteral("FrmLogin");
}

}  // namespace recui
