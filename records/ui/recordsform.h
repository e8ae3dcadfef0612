#pragma once
// The frame of the records windows: the session they were made with, boxes
// laid out as label and box rows, and the information box titled "提示".
#include <QComboBox>
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"
#include "records/ui/session.h"

namespace recui {

class RecordsForm : public vb::Form {
  Q_OBJECT
 public:
  RecordsForm(const QString& name, Session& s) : vb::Form(name), s_(s) {}

 protected:
  // A label and its box on row `row` (rows 480 twips apart from `top`).
  vb::TextBox* addBox(const QString& name, const QString& label, int row, bool password = false);
  QComboBox* addCombo(const QString& name, const QString& label, int row, const QStringList& items);
  vb::CommandButton* addButton(const QString& name, const QString& caption, double left, double top,
                               double width = 1215);
  QString text(const QString& box) const;
  void setText(const QString& box, const QString& t);
  void info(const QString& message);
  // Connects, or says why not. A write on the connection that has to wait
  // for another program shows that it waits on this window.
  std::unique_ptr<rec::Database> connectOrSay();
  // Whether the login still gives the rights it gave, re-read for an action
  // that touches nothing else (an export); if not, it is told and ended.
  bool loginStillHolds();
  // Hides and unloads this window, then shows `next` (when given).
  void moveTo(const QString& next);
  // Ends the login as logging out does: every window it opened closes and
  // the login window shows. `message` says why first, when given.
  void endSession(const QString& message = {});

 private:
  void showWaiting(bool waiting);
 protected:

  Session& s_;
  QWidget* waitNotice_ = nullptr;  // while a write waits
  double top_ = 360, labelLeft_ = 360, boxLeft_ = 1800, boxWidth_ = 2700;
};

}  // namespace recui
