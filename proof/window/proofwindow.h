#pragma once
// The proof operation window ("证明题操作区"), one frame for every proof
// window: the steps of the proof in the drawn order on the left, the
// statement and the student's list on the right, the five buttons between
// them. A descriptor gives what differs between the windows; the list itself
// is a ProofList; the test window is reached only through a ProofHost.
#include <QPointer>
#include <memory>
#include <vector>

#include "controls.h"
#include "descriptor.h"
#include "form.h"
#include "proofhost.h"
#include "proofcontent.h"
#include "prooflist.h"

namespace proof {

class ProofWindow : public vb::Form {
  Q_OBJECT
 public:
  ProofWindow(const Descriptor& d, std::unique_ptr<ProofHost> host);
  ~ProofWindow() override;

  void Form_Load() override;

  const Descriptor& descriptor() const { return d_; }
  const ProofList& list() const { return *list_; }

  // The handlers.
  void Frame2_Click(int index);
  void Frame1_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void VScroll1_Change();
  void VScroll2_Change();

  // The Top at which the list begins in the preview area.
  double startTop() const { return startTop_; }

 private:
  void build();
  vb::Frame* stepFrame(QWidget* area, int frameIndex, int step);
  QWidget* document(QWidget* parent, const QString& name, const Document& lines, double left, double top,
                    double width);
  void setplay();
  void relayout();
  void showMarks();
  void fitArea(vb::Frame* area, vb::VScrollBar* bar, double contentBottom);

  const Descriptor& d_;
  std::unique_ptr<ProofHost> host_;
  const Content* content_ = nullptr;
  std::unique_ptr<ProofList> list_;
  double startTop_ = 0;

  vb::Frame* Picture1 = nullptr;
  vb::Frame* Picture2 = nullptr;
  vb::Frame* Picture3 = nullptr;
  vb::Frame* Picture4 = nullptr;
  vb::Frame* Picture5 = nullptr;
  vb::Frame* area_[2] = {nullptr, nullptr};  // Frame1(0), Frame1(1)
  vb::VScrollBar* VScroll1 = nullptr;
  vb::VScrollBar* VScroll2 = nullptr;
  vb::CommandButton* command_[5] = {};
  std::vector<vb::Frame*> frames_;  // Frame2(0 .. 2N-1)
  std::vector<vb::Label*> labels_;  // Label1(0 .. 2N-1)
  QWidget* statement_ = nullptr;    // OLE2
  Numbers numbers_;                 // the paper's numbers in the documents
};

// Registers every window of descriptors() under its name.
void registerForms();

}  // namespace proof
