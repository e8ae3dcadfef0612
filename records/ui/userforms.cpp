/*
 * Builds the windows that create users, change passwords and choose the records database. Each
 * constructor lays out named controls, and the handlers find them again by those names, so a name
 * has to change in both places. On OK a handler checks the boxes, calls the records core and shows
 * its outcome; the user and password windows open a connection for that one call and drop it
 * before any message. The settings window instead saves its values, hands them to the shared
 * session and lets entryForm choose the next window.
 */
#include "records/ui/userforms.h"

#include <QComboBox>
#include <QIntValidator>

#include "records/core/fields.h"
#include "records/ui/recordsforms.h"
#include "records/core/settings.h"
#include "records/core/student.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {
namespace {
// The position is the level: CmdOK_Click stores the combo's index as u.level, so 学生 has to stay at
// 0 and the order is fixed.
const QStringList kLevels{QStringLiteral("学生"), QStringLiteral("一级管理员"), QStringLiteral("二级管理员")};
}

UserForm::UserForm(const QString& name, Session& s, bool setup) : RecordsForm(name, s), setup_(setup) {
  setCaption(setup ? QStringLiteral("创建根帐户") : QStringLiteral("添加用户"));
  int row = 0;
  if (setup) {
    vb::makeLabel(this, QStringLiteral("LblHint"), QStringLiteral("数据库中还没有用户，请先创建根帐户。"), 360, 240);
    // Makes room for the hint and has to be set before the boxes are added. The set-up has six
    // rows, which puts its buttons at 720 + 480 * 6 + 120 = 3720.
    top_ = 720;
  }
  addBox(QStringLiteral("TxtID"), QStringLiteral("学号："), row++);
  addBox(QStringLiteral("TxtName"), QStringLiteral("姓名："), row++);
  addBox(QStringLiteral("TxtPWD"), QStringLiteral("密码："), row++, true);
  addBox(QStringLiteral("TxtPWD2"), QStringLiteral("确认密码："), row++, true);
  addBox(QStringLiteral("TxtDepartment"), QStringLiteral("系别："), row++);
  addBox(QStringLiteral("TxtClass"), QStringLiteral("班级："), row++);
  // The list is cut from the front of kLevels: a root at level 2 gets all three entries, another
  // level 2 administrator the first two, and everyone else only 学生.
  if (!setup) {
    // An administrator may only give levels he reaches.
    QStringList levels = kLevels.mid(0, s.actor.CurUserLevel == 2 ? (s.actor.root ? 3 : 2) : 1);
    auto* level = addCombo(QStringLiteral("CboLevel"), QStringLiteral("级别："), row++, levels);
    auto* prefix = addBox(QStringLiteral("TxtPrefix"), QStringLiteral("学号前缀："), row++);
    // The combo starts at index 0, a student, who has no prefix; the box opens once an
    // administrator level is chosen.
    prefix->setEnabled(false);
    connect(level, &QComboBox::currentIndexChanged, prefix, [prefix](int i) { prefix->setEnabled(i > 0); });
  }
  const double buttons = top_ + 480 * row + 120;
  auto* ok = addButton(QStringLiteral("CmdOK"), QStringLiteral("确  定"), 1800, buttons);
  auto* cancel = addButton(QStringLiteral("CmdCancel"), QStringLiteral("取  消"), 3285, buttons);
  twips::resize(this, 4860, buttons + 735);
  connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  // Without a root account there is nothing to log in to: cancelling the
  // set-up ends the program, so Esc does not.
  connect(cancel, &QPushButton::clicked, this, [this] { setup_ ? moveTo(QString()) : unloadSelf(); });
  setDefaultButton(ok);
  setCancelButton(cancel, !setup_);
}

