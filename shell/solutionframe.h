#pragma once
// SolutionFrame: the frame of every worked-solution window.
//
// A solution window explains one problem of the paper of the window whose
// button opened it. Its input is what that paper produced for the problem, a
// typed value without widgets (ch4::T11Input and the like), handed over by
// the opener and kept by the window; it is built once, in Form_Load, from
// that input, and then only shown. Loading a window that is loaded already
// shows it unchanged; the test window's generate unloads it, so the next
// press rebuilds it from the new paper. A window without its input, or with
// an input of another type, is a programming error (platform/fault.h): it
// builds nothing that could pass for an explanation and never shows.
//
// Whose paper it explains (source()): the test window whose button opened
// it. Each window belongs to one chapter test (its home); windows that also
// explain a bank problem of the comprehensive test can be opened from there
// (Source::Comprehensive), with the input the comprehensive paper produces
// for that bank problem, of the same type.
// The opener decides, never a flag left over from an earlier test:
//     shell::openSolution("Frm4T11", {zh::solutionInput(paper, "Frm4T11"), 14},
//                         shell::Source::Comprehensive);
// loads the window for that source with that input (unloading it first when
// it is loaded for the other one) and shows it. The comprehensive paper's
// input carries the running number of the bank problem on that paper, which
// the window's caption names. A window that explains no bank problem
// (bankProblem 0) always has Source::Chapter.
//
// Writing a window:
//   class Form4 : public shell::SolutionFrame {
//    public:
//     Form4() : SolutionFrame(shell::TestId::Ch1, "Form4", "第4题解答", 7275, 6315, /*bankProblem=*/2) {}
//     void Form_Load() override {
//       SolutionFrame::Form_Load();          // comprehensive caption
//       const T4Input& in = input<T4Input>();  // what the paper handed it
//       auto row = line(360, 480);           // a line: left cursor at 360
//       row.text(QStringLiteral("由克拉默法则知，齐次线性方程组"));   // Label1(0)
//       row.formula(QStringLiteral("a_{i1}x_1+\\cdots=0"));
//       auto* d = matrix({"Label2(0)", ...}, 3, 3, fx::BracketKind::Bars,
//                        values, 2880, 4185);
//       ...
//     }
//   };
//   vb::registerFormClass<Form4>("Form4");
//
// Sizes and positions are twips in the canvas (the form, or the content
// frame Frame1 once scrolling() is on). Text labels are SimSun bold 12 pt
// and size themselves to their text; line() numbers them Label1(0),
// Label1(1), ... in the order they are placed unless a name is given.
#include <QString>
#include <QStringList>
#include <any>
#include <typeinfo>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formula/formula_markup.h"
#include "shell/submission.h"
#include "platform/formula/formula_fwd.h"


namespace shell {

class Line;
class SolutionFrame;

// What a solution window explains: the input its problem's paper produced,
// and where the comprehensive paper produced it, the running number of the
// bank problem on that paper (0 on a chapter paper).
struct SolutionInput {
  std::any problem;
  int number = 0;
};

// A line of the explanation: every element is placed at the left cursor
// (plus the gap) and moves the cursor past itself. Texts share the top of the
// line; formulas sit on the text's baseline, matrices centred on the text.
// An element placed after another with less than 120 twips between joins it
// as the sheets' lines join their texts (a bracket, a coefficient, an
// operation: joinOf()).
class TextLine {
 public:
  TextLine(SolutionFrame* frame, double left, double top);
  // The next Label1(i) of the window.
  vb::Label* text(const QString& caption);
  // A label under its own name (an element name such as "Label3(1)" or a
  // single label such as "Label9").
  vb::Label* text(const QString& name, const QString& caption, double pointSize = 12);
  // A small index label (9 pt) after the cursor, `shift` twips below the
  // line's top (a subscript) or above it when negative (an exponent).
  vb::Label* script(const QString& name, const QString& caption, double shift);
  fx::FormulaView* formula(const QString& markup);
  fx::MatrixBox* matrix(const QStringList& cellNames, int rows, int cols, fx::BracketKind kind,
                        const QStringList& values);
  TextLine& gap(double tw);
  // The sign of a row reduction between two matrices of the line: the words
  // "初等行变换" (wordsName) over an arrow 1500 twips long with the head ">"
  // (arrowName), on the middle of the line's text, 120 twips clear of what
  // stands on either side.
  TextLine& reductionArrow(const QString& arrowName, const QString& wordsName);
  double cursor() const { return cursor_; }
  double top() const { return top_; }

 private:
  // Places `w`, just made at the cursor, after the element before it.
  void join(QWidget* w, bool script = false);
  SolutionFrame* f_;
  double cursor_;
  double top_;
  QWidget* last_ = nullptr;  // the element before
  bool lastScript_ = false;
  double gapped_ = 0;        // since it
};

class SolutionFrame : public vb::Form {
  Q_OBJECT
 public:
  // The chapter test the window belongs to, its name, caption as designed,
  // client size in twips, and the comprehensive bank problem this window also
  // explains (0: none).
  SolutionFrame(shell::TestId home, const QString& name, const QString& caption, double clientWidth,
                double clientHeight, int bankProblem = 0);

