#pragma once
// The start window: six picture buttons open the tests, a click area over
// the background picture's link opens the about window.
#include <QImage>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/pictures.h"
#include "shell/submission.h"

namespace shell {

// A graphical command button: no caption, its face is a picture.
class PictureButton : public vb::CommandButton {
  Q_OBJECT
 public:
  PictureButton(int faceIndex, QWidget* parent);
  QImage face() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int faceIndex_;
};

class MainForm : public vb::Form {
  Q_OBJECT
 public:
  MainForm();
  void Form_Load() override;
  void Form_Resize() override;
  void Command1_Click(int Index);
  void Label1_Click();
  // The student logged in, whom the start window hands to every test window
  // it opens; set by the login before the window loads.
  void setStudent(const Student& student) { student_ = student; }
  // The window shows whole, its focus mark included: it takes its icon and
  // pointing cursors, and loads what the test windows open with, while the
  // student looks for a button.
  void shownWhole();

  vb::ControlArray<PictureButton> Command1;
  vb::Label* Label1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Student student_;
  bool shownWhole_ = false;
};

}  // namespace shell
