#pragma once
// The frame the six test windows share: the header band with the generate,
// submit and report buttons, the student labels, the total and the clock; the
// cover over the sheet; the long sheet with its scroll bar and wheel, which
// keeps the focused control in view and is read by Tab in reading order; and
// the flow of a paper: generate, answer, submit once with confirmation,
// score, the report rebuilt.
// A test window derives from it, builds its problems into `Frame1` and
// supplies the hooks; the names and numbers that differ between the tests
// come in a TestFrameConfig.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "answers/answer.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/pictures.h"
#include "shell/sheet.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"

namespace shell {

struct TestFrameConfig {
  QString formName;          // "Form0"
  QString caption;           // window caption, also the title label's text
  QString titleName;         // "Label6"
  double headerHeight = 1575;
  QString generateName = QStringLiteral("Command1");
  QString submitName = QStringLiteral("Command2");
  QString reportName = QStringLiteral("Command15");
  QString totalCaptionName = QStringLiteral("Label12");
  QString totalName = QStringLiteral("Label34");
  QString classCaptionName = QStringLiteral("Label15");
  QString idCaptionName = QStringLiteral("Label8");
  QString nameCaptionName = QStringLiteral("Label11");
  QString confirmTitle;      // "线性代数第1章自测题"
  QString scrollName = QStringLiteral("VScroll1");
  QString sheetName = QStringLiteral("Frame1");  // the frame the sheet is built in
  // The bar's designed range and steps; the range grows to fit the sheet.
  int scrollMin = 0;
  int scrollMax = 32767;
  int scrollSmall = 100;
  int scrollLarge = 300;
  int scrollInitial = 100;
  QString reportForm;        // "Form13"
  bool tokenAfterSeed = false;  // chapter 1 draws its token from the fresh seed
  // The Enter chain also moves on a line feed (Ctrl+Enter).
  bool enterOnLineFeed = false;
  shell::TestId test = shell::TestId::Ch1;
  SheetStyle sheet;          // measures of the question sheet
};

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

// Runs once a paper is scored, with the window and its submission (the
// records store it when a student is logged in). None by default.
using ScoredHook = std::function<void(QWidget* window, const Submission& submission)>;
void setScoredHook(ScoredHook hook);

// Elapsed-time text of the clocks: HH:MM:SS, two digits each below 100 hours.
QString elapsedText(qint64 seconds);

class TestFrame : public vb::Form {
  Q_OBJECT
 public:
  explicit TestFrame(const TestFrameConfig& config);
  ~TestFrame() override;

  const TestFrameConfig& config() const { return config_; }
  // The student the header shows and each submission names: handed over by
  // the opener before the window loads; nobody (empty) unless handed.
  void setStudent(const Student& student) { student_ = student; }
  const Student& student() const { return student_; }
  void Form_Load() override;

  // The header buttons' handlers.
  void generate();
  void submit();
  void openReport();
  void Timer1_Timer();
  void scrollChange();

  bool paperGenerated() const { return generated_; }
  bool scored() const { return scored_; }
  // The last paper submitted in this window; nullptr before the first.
  const Submission* lastSubmission() const { return submission_ ? &*submission_ : nullptr; }
  // A paper is being answered and some answer box holds text.
  bool unsubmittedAnswers() const;
  // Every answer box of the sheet by name, as typed.
  ans::Answers answers() const;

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

  // The question sheet the window builds in its constructor.
  Sheet& sheet() { return *sheet_; }
  const Sheet& sheet() const { return *sheet_; }
  // The looks of the header band's fixed captions (title, field names,
  // clock), of the total showing each score from 0 to 100 and of the row of
  // buttons in each state, each over the band's pixels under it, drawn now.
  std::vector<StoredPicture> bandLooks() const;

  // Builds whatever of the sheet the window leaves until a paper first needs
  // it or the student reaches it (the picture store draws the looks of all
  // of it).
  virtual void buildWholeSheet();
  // A paper drawn from the random source as generate draws one, not shown:
  // the captions it would write (the picture store samples them). nullptr
  // for a window without papers.
  virtual std::unique_ptr<ans::Captions> samplePaper() const { return nullptr; }
  // Builds the problems the sheet leaves until they are needed
  // (Sheet::later()), all of them, now.
  void buildWaiting() { buildProblems(Reach::All); }
  // Builds what the window would hold had it built every problem as soon as
  // it could be needed: by default all of them (the test tools look at a
  // window so).
  virtual void buildAsAtOnce() { buildWaiting(); }
  // The answer box of that name, built if its problem still waits.
  vb::TextBox* findBox(const QString& name);

  // Makes a click on `w` (a label, frame, picture box, picture) hand the
  // focus to the scroll bar, so that the wheel scrolls the sheet.
  void focusOnClick(QWidget* w);

  // Alternative pictures at one place of the sheet, on a line of their own,
  // hidden until the paper shows one of them: make(k, parent) builds picture
  // k = 0..last, named base(k), in the sheet's text font, width x height
  // twips. The first stands at `at` (-1: where the line goes on), the others
  // exactly over it.
  std::vector<QWidget*> stackPictures(const QString& base, int last, double width, double height,
                                      const std::function<QWidget*(int k, QWidget* parent)>& make, double at = -1);

