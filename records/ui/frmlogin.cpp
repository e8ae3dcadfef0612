// FrmLogin: the one login of both programs. A server password that the
// settings do not keep is asked here and kept in memory for the session.
#include "records/ui/frmlogin.h"

#include "records/ui/recordsforms.h"
#include "records/core/schema.h"
#include "platform/twips.h"
#include "records/core/fields.h"
#include "records/core/student.h"
#include "records/core/users.h"

namespace recui {

FrmLogin::FrmLogin(Session& s, std::function<void()> proceed)
    : RecordsForm(QStringLiteral("FrmLogin"), s), proceed_(std::move(proceed)) {
  setCaption(s.student ? QStringLiteral("学生登录") : QStringLiteral("用户登录"));
  boxWidth_ = 2400;
  boxLeft_ = 1680;
  addBox(QStringLiteral("TxtID"), QStringLiteral("学号："), 0);
  addBox(QStringLiteral("TxtPWD"), QStringLiteral("密码："), 1, true);
  auto* db = addBox(QStringLiteral("TxtDbPWD"), QStringLiteral("数据库密码："), 2, true);
  const bool askDb = s.needsPassword();
  db->setVisible(askDb);
  ctl<QWidget>(QStringLiteral("TxtDbPWDLabel"))->setVisible(askDb);
  const double buttons = askDb ? 1920 : 1440;
  auto* ok = addButton(QStringLiteral("CmdOK"), QStringLiteral("登  录"), 360, buttons);
  auto* cancel = addButton(QStringLiteral("CmdCancel"), QStringLiteral("退  出"), 1680, buttons);
  auto* settings = addButton(QStringLiteral("CmdSettings"), QStringLiteral("设  置"), 3000, buttons, 1080);
  double height = buttons + 735;
  if (s.student) {
    // The settings are the teacher's; his own password is the student's.
    settings->hide();
    auto* password = addButton(QStringLiteral("CmdPassword"), QStringLiteral("修改密码"), 3000, buttons, 1080);
    connect(password, &QPushButton::clicked, this, [this] { CmdPassword_Click(); });
    auto* practise =
        addButton(QStringLiteral("CmdPractice"), QStringLiteral("不记录成绩，直接练习"), 360, buttons + 480, 3720);
    connect(practise, &QPushButton::clicked, this, [this] { CmdPractice_Click(); });
    height += 480;
  }
  twips::resize(this, 4440, height);
  connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  // The login is the main window until a user is in: leaving it ends the
  // program, by its button or the close box, never by Esc.
  connect(cancel, &QPushButton::clicked, this, [this] { unloadSelf(); });
  connect(settings, &QPushButton::clicked, this, [this] { moveTo(QStringLiteral("FrmSettings")); });
  setDefaultButton(ok);
  setCancelButton(cancel, false);
}

void FrmLogin::enterPressed() {
  // Enter after the ID goes on to the password while that is empty.
  auto* pwd = ctl<QLineEdit>(QStringLiteral("TxtPWD"));
  if (focusWidget() == ctl<QWidget>(QStringLiteral("TxtID")) && pwd->text().isEmpty()) return focusBox(pwd->objectName());
  RecordsForm::enterPressed();
}

void FrmLogin::CmdOK_Click() {
  if (ctl<QWidget>(QStringLiteral("TxtDbPWD"))->isVisible()) s_.serverPassword = text(QStringLiteral("TxtDbPWD"));
  auto db = connectOrSay();
  if (!db) return;
  if (!s_.student) {
    // The teacher program creates or completes the schema on first use.
    const rec::Migration m = rec::migrate(*db);
    if (!m.ok) return info(m.error);
    bool ok = false;
    if (rec::noUsers(*db, &ok)) {
      db.reset();
      return moveTo(QStringLiteral("FrmSetup"));
    }
    if (!ok) return info(rec::failureMessage());
  }
  const QString password = text(QStringLiteral("TxtPWD"));
  const rec::Login l = s_.student ? rec::studentLogin(*db, text(QStringLiteral("TxtID")), password)
                                  : rec::login(*db, text(QStringLiteral("TxtID")), password);
  db.reset();
  setText(QStringLiteral("TxtPWD"), QString());
  if (!l.ok) return refuse(l.message);
  s_.actor = l.actor;
  if (s_.student) {
    // A server checks it again with every result he stores.
    if (s_.settings.engine != rec::Engine::SQLite) s_.studentPassword = rec::trimmed(password);
    proceed_();
    return moveTo(QString());
  }
  moveTo(QStringLiteral("FrmQuery"));
}

void FrmLogin::CmdPassword_Click() {
  vb::Form* f = openSecondary(QStringLiteral("FrmPassword"));
  auto* id = f ? f->findChild<QLineEdit*>(QStringLiteral("TxtID")) : nullptr;
  if (!id) return;
  // The ID typed here is his: the old password comes next.
  id->setText(text(QStringLiteral("TxtID")));
  if (!id->text().isEmpty()) f->findChild<QLineEdit*>(QStringLiteral("TxtOldPWD"))->setFocus(Qt::OtherFocusReason);
}

void FrmLogin::CmdPractice_Click() {
  s_.logout();
  proceed_();
  moveTo(QString());
}

}  // namespace recui