void UserForm::CmdOK_Click() {
  if (text(QStringLiteral("TxtPWD")) != text(QStringLiteral("TxtPWD2")))
    return refuse(QStringLiteral("两次输入的密码不一致！"));
  rec::NewUser u{text(QStringLiteral("TxtID")),
                 text(QStringLiteral("TxtName")),
                 text(QStringLiteral("TxtPWD")),
                 text(QStringLiteral("TxtDepartment")),
                 text(QStringLiteral("TxtClass")),
                 0,
                 {}};
  // The set-up window has no CboLevel, so the lookup gives null there and level 0 with an empty
  // prefix goes to createRoot.
  if (auto* level = ctl<QComboBox>(QStringLiteral("CboLevel"))) {
    u.level = level->currentIndex();
    // A disabled box keeps its text. If level 1 was chosen, a prefix typed and the level set back
    // to 0, that prefix must not go along.
    if (u.level > 0) u.prefix = text(QStringLiteral("TxtPrefix"));
  }
  auto db = connectOrSay();
  if (!db) return;
  const rec::Outcome o = setup_ ? rec::createRoot(*db, u) : rec::addUser(*db, s_.actor, u);
  // Closes the connection now, so that it is not held open while a message waits to be read.
  db.reset();
  // Asked before ok, so that a login that has ended is not shown as an ordinary refusal.
  if (o.expired) return endSession(o.message);
  if (!o.ok) return refuse(o.message);
  info(o.message);
  // The session's actor is untouched by createRoot, so the new root still has to log in.
  if (setup_) return moveTo(QStringLiteral("FrmLogin"));
  // The next student of the same class, from his ID on.
  for (const char* box : {"TxtID", "TxtName", "TxtPWD", "TxtPWD2"}) setText(QLatin1String(box), QString());
  focusBox(QStringLiteral("TxtID"));
}

FrmPassword::FrmPassword(Session& s) : RecordsForm(QStringLiteral("FrmPassword"), s) {
  setCaption(QStringLiteral("修改密码"));
  addBox(QStringLiteral("TxtID"), QStringLiteral("学号："), 0);
  addBox(QStringLiteral("TxtOldPWD"), QStringLiteral("原密码："), 1, true);
  addBox(QStringLiteral("TxtPWD"), QStringLiteral("新密码："), 2, true);
  addBox(QStringLiteral("TxtPWD2"), QStringLiteral("确认新密码："), 3, true);
  auto* ok = addButton(QStringLiteral("CmdOK"), QStringLiteral("确  定"), 1800, 2400);
  auto* cancel = addButton(QStringLiteral("CmdCancel"), QStringLiteral("取  消"), 3285, 2400);
  twips::resize(this, 4860, 3135);
  connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { unloadSelf(); });
  setDefaultButton(ok);
  setCancelButton(cancel);
}

void FrmPassword::Form_Load() {
  setText(QStringLiteral("TxtID"), s_.actor.StuID);
  // Only root sets another user's password; he needs no old one for it. A
  // student not logged in names himself.
  ctl<QWidget>(QStringLiteral("TxtID"))->setEnabled(s_.actor.root || s_.student);
}

