#pragma once
// SheetWindow: the part of a test window that holds its question sheet: the
// sheet (Frame1) under its cover until the first paper, the scroll bar and
// the wheel, and the keyboard: Tab in reading order, Enter along chains of
// boxes, the page keys. It keeps the focused control in view, builds the
// problems the sheet leaves until they are needed as the student reaches
// them, and gives what it builds late the states the rest of the sheet has
// (marks, solution buttons, Enter). Narrower than the design screen, the
// sheet scrolls sideways too. The test frame derives from it and adds the
// header band and the flow of a paper.
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/sheet.h"
#include "shell/testconfig.h"

namespace shell {

// Back colours of the answer boxes: white while answering, green for a right
// box and red for a wrong one after the submission.
inline const QColor kBoxWhite{255, 255, 255};
inline const QColor kBoxRight{0, 255, 0};
inline const QColor kBoxWrong{255, 0, 0};
// A box the answer typed elsewhere makes unnecessary: disabled and grey.
inline const QColor kBoxGrey{200, 200, 200};

// How an Enter chain passes a box that cannot take the focus (hidden or
// disabled): stop before it, or skip to the next box that can.
enum class EnterPast { Stop, Skip };

class SheetWindow : public vb::Form {
  Q_OBJECT
 public:
  explicit SheetWindow(const TestFrameConfig& config);
  ~SheetWindow() override;

  const TestFrameConfig& config() const { return config_; }
  // The question sheet the window builds in its constructor.
  Sheet& sheet() { return *sheet_; }
  const Sheet& sheet() const { return *sheet_; }

  // Fits the scroll range to the sheet: its lowest control can be brought
  // into view and no further (the sheet's own length decides).
  void fitScrollRange();
  // Scrolls the sheet by the fewest large changes that show `w` (a control
  // of the sheet) whole; the focus moving into the sheet does it.
  void bringIntoView(QWidget* w);
  // Scrolls by whole pages of the visible sheet, as PageDown and PageUp do.
  void pageBy(int pages);
  // The rows of the window in which the sheet shows, in pixels.
  int viewTop() const;
  int viewBottom() const;
  // The columns, from the window's left edge: left of the bar.
  int viewRight() const;
  // The bar moved: the sheet follows it.
  void scrollChange();

  // Builds the problems the sheet leaves until they are needed
  // (Sheet::later()), all of them, now.
  void buildWaiting() { buildProblems(Reach::All); }
  // Builds what the window would hold had it built every problem as soon as
  // it could be needed: all but those hidden until a paper draws them that
  // no paper has drawn yet (the test tools look at a window so).
  void buildAsAtOnce() { buildProblems(Reach::Seen); }
  // The answer box of that name, built if its problem still waits.
  vb::TextBox* findBox(const QString& name);

  // Makes a click on `w` (a label, frame, picture box, picture) hand the
  // focus to the scroll bar, so that the wheel scrolls the sheet.
  void focusOnClick(QWidget* w);
  // Greys and disables a box, or makes it white and enabled again.
  static void setBoxGreyed(vb::TextBox* box, bool greyed);

 protected:
  // Builds the waiting problems the student can reach so far, and gives
  // what they made the states the rest of the sheet has: those a paper
  // shows, all but those no paper has shown yet, or all.
  enum class Reach { Shown, Seen, All };
  void buildProblems(Reach reach);

  // Enter in a box of `chain` moves the focus to the next box of it; the
  // last box keeps it. A box that cannot take the focus stops the move or
  // is skipped. A window may have several chains; boxes of problems built
  // later join theirs as they are built.
  void setEnterChain(const QStringList& chain, EnterPast past = EnterPast::Stop);
  // Shows (or hides) and enables (or disables) the solution buttons of the
  // sheet, also those built later.
  void setSolutionButtons(bool visible, bool enabled);
  // Colours the boxes a submission marked, also those built later; none
  // after clearMarks().
  void showMarks(const std::vector<std::pair<std::string, bool>>& marks);
  void clearMarks() { marks_.clear(); }

  // A label or an answer box of the sheet by name, built if its problem
  // still waits.
  QLabel* label(const QString& name) const;
  vb::TextBox* box(const QString& name) const;

  // The band over the sheet and the controls read before it by Tab (its
  // buttons), which the header hands over once made.
  void setHeader(QWidget* band, const std::vector<QWidget*>& tabLead);
  // At load: lays the sheet, its cover and the bars out in the window and
  // covers the sheet.
  void coverSheet();
  // After the window's own load: lays the sheet out where the bar puts it.
  void layOutSheet();
  // The first paper takes the cover's place.
  void uncover();
  // A paper is on the sheet: it opens at its top, with the focus in its
  // first box.
  void openPaper();

  // A window resized (or a screen changed): the sheet, its cover and the
  // bars follow the band and the window's edges.
  void Form_Resize() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

  vb::Frame* Frame1 = nullptr;    // the sheet
  vb::Frame* Picture2 = nullptr;  // the cover
  vb::VScrollBar* scrollBar = nullptr;
  // Scrolls the sheet sideways in a window narrower than the design screen.
  vb::ScrollBar* hScrollBar = nullptr;  // "HScroll1"
  // Made by the test frame, which opens its solution windows.
  std::unique_ptr<Sheet> sheet_;

 private:
  // The sheet's Top is this less the bar's value, under a band of its
  // design height; a taller band moves it down.
  static constexpr int kSheetOrigin = 1500;
  double sheetOrigin() const;
  // Places the sheet, its cover and the bars for the window's size and the
  // band's height.
  void placeSheet();
  // The sideways bar moved: the sheet follows it, shown only left of the
  // vertical bar.
  void scrollSideways();
  void orderTabs();
  void scrollBy(double twipsDown);
  // Enter in box `at` of chain `chain`: the focus to the next box that may
  // take it.
  void enterFrom(size_t chain, qsizetype at);
  // Enter in box t passes the focus on along chain `chain`, or each it is in.
  void joinEnterChain(size_t chain, vb::TextBox* t);
  void joinEnterChains(vb::TextBox* t);
  // What the problems just built owe to the rest of the sheet.
  void finishBuilt(size_t boxesBefore, size_t buttonsBefore, const Sheet::Built& built);

  TestFrameConfig config_;
  QWidget* band_ = nullptr;
  bool placed_ = false, laidOut_ = false;
  std::vector<QWidget*> tabLead_;
  bool solutionsVisible_ = true, solutionsEnabled_ = true;
  // The boxes a submission marked, for boxes built after it.
  std::vector<std::pair<std::string, bool>> marks_;
  struct Chain {
    QStringList boxes;
    EnterPast past;
  };
  std::vector<Chain> enterChains_;
};

}  // namespace shell
