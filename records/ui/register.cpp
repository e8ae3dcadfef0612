/*
 * Ties window names to factories that build the windows on demand, and picks the window the
 * teacher program starts with. Each factory holds the caller's Session by reference, so the
 * session must outlive the registrations. The choice of the first window goes step by step: usable
 * settings, then a server password, then a connection, then the presence of users.
 */
#include "platform/msgbox.h"
#include "records/ui/frmlogin.h"
#include "records/ui/frmquery.h"
#include "records/ui/frmscorelist.h"
#include "records/ui/gradeforms.h"
#include "records/ui/recordsforms.h"
#include "records/core/schema.h"
#include "records/ui/userforms.h"
#include "records/core/users.h"

namespace recui {
void registerTeacherForms(Session& s) {
  vb::forms::registerForm(QStringLiteral("FrmLogin"), [&s] { return new FrmLogin(s); });
  // One class serves both names: the last argument makes it the root set-up (true) or the add-user
  // window (false).
  vb::forms::registerForm(QStringLiteral("FrmSetup"),
                          [&s] { return new UserForm(QStringLiteral("FrmSetup"), s, true); });
  vb::forms::registerForm(QStringLiteral("FrmUserAdd"),
                          [&s] { return new UserForm(QStringLiteral("FrmUserAdd"), s, false); });
  vb::forms::registerForm(QStringLiteral("FrmPassword"), [&s] { return new FrmPassword(s); });
  vb::forms::registerForm(QStringLiteral("FrmSettings"), [&s] { return new FrmSettings(s); });
  vb::forms::registerForm(QStringLiteral("FrmQuery"), [&s] { return new FrmQuery(s); });
  vb::forms::registerForm(QLatin1String(kInfoList), [&s] { return new FrmInfoList(s); });
  vb::forms::registerForm(QLatin1String(kScoreList), [&s] { return new FrmScoreList(s); });
  registerGradeForms(s);
}

void registerStudentForms(Session& s, std::function<void()> proceed) {
  // `proceed` is captured by value because the parameter is gone by the time the window is made.
  vb::forms::registerForm(QStringLiteral("FrmLogin"), [&s, proceed] { return new FrmLogin(s, proceed); });
  vb::forms::registerForm(QStringLiteral("FrmPassword"), [&s] { return new FrmPassword(s); });
}

QString entryForm(Session& s) {
  QString err;
  const auto st = rec::loadSettings(&err);
  if (!st) {
    // A file that cannot be used is said, never read as the defaults; the
    // settings window then writes a new one.
    if (!err.isEmpty()) msg::msgBox(err, msg::Buttons::OK, msg::Icon::Information, QStringLiteral("提示"));
    return QStringLiteral("FrmSettings");
  }
  s.settings = *st;
  s.settingsLoaded = true;
  // Without its password the server cannot be asked whether it has users, so the login comes
  // first.
  if (s.needsPassword()) return QStringLiteral("FrmLogin");
  auto db = s.connect(&err);
  if (!db) return QStringLiteral("FrmLogin");  // it says why when tried
  const rec::Migration m = rec::migrate(*db);
  bool ok = false;
  // `&&` binds tighter than `?:`, so the set-up needs both a successful migration and an absence
  // of users; otherwise the login follows.
  return m.ok && rec::noUsers(*db, &ok) ? QStringLiteral("FrmSetup") : QStringLiteral("FrmLogin");
}

}  // namespace recui