  shell::Source source() const { return source_; }
  // The input as the window's own type. Without one of that type the window
  // has failed (a programming error): what it gets instead is only there to
  // build nothing from.
  template <class T>
  const T& input() const {
    if (const T* in = std::any_cast<T>(&input_.problem)) return *in;
    wrongInput(typeid(T).name());
    static const T none{};
    return none;
  }
  // The window was not handed what it must be: it never shows.
  bool failed() const { return failed_; }
  bool comprehensive() const { return source_ == shell::Source::Comprehensive; }
  int bankProblem() const { return bankProblem_; }
  shell::TestId home() const { return home_; }
 // Applies the comprehensive caption "综合测试题第" n "题解答" (n: the
  // running number of the bank problem on the comprehensive paper, from the
  // input) when the window explains a bank problem. Windows call it first in
  // Form_Load.
  void Form_Load() override;

  // Widens and heightens the window to hold everything placed on it, with
  // `margin` to the right and below: the texts are fixed but their widths
  // depend on the font the machine has.
  void fitToContent(double margin = 360);

  // Where the controls go: the form, or Frame1 once scrolling() is on.
  QWidget* canvas() const { return canvas_; }
  // Controls made from now on stand (left, top) further right and down: a
  // page designed for one screen keeps its place on a larger one.
  void offsetCanvas(double left, double top);

  // An auto-sized text label at (left, top).
  vb::Label* text(const QString& name, const QString& caption, double left, double top, double pointSize = 12);
  // Label1(i) for the next free i, at (left, top).
  vb::Label* text(const QString& caption, double left, double top);
  TextLine line(double left, double top) { return TextLine(this, left, top); }
  // The next free index of the Label1 array (labels named by line()/text()).
  int nextIndex() const { return next_; }
  void setNextIndex(int i) { next_ = i; }

  // A fixed cell of a matrix drawn with lines: its text centred; a cell too
  // small for its text grows about its centre so that nothing is clipped.
  vb::Label* cell(const QString& name, const QString& caption, double left, double top, double width,
                  double height, double pointSize = 12);
  // A grid of such cells named base(first), base(first+1), ... row by row.
  std::vector<vb::Label*> cells(const QString& base, int first, int rows, int cols, const QStringList& values,
                                const std::vector<double>& lefts, const std::vector<double>& tops, double width,
                                double height, double pointSize = 12);
  // A vertical or horizontal rule: determinant bars (2 pixels by default),
  // the lines of a table (1 pixel).
  Line* vline(double x, double top, double bottom, int thicknessPx = 2);
  Line* hline(double y, double left, double right, int thicknessPx = 1);

  // The sign of a row reduction: the small words "初等行变换" (wordsName)
  // over an arrow whose head is the label arrowName (`head`, ">" or "＞"),
  // its shaft on `middle` (twips from the canvas top), from `left`; `length`
  // 0 makes it just longer than the words. Returns its right edge.
  double reductionArrow(const QString& arrowName, const QString& head, const QString& wordsName, double left,
                        double middle, double length = 0);

  // A formula at (left, top) in the window's text size (12 pt unless given).
  fx::FormulaView* formula(const QString& markup, double left, double top, double pointSize = 12);
  // A bracketed grid whose cells are labels with the given names (row by
  // row) and texts, at (left, top).
  fx::MatrixBox* matrix(const QStringList& cellNames, int rows, int cols, fx::BracketKind kind,
                        const QStringList& values, double left, double top, double pointSize = 12);

  // The content taller than the window: puts the content frame Frame1 (white,
  // contentWidth x contentHeight) at the top left and a vertical bar VScroll1
  // at the right edge; the bar moves the frame to Top 20 - value. Call before
  // placing controls. The range always lets the bottom of the frame come
  // into view, however tall the content grows (fitScroll()).
  void scrolling(double contentWidth, double contentHeight, int smallChange = 200, int largeChange = 1000);
  vb::Frame* contentFrame() const { return content_; }
  vb::VScrollBar* scrollBar() const { return bar_; }
  // Grows the frame to hold its lowest control and the bar's range to reach it.
  void fitScroll();

  // A failed window stays hidden.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* e) override;
  // Reports the programming error of a window opened without what it needs
  // (`what`), and fails the window.
  void missingInput(const QString& what) const;

 private:
  friend class TextLine;
  friend vb::Form* openSolution(const QString&, SolutionInput, shell::Source, QWidget*);
  void wrongInput(const char* type) const;
  shell::TestId home_;
  shell::Source source_ = shell::Source::Chapter;
  SolutionInput input_;
  int bankProblem_;
  QWidget* canvas_;
  vb::Frame* content_ = nullptr;
  vb::VScrollBar* bar_ = nullptr;
  int next_ = 0;
  mutable bool failed_ = false;
};

// Opens a solution window with the input the paper of `source` produced for
// it: a window loaded for the other source is unloaded and built again; then
// it is shown modeless, a window built now as a secondary window of the
// button `opener` (vb::setOpener). Returns the window; nullptr for an unknown
// name or a window that failed on its input (unloaded again).
vb::Form* openSolution(const QString& formName, SolutionInput input, shell::Source source = shell::Source::Chapter,
                       QWidget* opener = nullptr);

// The answer library's number texts as window texts: "7", "-3" (plain) and
// " 7", "-3" (blank-led).
QString plainNumber(long long n);
QString blankLedNumber(long long n);

}  // namespace shell