 protected:
  // Hooks of the test window, in the order load, generate and submit call
  // them.
  // At load, before the sheet is laid out: design texts and states of the
  // sheet's own controls.
  virtual void loadSheet() {}
  // Before the generators: clear what the last paper left.
  virtual void resetPaper() {}
  // Empty and whiten the answer boxes (by default every box of the sheet).
  virtual void SetNull();
  // Draw the paper: every generator, in the test's order.
  virtual void drawPaper() = 0;
  // Score the answers; the frame colours the marked boxes, hands the points
  // on in the submission and shows the total.
  virtual ans::Score scorePaper(const ans::Answers& answers) = 0;
  // Show (or hide) and enable (or disable) the solution buttons; by default
  // the sheet's.
  virtual void setSolutionButtons(bool visible, bool enabled);
  // What the last call asked of them, for buttons built since.
  bool solutionButtonsVisible() const { return solutionsVisible_; }
  bool solutionButtonsEnabled() const { return solutionsEnabled_; }
  // Windows this test's generate unloads besides the sheet's solution
  // windows (proof windows; the report where the test unloads it).
  virtual QStringList windowsToUnload() const { return {}; }

 public:
  // The input the paper produced for the solution window `window`, which the
  // sheet's button hands to it; none by default.
  virtual SolutionInput solutionInput(const QString& window) const {
    Q_UNUSED(window);
    return {};
  }

 protected:

  // Builds the waiting problems the student can reach so far, and gives
  // what they made the paper's and the window's states: those in view, those
  // shown (the keyboard runs through them), those shown without a stored
  // height (before the sheet is laid out), or all.
  enum class Reach { InView, Shown, Unmeasured, All };
  void buildProblems(Reach reach);
  // Builds the problem of `frame` if it waits.
  void buildProblem(vb::Frame* frame);

  // A problem of the sheet built later (Sheet::later()) has just been built,
  // with the paper's captions and the window's states of its boxes and
  // buttons: the window brings the rest of it to the paper.
  virtual void problemBuilt(vb::Frame* frame) { Q_UNUSED(frame); }

  // Greys and disables a box, or makes it white and enabled again.
  static void setBoxGreyed(vb::TextBox* box, bool greyed);
  // Enter in box i moves the focus to box i + 1 of the chain; the last box
  // keeps it. A box that cannot take the focus stops the move or is skipped.
  void setEnterChain(const std::vector<vb::TextBox*>& chain, EnterPast past = EnterPast::Stop);
  // The same by the boxes' names, for a sheet with problems built later; a
  // window may have several such chains.
  void setEnterChain(const QStringList& chain, EnterPast past = EnterPast::Stop);

  // A window grown (or a screen changed) shows more of the sheet: what
  // comes into view is built.
  void Form_Resize() override;
  // Closing over a paper with typed, unsubmitted answers asks first.
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

  // A label or an answer box of the sheet by name, built if its problem
  // still waits.
  QLabel* label(const QString& name) const;
  vb::TextBox* box(const QString& name) const;

  // Controls of the frame, under their names in the config.
  vb::Frame* Picture1 = nullptr;  // header band
  vb::Label* titleLabel = nullptr;
  vb::CommandButton* generateButton = nullptr;
  vb::CommandButton* submitButton = nullptr;
  vb::CommandButton* reportButton = nullptr;
  vb::Label* LblID = nullptr;
  vb::Label* LblName = nullptr;
  vb::Label* LblClass = nullptr;
  vb::Label* totalLabel = nullptr;
  vb::Label* Label98 = nullptr;   // clock
  vb::Frame* Picture2 = nullptr;  // cover
  vb::Frame* Frame1 = nullptr;    // the sheet
  vb::VScrollBar* scrollBar = nullptr;
  clk::Timer* Timer1 = nullptr;

  double TestToken = 0;
  int TestTokenCopy = 0;
  QString StartTime;  // time of day of the last generate

 private:
  // The sheet's Top is this less the bar's value.
  static constexpr int kSheetOrigin = 1500;
  void layoutAtLoad();
  void applyScore(const ans::Score& s);
  // The report of the submission, loaded (a loaded one is returned as it is).
  vb::Form* loadReport();
  void refreshReport();
  void orderTabs();
  void scrollBy(double twipsDown);
  // Enter in box `at` of chain `chain`: the focus to the next box that may
  // take it.
  void enterFrom(size_t chain, qsizetype at);
  // Enter in box t passes the focus on along named chain `chain`, or each
  // it is in.
  void joinEnterChain(size_t chain, vb::TextBox* t);
  void joinEnterChains(vb::TextBox* t);
  // What the problems just built owe to the paper and the window.
  void finishBuilt(size_t boxesBefore, size_t buttonsBefore, const Sheet::Built& built);
  TestFrameConfig config_;
  std::unique_ptr<Sheet> sheet_;
  std::vector<vb::Label*> bandCaptions_;
  bool solutionsVisible_ = true, solutionsEnabled_ = true;
  // The boxes a submission marked, for boxes built after it.
  std::vector<std::pair<std::string, bool>> marks_;
  struct NamedChain {
    QStringList boxes;
    EnterPast past;
  };
  std::vector<NamedChain> enterChains_;
  bool generated_ = false;
  bool scored_ = false;
  Student student_;
  // Of the running paper: when it was generated (milliseconds on the
  // program's monotonic clock, which survives midnight; and as a date and
  // time) and the seed it was drawn from.
  long long startMs_ = 0;
  QString testDate_;
  std::uint64_t seed_ = 0;
  std::optional<Submission> submission_;
};

}  // namespace shell
