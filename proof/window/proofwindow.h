#pragma once
// The proof operation window ("证明题操作区"), one frame for every proof
// window: the steps of the proof in the drawn order on the left, the
// statement and the student's list on the right, the five buttons between
// them. A descriptor gives what differs between the windows; the list itself
// is a ProofList; the test window is reached only through the ProofHost it
// hands over when it opens the window (openProof).
#include <QPointer>
#include <string>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "proof/model/descriptor.h"
#include "platform/form.h"
#include "proof/window/proofhost.h"
#include "proof/content/proofcontent.h"
#include "proof/model/prooflist.h"

namespace proof {

class ProofWindow : public vb::Form {
  Q_OBJECT
 public:
  // The host comes with the window, or by setHost() before it loads; a
  // window loaded without one is a programming error and never shows.
  explicit ProofWindow(const Descriptor& d, std::unique_ptr<ProofHost> host = nullptr);
  ~ProofWindow() override;
  void setHost(std::unique_ptr<ProofHost> host) { host_ = std::move(host); }

  void Form_Load() override;
  void setVisible(bool visible) override;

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

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  // The boxes a hand-back writes now; the first is the one the list starts
  // from.
  std::vector<std::string> answerBoxes() const;
  // Starts the list anew from the answer box when the student has typed
  // there since the window last saw it.
  void syncFromBox();
  bool loadFromBox();
  // The keyboard in the two areas: a cursor on a step of the selection
  // (display position 1..N) and on an item of the list.
  void areaKey(int area, QKeyEvent* k);
  void showCursor();
  QWidget* cursorFrame(int area) const;
  void bringIntoView(int area, const QWidget* frame);
  void build();
  void buildAreas();
  void buildDocuments();
  void buildStrips();
  void buildBanner();
  void buildButtons();
  vb::Frame* stepFrame(QWidget* area, int frameIndex, int step);
  QWidget* document(QWidget* parent, const QString& name, const Document& lines, double left, double top,
                    double width);
  void setplay();
  void relayout();
  void showMarks();
  void enableButtons();
  void fitArea(vb::Frame* area, vb::VScrollBar* bar, double contentBottom);

  const Descriptor& d_;
  std::unique_ptr<ProofHost> host_;
  const Content* content_ = nullptr;
  int steps_ = 0;  // N, as the content has them
  ProofInput input_;  // what the paper that opened the window hands it
  std::unique_ptr<ProofList> list_;
  double startTop_ = 0;
  bool failed_ = false;  // loaded without a host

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
  QString boxSeen_;                 // the answer box as the window last saw it
  int cursor_[2] = {1, 0};
  QWidget* ring_[2] = {nullptr, nullptr};  // the cursor's mark in each area
};

// Registers every window of descriptors() under its name.
void registerForms();

}  // namespace proof
