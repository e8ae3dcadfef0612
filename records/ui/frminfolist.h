#pragma once
// FrmInfoList: the users one query selects, within the viewer's reach, and
// their maintenance. Each window keeps the query it was opened with; every
// action re-decides on the stored rows through the core services and then
// brings only the rows it touched up to date.
#include "records/core/users.h"
#include "records/ui/gridview.h"
#include "records/ui/recordsform.h"

namespace recui {

class FrmInfoList : public RecordsForm {
  Q_OBJECT
 public:
  explicit FrmInfoList(Session& s);
  void Form_Load() override;
  void GrdTBL_Click();
  void CmdModify_Click();
  void CmdDelect_Click();
  void CmdDeleteClass_Click();
  void cmdBaobiao_Click();
  void Form_Resize() override;

 private:
  int rowOf(const QString& id) const;
  // The selected row when it is the user whose ID is typed, else -1.
  int selectedRowOf(const QString& typedId) const;
  // What the list shows of the user in `row`.
  rec::ShownUser shownAt(int row) const;
  // Replaces the grid and keeps the clicked cell where it still exists.
  void showGrid(const rec::ReportGrid& g);
  void clearBoxes();
  bool confirmDeletion(const QString& question);
  void setButtonsEnabled(bool on);

  GridView* grid_;
  const Query query_;
};

}  // namespace recui
