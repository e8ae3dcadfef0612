#pragma once
// FrmScoreList: one score report, built once when the window loads from the
// query values and the login copied when it was opened; a later query opens
// another window and never changes this one.
#include "records/ui/gridview.h"
#include "records/ui/recordsform.h"
#include "records/core/scorereport.h"

namespace recui {

class FrmScoreList : public RecordsForm {
  Q_OBJECT
 public:
  explicit FrmScoreList(Session& s);
  void Form_Load() override;
  void cmdBaobiao_Click();
  void cmdExit_Click();
  void Form_Resize() override;

 private:
  rec::Actor actor_;
  rec::ScoreQuery query_;
  GridView* grid_;
};

}  // namespace recui
