// The student program with records configured: login before the start
// window, a chapter-1 paper stored at submit, a failed write offered again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/chapter1.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "chapter1/form/form0.h"
#include "records/core/initdb.h"
#include "platform/msgbox.h"
#include "records/core/password.h"
#include "records/core/scores.h"
#include "records/core/deletion.h"
#include "records/core/settings.h"
#include "shell/shell.h"
#include "records/ui/recordsforms.h"
#include "records/ui/studentrecords.h"
#include "shell/mainform.h"
#include "shell/reportframe.h"
#include "shell/submission.h"
#include "shell/testframe.h"
#include "records/core/users.h"

namespace {

void flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class StudentRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    rec::setFastHashingForTests(true);
    clk::setClock(&clock);
    msg::clearQueue();
    msg::clearShown();
    shell::registerForms();
    ch1::registerForms();
  }
  void TearDown() override {
    vb::forms::unloadAll();
    flush();
    shell::setScoredHook(nullptr);
    clk::setClock(nullptr);
  }

  // The teacher's side: a database with root and one student.
  void configure() {
    ASSERT_EQ(rec::initDatabase().exitCode, 0);
    recui::Session teacher;
    auto db = teacher.connect(nullptr);
    ASSERT_TRUE(db);
    ASSERT_TRUE(rec::createRoot(*db, {"root", "根", "rootpw", "", "", 2, ""}).ok);
    const rec::Actor root = rec::login(*db, "root", "rootpw").actor;
    ASSERT_TRUE(rec::addUser(*db, root, {"2024001", "张三", "pw", "数学系", "1班", 0, ""}).ok);
  }

  void logIn(const char* id, const char* pwd) {
    vb::Form* login = vb::forms::show("FrmLogin");
    login->findChild<QLineEdit*>("TxtID")->setText(id);
    login->findChild<QLineEdit*>("TxtPWD")->setText(pwd);
    login->findChild<QPushButton*>("CmdOK")->click();
    flush();
  }

  int retryOffers() {
    int n = 0;
    for (const msg::Shown& s : msg::shown()) n += s.text.endsWith("成绩没有保存到记录数据库。是否重试？");
    return n;
  }

  std::vector<rec::Row> stored() {
    recui::Session s;
    auto db = s.connect(nullptr);
    return db->query("SELECT Userid, Testid, Score, T1_1, T1_2, T1_3, T1_4, T1_5, T1_6, T1_0 FROM exam_analyse_01")
        .rows;
  }

  // Form0 as the student opens it: from the start window where it is loaded
  // (which hands over whoever logged in), else by itself.
  static ch1::Form0* openForm0() {
    if (auto* start = vb::forms::find<shell::MainForm>("mainForm"))
      start->Command1_Click(0);
    else
      vb::forms::show("Form0");
    return vb::forms::find<ch1::Form0>("Form0");
  }

  void submitEmptyPaper() {
    ch1::Form0* f = openForm0();
    ASSERT_NE(f, nullptr);
    f->generate();
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
    msg::queueAnswer(msg::Result::Yes);
    f->submit();
    flush();
  }

  QTemporaryDir dir;
  clk::FakeClock clock;
  recui::Session session;
};

TEST_F(StudentRecordsTest, WithoutRecordsNothingChanges) {
  EXPECT_EQ(recui::setUpStudentRecords(session, "mainForm"), "mainForm");
  submitEmptyPaper();
  EXPECT_TRUE(vb::forms::find<ch1::Form0>("Form0")->scored());
  EXPECT_FALSE(QFile::exists(dir.path() + "/data/quilora/records.sqlite"));
}

