#pragma once
#include "records/ui/recordsform.h"

namespace recui {

// FrmSetup: the root account of a database without users.
// FrmUserAdd: a user added by an administrator within his rights.
class UserForm : public RecordsForm {
  Q_OBJECT
 public:
  UserForm(const QString& name, Session& s, bool setup);
  void CmdOK_Click();

 private:
  bool setup_;
};

class FrmPassword : public RecordsForm {
  Q_OBJECT
 public:
  explicit FrmPassword(Session& s);
  void Form_Load() override;
  void CmdOK_Click();
};

class FrmSettings : public RecordsForm {
  Q_OBJECT
 public:
  explicit FrmSettings(Session& s);
  void Form_Load() override;
  void CmdOK_Click();

 private:
  void engineChanged();
  // Whether the database the settings name can be made or completed there.
  static bool databaseMayBeMade(const rec::Settings& st, QString* error);
};

}  // namespace recui
