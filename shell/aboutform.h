#pragma once
// The about window (three documents on a tall frame moved by a scroll bar)
// and the reading-material window, which nothing opens.
#include <QLabel>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/wheel.h"

namespace shell {

class Frmzhongxjj : public vb::Form {
  Q_OBJECT
 public:
  Frmzhongxjj();
  void Form_Load() override;
  void Form_Resize() override;
  void VScroll1_Change();
  void Frame1_Click();

  vb::VScrollBar* VScroll1 = nullptr;
  vb::Frame* Frame1 = nullptr;
  QLabel* OLE1 = nullptr;
  QLabel* OLE2 = nullptr;
  QLabel* OLE3 = nullptr;
  vb::WheelWndProc* wheelHook = nullptr;

 private:
  void fitScrollRange();
  bool loaded_ = false;
};

class MDIFrmyuedu : public vb::Form {
  Q_OBJECT
 public:
  MDIFrmyuedu();
  void Form_Load() override;
};

}  // namespace shell