TEST_F(StudentRecordsTest, LoggedInStudentsPaperIsStored) {
  configure();
  ASSERT_EQ(recui::setUpStudentRecords(session, "mainForm"), "FrmLogin");
  vb::Form* login = vb::forms::show("FrmLogin");
  login->findChild<QLineEdit*>("TxtID")->setText("2024001");
  login->findChild<QLineEdit*>("TxtPWD")->setText("bad");
  login->findChild<QPushButton*>("CmdOK")->click();
  flush();
  EXPECT_FALSE(vb::forms::isLoaded("mainForm"));
  login->findChild<QLineEdit*>("TxtPWD")->setText("pw");
  login->findChild<QPushButton*>("CmdOK")->click();
  flush();
  EXPECT_TRUE(vb::forms::isLoaded("mainForm"));
  EXPECT_FALSE(vb::forms::isLoaded("FrmLogin"));

  submitEmptyPaper();
  // The start window handed the student to the test window: its header and
  // its submission name him.
  auto* f = vb::forms::find<ch1::Form0>("Form0");
  EXPECT_EQ(f->findChild<QLabel*>("LblID")->text(), "2024001");
  EXPECT_EQ(f->findChild<QLabel*>("LblName")->text(), "张三");
  const shell::Submission* s = f->lastSubmission();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->student.StuID, "2024001");
  EXPECT_EQ(s->student.StuName, "张三");
  EXPECT_EQ(s->student.StuClass, "1班");
  EXPECT_EQ(s->SubmitDate, "2026-03-02 10:15:30");
  const auto rows = stored();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].toString(), "2024001");
  EXPECT_EQ(rows[0][1].toString(), s->SubmitDate);
  EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), s->TestScore);
  for (int c = 3; c < 10; ++c) EXPECT_DOUBLE_EQ(rows[0][c].toDouble(), 0) << c;
}

TEST_F(StudentRecordsTest, PractisingStoresNothing) {
  configure();
  ASSERT_EQ(recui::setUpStudentRecords(session, "mainForm"), "FrmLogin");
  vb::forms::show("FrmLogin")->findChild<QPushButton*>("CmdPractice")->click();
  flush();
  EXPECT_TRUE(vb::forms::isLoaded("mainForm"));
  submitEmptyPaper();
  EXPECT_TRUE(stored().empty());
  // Nobody is logged in: nobody in the header or the submission.
  auto* f = vb::forms::find<ch1::Form0>("Form0");
  EXPECT_EQ(f->findChild<QLabel*>("LblName")->text(), "");
  EXPECT_EQ(f->lastSubmission()->student.StuID, "");
}

TEST_F(StudentRecordsTest, FailedWriteSaysSoAndOffersARetry) {
  configure();
  recui::setUpStudentRecords(session, "mainForm");
  vb::Form* login = vb::forms::show("FrmLogin");
  login->findChild<QLineEdit*>("TxtID")->setText("2024001");
  login->findChild<QLineEdit*>("TxtPWD")->setText("pw");
  login->findChild<QPushButton*>("CmdOK")->click();
  flush();
  {
    auto db = session.connect(nullptr);
    ASSERT_TRUE(db->exec("ALTER TABLE exam_analyse_01 RENAME TO kept_aside").ok);
  }
  msg::clearShown();
  msg::queueAnswer(msg::Result::Yes);  // submit
  msg::queueAnswer(msg::Result::Yes);  // retry once, still failing
  msg::queueAnswer(msg::Result::No);   // give up
  ch1::Form0* f = openForm0();
  f->generate();
  f->submit();
  flush();
  int offers = 0;
  for (const msg::Shown& s : msg::shown())
    offers += s.text == rec::failureMessage() + "\n成绩没有保存到记录数据库。是否重试？";
  EXPECT_EQ(offers, 2);
}

// A full disk is said as such at submit, above the offer to try again.
TEST_F(StudentRecordsTest, FullDiskAtSubmitIsSaid) {
  configure();
  recui::setUpStudentRecords(session, "mainForm");
  logIn("2024001", "pw");
  msg::clearShown();
  msg::queueAnswer(msg::Result::Yes);  // submit
  msg::queueAnswer(msg::Result::No);   // no retry
  auto* f = dynamic_cast<ch1::Form0*>(vb::forms::show("Form0"));
  f->generate();
  {
    // Nothing more may be written: as on a disk filled to the brim.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    f->submit();
    flush();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, handler);
  }
  rec::Settings st = session.settings;
  const QString said = rec::faultMessage(rec::Fault::DiskFull, st) + "\n成绩没有保存到记录数据库。是否重试？";
  int offers = 0;
  for (const msg::Shown& s : msg::shown()) offers += s.text == said;
  EXPECT_EQ(offers, 1);
  EXPECT_TRUE(stored().empty());
}

