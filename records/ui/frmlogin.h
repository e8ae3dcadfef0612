/*
 * Takes a login and opens what follows; proceed_ runs when a student logs in or chooses practice,
 * not for other users.
 */
#pragma once
#include <functional>

#include "records/ui/recordsform.h"

namespace recui {

class FrmLogin : public RecordsForm {
  Q_OBJECT
 public:
  FrmLogin(Session& s, std::function<void()> proceed = {});
  void CmdOK_Click();
  void CmdPassword_Click();
  void CmdPractice_Click();

 protected:
  void enterPressed() override;

 private:
  std::function<void()> proceed_;
};

}  // namespace recui
