#pragma once
// The weight windows and the grade tables of the four grading schemes.
// The query screen opens a new weight window per request with the class it
// names; OK with acceptable weights opens a new grade table, handing it the
// class and the weights, and closes the weight window. A grade table builds
// its grid once, while it loads, and keeps it.
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/controls.h"
#include "records/core/grades.h"
#include "records/ui/gridview.h"
#include "records/ui/recordsform.h"

namespace recui {

// What a grade table is made from.
struct GradeRequest {
  QString cls;                  // as typed on the query screen
  QStringList typed;            // the weights as typed, in box order
  std::vector<double> weights;  // their values
};

class FrmWeights : public RecordsForm {
  Q_OBJECT
 public:
  FrmWeights(const rec::GradeScheme& scheme, Session& s);
  void Form_Load() override;
  void Text1_Change();
  void Text1_KeyPress(int index, int keyAscii);
  void Command1_Click();
  void Command2_Click();

 private:
  const rec::GradeScheme& scheme_;
  QString class_;
  std::vector<vb::TextBox*> boxes_;
};

class FrmGradeTable : public RecordsForm {
  Q_OBJECT
 public:
  FrmGradeTable(const rec::GradeScheme& scheme, Session& s);
  // What the table is made from, handed by the weight window before it loads.
  void setRequest(const GradeRequest& request);
  void Form_Load() override;
  void cmdBaobiao_Click();
  void cmdExit_Click();
  void Form_Resize() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Keeps the part names and weights over their grid columns as it scrolls.
  void placePartLabels();

  const rec::GradeScheme& scheme_;
  std::optional<GradeRequest> request_;
  GridView* grid_;
  QWidget* strip_;  // clips the part labels to the grid's width
  std::vector<std::pair<vb::Label*, vb::Label*>> partLabels_;  // name, weight
};

// Registers the eight windows.
void registerGradeForms(Session& s);

}  // namespace recui
