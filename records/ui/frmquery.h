#pragma once
#include "records/ui/frminfolist.h"
#include "records/ui/gridview.h"
#include "records/ui/recordsform.h"

namespace recui {

// FrmQuery: composes the query values and opens the window that shows them.
// A student sees only his own reports and his password. It is the main
// window of a login: closing it ends the program.
class FrmQuery : public RecordsForm {
  Q_OBJECT
 public:
  explicit FrmQuery(Session& s);
  void Form_Load() override;
  void CmdUserList_Click();
  void CmdScore_Click();
  void CmdGrade_Click();
  void CmdLogout_Click();

 private:
  void open(const QString& window);
};

}  // namespace recui
