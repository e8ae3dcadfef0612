#pragma once
// Sheet: builds a test window's question sheet and lays it out.
//
// A chapter describes its sheet in reading order, section by section, and the
// sheet places every piece the way a typeset paper is set: blocks (a section
// heading, a problem) stacked down the page, each block a few lines, each
// line pieces from left to right on a common baseline (SheetLine). A block can
// sit in a named frame (a problem frame that the test window shows, hides or
// clicks); a frame that is hidden takes no room, so a paper that shows only
// some problems closes up.
//
//   shell::Sheet& s = sheet();
//   s.heading("Label14", "一、判断题（…）", 0);
//   s.problem(kAfterHeading);                 // straight on the sheet
//   s.text("1.  排列");
//   s.param("Label16");                      // filled from the paper
//   s.text("是偶排列");
//   s.answer("Text6", 615);
//   s.solution("Command5", "Form1");          // "解　答", opens Form1
//   s.later("Frame4", kProblemGap, [](shell::Sheet& s) {   // built when needed
//     s.text("10.  行列式");
//     ...
//     s.hidden("Lab10Jd");                    // a hidden key label
//   });
//   s.later("FrameCh1T18", kProblemGap, problem18,
//           [this] { sheet().showPicture("PictureJHT", paper_->picture); });
//
// Parameter labels, grid cells and hidden labels are kept by name, so a paper's
// captions go onto the sheet with fill(), also into problems built later.
// Sizes are twips.
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "answers/answer.h"
#include "platform/controls.h"
#include "shell/sheetwidgets.h"
#include "platform/formula/formula_fwd.h"


namespace shell {

class TestFrame;

// Measures of a sheet, in twips; the defaults are those of chapter 1.
struct SheetStyle {
  double content = 14400;      // width of the text column, centred on wide screens
  double top = 480;            // first block, from the sheet's top
  double headLeft = 240;       // section headings
  double problemLeft = 480;    // first line of a problem
  double indent = 840;         // its continuation lines
  double buttonLeft = 12840;   // the column of the solution buttons
  double buttonWidth = 1095;
  double boxHeight = 495;      // answer boxes and buttons
  double lineGap = 150;        // between the lines of one block
  double framePad = 60;        // inside a block's frame, above and below
  double textPt = 12;          // statement text, headings bold
  double subPt = 9;            // subscripts
};

// The usual spacing of a question sheet, in twips: between problems, before
// a section heading and after it.
inline constexpr double kProblemGap = 360;
inline constexpr double kSectionGap = 540;
inline constexpr double kAfterHeading = 240;

class Sheet {
 public:
  using Align = SheetLine::Align;
  static constexpr int kAuto = SheetLine::kAuto;

  // Builds into `frame`'s sheet; solution buttons open windows for `frame`'s
  // paper and clicks on headings and frames hand the focus to its scroll bar.
  Sheet(TestFrame* frame, QWidget* sheet, const SheetStyle& style = {});

  const SheetStyle& style() const { return style_; }
  // The test window the sheet belongs to (a proof button opens its window
  // for it).
  TestFrame& testWindow() const { return *frame_; }
  QWidget* sheetWidget() const { return sheet_; }
  const QFont& textFont() const { return text_; }