// A records.ini the program cannot use is said, naming the file and the
// key; the student then practises without records or quits.
TEST_F(StudentRecordsTest, UnusableSettingsAreSaidThenPractiseOrQuit) {
  QDir().mkpath(dir.path() + "/config/quilora");
  QFile ini(rec::settingsPath());
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("engine=unknown\n");
  ini.close();
  for (msg::Result answer : {msg::Result::Yes, msg::Result::No}) {
    msg::clearShown();
    msg::queueAnswer(answer);
    const QString first = recui::setUpStudentRecords(session, "mainForm");
    EXPECT_EQ(first, answer == msg::Result::Yes ? "mainForm" : "");
    ASSERT_EQ(msg::shown().size(), 1u);
    const QString text = msg::shown().front().text;
    EXPECT_TRUE(text.contains(rec::settingsPath())) << text.toStdString();
    EXPECT_TRUE(text.contains("engine")) << text.toStdString();
    EXPECT_TRUE(text.contains("不记录成绩，直接练习吗？")) << text.toStdString();
    EXPECT_EQ(msg::shown().front().buttons, msg::Buttons::YesNo);
  }
  EXPECT_FALSE(QFile::exists(dir.path() + "/data/quilora/records.sqlite"));
}

// The teacher program too: the message when it starts, then the settings
// window to write a new file; no database appears.
TEST_F(StudentRecordsTest, TeacherProgramSaysUnusableSettingsToo) {
  QDir().mkpath(dir.path() + "/config/quilora");
  QFile ini(rec::settingsPath());
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("engine=sqlite\nport=5432x\n");
  ini.close();
  msg::clearShown();
  recui::Session teacher;
  EXPECT_EQ(recui::entryForm(teacher), "FrmSettings");
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_TRUE(msg::shown().front().text.contains(rec::settingsPath()));
  EXPECT_TRUE(msg::shown().front().text.contains("port"));
  EXPECT_FALSE(QFile::exists(rec::defaultSqlitePath()));
}

// While another writer holds the database, the test window shows that it
// waits; once the lock is free the result is stored without a question.
TEST_F(StudentRecordsTest, WriteWaitingForALockShowsThatItWaits) {
  configure();
  ASSERT_EQ(recui::setUpStudentRecords(session, "mainForm"), "FrmLogin");
  logIn("2024001", "pw");
  ASSERT_TRUE(session.actor.verified);
  QString err;
  auto holder = session.connect(&err);
  ASSERT_TRUE(holder) << err.toStdString();
  ASSERT_TRUE(holder->begin(&err));
  bool busy = false;
  QString status;
  QTimer::singleShot(1500, [&] {
    busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    if (auto* label = vb::forms::find("Form0")->findChild<QLabel*>("LblRecordsWait"))
      status = label->isVisible() ? label->text() : QString();
    holder->commit(&err);
  });
  msg::clearShown();
  submitEmptyPaper();
  EXPECT_TRUE(busy);
  EXPECT_EQ(status, "正在等待记录数据库，成绩保存后即可继续……");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(vb::forms::find("Form0")->findChild<QLabel*>("LblRecordsWait"), nullptr);
  EXPECT_EQ(retryOffers(), 0);
  EXPECT_EQ(stored().size(), 1u);
}

// A student deleted after his login stores nothing more: he is told, not
// offered a retry, and further papers are practice.
TEST_F(StudentRecordsTest, DeletedStudentIsToldAndStoresNothing) {
  configure();
  recui::setUpStudentRecords(session, "mainForm");
  logIn("2024001", "pw");
  {
    recui::Session teacher;
    auto db = teacher.connect(nullptr);
    const rec::Actor root = rec::login(*db, "root", "rootpw").actor;
    ASSERT_TRUE(rec::deleteUser(*db, root, "2024001").ok);
  }
  msg::clearShown();
  submitEmptyPaper();
  bool told = false;
  for (const msg::Shown& s : msg::shown()) told = told || s.text == rec::expiredMessage();
  EXPECT_TRUE(told);
  EXPECT_EQ(retryOffers(), 0);
  EXPECT_FALSE(session.actor.verified);
  msg::clearShown();
  submitEmptyPaper();
  EXPECT_EQ(msg::shown().size(), 1u);  // the submit's own question only
  EXPECT_TRUE(stored().empty());
}

