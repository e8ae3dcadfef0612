#pragma once
// The frame of the records windows: the session they were made with, boxes
// laid out as label and box rows, the information box titled "提示", and
// what a window does with the keyboard and the window manager:
// - Enter presses the default button (a button with the focus takes Enter
//   itself); Esc presses the Cancel or Exit of a secondary window.
// - The window manager's close box is the window's Cancel or Exit; a main
//   window without one (the query screen) ends the program with it.
// - A dialog keeps its designed size; a window with a grid may be resized
//   down to its minimum size, at which every control is inside.
#include <QComboBox>
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"
#include "records/ui/session.h"

class QAbstractButton;
class QPushButton;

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
  // A refusal of what was typed: said, then the focus on the box at fault
  // (the box whose label the message begins with), its text selected.
  void refuse(const QString& message);
  // The focus on `box` (a name), for the next entry or a correction.
  void focusBox(const QString& box);
  // Connects, or says why not. A write on the connection that has to wait
  // for another program shows that it waits on this window.
  std::unique_ptr<rec::Database> connectOrSay();
  // Whether the login still gives the rights it gave, re-read for an action
  // that touches nothing else (an export); if not, it is told and ended.
  bool loginStillHolds();
  // Hides and unloads this window, then shows `next` (when given).
  void moveTo(const QString& next);
  // Unloads this window: its Cancel or Exit.
  void unloadSelf();
  // Opens `name` as a secondary window of this one: above it, closed with
  // it, and this one stays as it is.
  vb::Form* openSecondary(const QString& name);
  // Ends the login as logging out does: every window it opened closes and
  // the login window shows. `message` says why first, when given.
  void endSession(const QString& message = {});

  // What Enter and Esc press; `escape` false where Cancel would end the
  // program (a main window).
  void setDefaultButton(QPushButton* b);
  void setCancelButton(QAbstractButton* b, bool escape = true);
  // A window with a grid lays itself out again when resized, down to
  // `minimum` (twips).
  void setResizable(double minWidth, double minHeight);

  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Enter in the window; by default the default button.
  virtual void enterPressed();

  Session& s_;
  double top_ = 360, labelLeft_ = 360, boxLeft_ = 1800, boxWidth_ = 2700;

 private:
  void showWaiting(bool waiting);

  QWidget* waitNotice_ = nullptr;  // while a write waits
  QPushButton* default_ = nullptr;
  QAbstractButton* cancel_ = nullptr;
  bool escapeCancels_ = false;
  bool resizable_ = false;
};

}  // namespace recui