  // --- blocks, in reading order; `before` is the space above the block.
  // A section heading, bold, at the heading indent; with `frameName` inside a
  // frame of that name (the frame then holds only the heading).
  vb::Label* heading(const QString& name, const QString& caption, double before,
                     const QString& frameName = QString());
  // A problem straight on the sheet, or in its own frame.
  void problem(double before);
  vb::Frame* problem(const QString& frameName, double before);
  // --- problems built when they are first needed
  // A problem in its own frame (or, without a frame name, straight on the
  // sheet), `before` twips under the last block: `build`
  // puts its pieces on the frame's first line and on when the student first
  // needs it (the first paper shows it, or something asks for it by name),
  // and `draw` writes into them what a paper shows besides its captions (the
  // picture chosen, a figure): once for every paper after the problem is
  // built, and as it is built on a paper. Under the cover, before the first
  // paper, the frame waits empty and takes no height. A problem hidden until
  // a paper draws it (Wait::UntilShown) waits until a paper first shows it;
  // only a problem in a frame can be hidden.
  enum class Wait { UntilPaper, UntilShown };
  using Build = std::function<void(Sheet& s)>;
  using Draw = std::function<void()>;
  vb::Frame* later(const QString& frameName, double before, Build build, Draw draw = {},
                   Wait wait = Wait::UntilPaper);
  // Whether a problem made with later() still waits to be built; whether
  // the problem in the frame of that name is built (one not made with
  // later() is).
  bool waiting() const { return waiting_ > 0; }
  bool built(const QString& frameName) const;
  // A paper is on the sheet, its captions filled and the window's own state
  // drawn: the problems built run their draws. Those built from now on are
  // drawn as they are built, their boxes empty as the paper left the others.
  void paperShown();
  // Builds the waiting problems whose frames are not hidden. A problem
  // built after the sheet was laid out is placed in its frame.
  struct Built {
    int problems = 0;    // how many were built
    bool moved = false;  // the blocks under one stand elsewhere now
  };
  Built buildShown();
  // All but those waiting for a paper to show them that none has shown yet.
  Built buildSeen();
  Built buildAll();
  // A new line in the current block (continuation lines use style().indent).
  void line(double indent = -1);

  // --- pieces of the current line
  // Fixed words; `gapPx` runs them on from the piece before.
  MathLabel* text(const QString& caption, const QString& name = QString(), int gapPx = kAuto);
  // A parameter label, empty until fill() writes it; kept by name.
  MathLabel* param(const QString& name, Align align = Align::Baseline, int gapPx = kAuto);
  MathLabel* sub(const QString& caption);
  // A superscript in the small size ("T", "-1", "2"), raised above the line's
  // baseline; with a name it is kept like a parameter, so fill() writes it.
  MathLabel* sup(const QString& caption, const QString& name = QString(), int gapPx = kAuto);
  fx::FormulaView* formula(const QString& markup, const QString& name = QString(), int gapPx = kAuto);
  // A determinant (bars) or a system (brace) whose cells are parameter labels.
  fx::MatrixBox* grid(const QString& name, int rows, int cols, bool bars, const QStringList& cellNames);
  // The same with any bracket: Round or Square for a matrix.
  fx::MatrixBox* grid(const QString& name, int rows, int cols, fx::BracketKind kind, const QStringList& cellNames);
  // A matrix of answer boxes between brackets, named row by row; they join
  // the Enter order row by row. Names may be empty for a cell left blank.
  fx::MatrixBox* boxGrid(const QString& name, int rows, int cols, fx::BracketKind kind,
                         const QStringList& boxNames, double boxWidth);
  vb::TextBox* answer(const QString& name, double width, double at = -1);
  // "解　答" in the solution column; opens `window` for this test's paper.
  vb::CommandButton* solution(const QString& name, const QString& window);
  // Any other widget (a picture, a text laid out its own way), on the line.
  void put(QWidget* w, Align align = Align::Baseline, int gapPx = kAuto, double at = -1);
  // A widget laid exactly over the line's first piece (alternative pictures).
  void stack(QWidget* w);
  // Alternative pictures at one place, on a line of their own, hidden until
  // a paper shows one of them: make(k, parent) builds picture k = 0..last,
  // named base(k), in the sheet's text font, width x height twips. The first
  // stands at `at` (-1: where the line goes on), the others exactly over it.
  std::vector<QWidget*> stackPictures(const QString& base, int last, double width, double height,
                                      const std::function<QWidget*(int k, QWidget* parent)>& make, double at = -1);
  // Shows picture k of the pictures stacked under `base` and hides the others.
  void showPicture(const QString& base, int k);
  // A click on `w` (a picture, a label) hands the focus to the scroll bar,
  // so that the wheel scrolls the sheet.
  void focusOnClick(QWidget* w);
  // The typing checks of a box for a proof's step list (steps 1..steps): a
  // typed character other than a digit, ",", Backspace or (where the box
  // passes the focus on with it) Enter, and a list whose items leave the
  // range once a "," closes them, each show their message and the text
  // stays as typed; pasted text with such a character shows the first
  // message and is refused. Editing keys and shortcuts are not characters.
  enum class EnterKey { Allowed, Warns };
  void watchStepList(vb::TextBox* box, int steps, EnterKey enter = EnterKey::Allowed);
  // A hidden label holding a key; kept by name.
  vb::Label* hidden(const QString& name, const QString& caption = QString());