void FrmPassword::CmdOK_Click() {
  if (text(QStringLiteral("TxtPWD")) != text(QStringLiteral("TxtPWD2")))
    return refuse(QStringLiteral("两次输入的密码不一致！"));
  auto db = connectOrSay();
  if (!db) return;
  // This path passes no actor, as the student need not be logged in; the ID and old password typed
  // here stand in for one. That is also why it has no expired case.
  if (s_.student) {
    // His ID and old password are all the student program may change a
    // password with.
    const rec::Outcome o = rec::setStudentPassword(*db, text(QStringLiteral("TxtID")),
                                                   text(QStringLiteral("TxtOldPWD")), text(QStringLiteral("TxtPWD")));
    db.reset();
    // The passwords are wiped whatever the outcome, but only after the call, which reads them from
    // the boxes. The ID stays for another try.
    for (const char* box : {"TxtOldPWD", "TxtPWD", "TxtPWD2"}) setText(QLatin1String(box), QString());
    if (!o.ok) return refuse(o.message);
    info(o.message);
    // From here on nothing uses a member of this window, so the rest does not depend on it still
    // existing.
    unloadSelf();
    // Back at the login, to log in with the new password.
    if (vb::Form* login = vb::forms::find(QStringLiteral("FrmLogin"))) {
      login->activateWindow();
      login->findChild<QLineEdit*>(QStringLiteral("TxtPWD"))->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  const rec::Outcome o = rec::setPassword(*db, s_.actor, text(QStringLiteral("TxtID")),
                                          text(QStringLiteral("TxtOldPWD")), text(QStringLiteral("TxtPWD")));
  db.reset();
  for (const char* box : {"TxtOldPWD", "TxtPWD", "TxtPWD2"}) setText(QLatin1String(box), QString());
  if (o.expired) return endSession(o.message);
  if (!o.ok) return refuse(o.message);
  info(o.message);
  // Root goes on to another user's ID. For anyone else that box is disabled, so the focus goes to
  // the first one he can fill.
  focusBox(s_.actor.root ? QStringLiteral("TxtID") : QStringLiteral("TxtOldPWD"));
}

FrmSettings::FrmSettings(Session& s) : RecordsForm(QStringLiteral("FrmSettings"), s) {
  setCaption(QStringLiteral("记录数据库设置"));
  boxLeft_ = 2280;
  boxWidth_ = 3600;
  // The entries follow the values of rec::Engine, since the index is cast to and from it, and
  // engineChanged takes index 0 as the file engine.
  auto* engine = addCombo(QStringLiteral("CboEngine"), QStringLiteral("数据库类型："), 0,
                          {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), QStringLiteral("SQL Server")});
  addBox(QStringLiteral("TxtPath"), QStringLiteral("数据库文件："), 1);
  addBox(QStringLiteral("TxtHost"), QStringLiteral("服务器："), 2);
  addBox(QStringLiteral("TxtPort"), QStringLiteral("端口："), 3)->setValidator(new QIntValidator(0, 65535, this));
  addBox(QStringLiteral("TxtCatalog"), QStringLiteral("数据库名："), 4);
  addBox(QStringLiteral("TxtLogin"), QStringLiteral("登录名："), 5);
  addBox(QStringLiteral("TxtDbPWD"), QStringLiteral("密码（可不保存）："), 6, true);
  auto* ok = addButton(QStringLiteral("CmdOK"), QStringLiteral("确  定"), 3165, 3840);
  auto* cancel = addButton(QStringLiteral("CmdCancel"), QStringLiteral("取  消"), 4665, 3840);
  twips::resize(this, 6240, 4575);
  connect(engine, &QComboBox::currentIndexChanged, this, [this] { engineChanged(); });
  connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  // The target is worked out at the click, not when the window is made; an empty name stands for
  // leaving the program.
  connect(cancel, &QPushButton::clicked, this,
          [this] { moveTo(rec::configured() ? QStringLiteral("FrmLogin") : QString()); });
  setDefaultButton(ok);
  // Before there are settings, cancelling ends the program: not by Esc.
  setCancelButton(cancel, rec::configured());
}

void FrmSettings::Form_Load() {
  s_.ensureSettings();
  const rec::Settings& st = s_.settings;
  ctl<QComboBox>(QStringLiteral("CboEngine"))->setCurrentIndex(static_cast<int>(st.engine));
  // An empty path stands for the default one, which is shown in full here; CmdOK_Click turns it
  // back into an empty path if it was left unchanged.
  setText(QStringLiteral("TxtPath"), st.sqlitePath.isEmpty() ? rec::defaultSqlitePath() : st.sqlitePath);
  setText(QStringLiteral("TxtHost"), st.host);
  // Port 0 means none was given: it shows as an empty box, and an empty box reads back as 0
  // through toInt.
  setText(QStringLiteral("TxtPort"), st.port > 0 ? QString::number(st.port) : QString());
  setText(QStringLiteral("TxtCatalog"), st.catalog);
  setText(QStringLiteral("TxtLogin"), st.login);
  // A stored password is not shown. It has to be typed again to stay in the file, because
  // CmdOK_Click saves what this box holds.
  setText(QStringLiteral("TxtDbPWD"), QString());
  // Called directly because setCurrentIndex sends no signal when the index does not change, as
  // with SQLite at index 0.
  engineChanged();
}

void FrmSettings::engineChanged() {
  const bool file = ctl<QComboBox>(QStringLiteral("CboEngine"))->currentIndex() == 0;
  ctl<QWidget>(QStringLiteral("TxtPath"))->setEnabled(file);
  for (const char* box : {"TxtHost", "TxtPort", "TxtCatalog", "TxtLogin", "TxtDbPWD"})
    ctl<QWidget>(QLatin1String(box))->setEnabled(!file);
}

// Tries the settings by really opening the database with leave to create it, so a new one may
// exist before the settings are saved. The connection is a temporary and closes on return.
bool FrmSettings::databaseMayBeMade(const rec::Settings& st, QString* error) {
  // A server whose password is asked at login is looked at then.
  if (st.engine != rec::Engine::SQLite && st.password.isEmpty()) return true;
  // Before anything is kept: a database of something else is said, and the
  // window stays for another choice.
  return rec::Database::open(st, {}, error, rec::Opening::Create) != nullptr;
}

void FrmSettings::CmdOK_Click() {
  // Every typed value refuses control characters before it is kept.
  struct Box {
    const char* name;
    const char* label;
  };
  // The order matters: typed[0] to typed[3] are picked by position below. The password is only
  // checked here and read from its box again later. The port is left out, as its validator admits
  // only numbers.
  const Box boxes[] = {{"TxtPath", "数据库文件"}, {"TxtHost", "服务器"},   {"TxtCatalog", "数据库名"},
                       {"TxtLogin", "登录名"},      {"TxtDbPWD", "密码"}};
  QString typed[5];
  for (int i = 0; i < 5; ++i) {
    const rec::Field f =
        rec::checkField(text(QLatin1String(boxes[i].name)), QString::fromUtf8(boxes[i].label), 4096, false);
    if (!f.ok()) return refuse(f.error);
    typed[i] = f.value;
  }
  rec::Settings st;
  st.engine = static_cast<rec::Engine>(ctl<QComboBox>(QStringLiteral("CboEngine"))->currentIndex());
  st.sqlitePath = typed[0];
  st.host = typed[1];
  st.port = text(QStringLiteral("TxtPort")).toInt();
  st.catalog = typed[2];
  st.login = typed[3];
  // Host, catalog and login are kept for SQLite too, so they reappear when the engine is switched
  // back; the password is not.
  if (st.engine == rec::Engine::SQLite) {
    if (st.sqlitePath == rec::defaultSqlitePath()) st.sqlitePath.clear();
  } else {
    if (st.host.isEmpty() || st.catalog.isEmpty() || st.login.isEmpty())
      return info(QStringLiteral("请填写服务器、数据库名和登录名！"));
    // Kept in the file only when typed here; otherwise asked at login.
    st.password = text(QStringLiteral("TxtDbPWD"));
  }
  QString err;
  // Test, save, then share: if either step fails, the window stays open and the session still has
  // its former settings.
  if (!databaseMayBeMade(st, &err)) return info(err);
  if (!rec::saveSettings(st, &err)) return info(err);
  s_.settings = st;
  s_.settingsLoaded = true;
  // A password typed for the former server must not be sent to the new one.
  s_.serverPassword.clear();
  // The settings window is one of the two places that create the database
  // they name (quilora-records --init-db is the other).
  s_.createDatabase = true;
  // For a new SQLite file, entryForm reloads the saved settings, connects with the permission just
  // set, finds no users and returns FrmSetup. For a server without a stored password it returns
  // FrmLogin, and the permission waits for that connection.
  moveTo(entryForm(s_));
}

}  // namespace recui