// A database deleted after the login: the question says where it was
// looked for, and nothing is created there.
TEST_F(StudentRecordsTest, MissingDatabaseIsNamedAndNotCreated) {
  configure();
  recui::setUpStudentRecords(session, "mainForm");
  logIn("2024001", "pw");
  const QString file = rec::defaultSqlitePath();
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(file + suffix);
  msg::clearShown();
  msg::queueAnswer(msg::Result::Yes);  // submit
  msg::queueAnswer(msg::Result::No);   // no retry
  ch1::Form0* f = openForm0();
  f->generate();
  f->submit();
  flush();
  ASSERT_EQ(retryOffers(), 1);
  EXPECT_TRUE(msg::shown().back().text.contains(file)) << msg::shown().back().text.toStdString();
  EXPECT_FALSE(QFile::exists(file));
}

// The stored rates are the report's: full marks in every problem give 100
// in every column, and the sums per column are those Form13 shows.
TEST_F(StudentRecordsTest, RatesFollowTheReport) {
  shell::Submission r{.test = shell::TestId::Ch1};
  for (int problem = 1; problem <= 18; ++problem)
    r.TScore[static_cast<size_t>(ch1::problem(problem).slot)] = problem <= 5 ? 3 : problem <= 10 || problem >= 16 ? 5 : 9;
  for (const auto& rate : recui::storedResult(r).rates) EXPECT_DOUBLE_EQ(*rate, 100);
  // Tests that sum knowledge points directly: full points give 100 too.
  for (shell::TestId t : {shell::TestId::Ch2, shell::TestId::Ch3, shell::TestId::Ch4, shell::TestId::Ch5}) {
    shell::Submission x{.test = t};
    const std::map<shell::TestId, std::vector<int>> maxima = {{shell::TestId::Ch2, {25, 6, 26, 5, 14, 9, 15}},
                                                            {shell::TestId::Ch3, {19, 13, 8, 45, 15}},
                                                            {shell::TestId::Ch4, {5, 25, 9, 25, 12, 9, 10, 5}},
                                                            {shell::TestId::Ch5, {11, 22, 13, 30, 9, 10, 5}}};
    const std::vector<int>& m = maxima.at(t);
    for (size_t k = 0; k < m.size(); ++k) x.ZsdScore[k + 1] = m[k];
    for (const auto& rate : recui::storedResult(x).rates) EXPECT_DOUBLE_EQ(*rate, 100) << static_cast<int>(t);
  }
  // The comprehensive paper's six areas, each of the points its paper gives
  // it; an area the paper drew nothing from has no rate.
  shell::Submission zh{.test = shell::TestId::Comprehensive};
  zh.ZsdScore = {0, 8, 3, 0, 10, 16, 0};
  zh.ZsdMax = {0, 8, 12, 10, 20, 16, 0};
  const rec::StoredResult z = recui::storedResult(zh);
  EXPECT_EQ(z.test, rec::StoredTest::Comprehensive);
  EXPECT_EQ(z.rates, (rec::Rates{100, 25, 0, 50, 100, std::nullopt}));

  r = shell::Submission{.test = shell::TestId::Ch1};
  for (int slot = 1; slot <= 18; ++slot) r.TScore[static_cast<size_t>(slot)] = slot % 4;
  const auto rates = recui::storedResult(r).rates;
  ASSERT_EQ(rates.size(), 7u);
  ASSERT_NE(shell::loadReport("Form13", r), nullptr);
  vb::Form* report = vb::forms::show("Form13");
  const int pointsLabels[] = {12, 13, 14, 15, 16, 17, 35};
  const int maxima[] = {8, 22, 6, 14, 14, 21, 15};
  for (int k = 0; k < 7; ++k) {
    const QString shown = report->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(pointsLabels[k]))->text();
    EXPECT_NEAR(*rates[static_cast<size_t>(k)] * maxima[k] / 100.0, shown.toDouble(), 0.01) << k;
  }
}

}  // namespace