  // Where the current block's controls go: its frame, or the sheet.
  QWidget* parent() const { return parent_; }

  // --- after building
  QLabel* label(const QString& name) const { return labels_.value(name); }
  vb::TextBox* box(const QString& name) const { return boxes_.value(name); }
  // The piece of that name the sheet holds, or nullptr (a problem's draw
  // finds what its builder made).
  template <class W = QWidget>
  W* find(const QString& name) const {
    return sheet_->findChild<W*>(name);
  }
  // The frame of that name that problem() or heading() made, or nullptr.
  vb::Frame* frame(const QString& name) const;
  // Answer boxes in the order they were placed (the Enter order of a sheet).
  const std::vector<vb::TextBox*>& boxes() const { return boxOrder_; }
  const std::vector<vb::CommandButton*>& solutionButtons() const { return buttons_; }
  // The windows the solution buttons open, in button order.
  const QStringList& solutionWindows() const { return windows_; }
  // Writes every caption of a paper into the label of that name; a problem
  // built later takes its captions as it is built.
  void fill(const ans::Captions& captions);
  // Lays the blocks whose frames appear in `frames` out in that order, in the
  // places those blocks take among the others (a drawn paper's order).
  void reorder(const QStringList& frames);

  // Places every block; a hidden frame takes no room. Returns the bottom.
  int layout();

 private:
  struct Piece {
    QWidget* w;
    Align align;
    int gap;    // px, kAuto: from the neighbours
    double at;  // twips from the block's left, -1: none
  };
  struct Line {
    double indent;
    std::vector<Piece> pieces;
    std::vector<QWidget*> stacked;
  };
  struct Block {
    vb::Frame* frame;  // nullptr: straight on the sheet
    double before;
    std::vector<Line> lines;
    Build build;             // set while the problem waits
    Draw draw;               // what a paper writes into it, once built
    bool later = false;      // made with later()
    bool untilShown = false; // waits for a paper to show it
    bool shown = false;      // a layout has shown its frame
    bool placed = false;     // layout() has placed it
  };
  void block(double before, vb::Frame* frame);
  // An answer box of the sheet, kept by name and in the Enter order.
  vb::TextBox* makeBox(QWidget* parent, const QString& name, double width);
  Line& current();
  Built build(size_t i);
  // Builds the waiting blocks `wanted` picks, in sheet order.
  Built buildWhere(const std::function<bool(const Block&)>& wanted);
  int left() const;
  // Places b's lines from `top` down, `ox` from the left; the bottom of its
  // last line.
  int placeLines(Block& b, int ox, int top);
  // Places block b at row y; the row under it.
  int place(Block& b, int x0, int y);

  TestFrame* frame_;
  QWidget* sheet_;
  SheetStyle style_;
  QFont text_, sub_, head_;
  QWidget* parent_;
  std::vector<Block> blocks_;
  size_t current_ = 0;  // the block that pieces go into
  QHash<QString, QLabel*> labels_;
  QHash<QString, vb::TextBox*> boxes_;
  std::vector<vb::TextBox*> boxOrder_;
  std::vector<vb::CommandButton*> buttons_;
  QStringList windows_;
  QHash<QString, std::vector<QWidget*>> stacks_;
  int waiting_ = 0;
  bool paperShown_ = false;
  ans::Captions captions_;  // the last paper's, for problems built later
};

}  // namespace shell
