/*
 * Collects the problems of a test sheet as blocks of lines of widgets, then measures and places
 * them. The making calls append at current_ under the widget parent_, so their order is the
 * reading order; layout() sets positions afterwards. A block given to later() keeps its content as
 * a function, which build() runs with those two members pointed at the block. fill() writes
 * captions by name through labels_ and keeps those without a label while blocks wait, so a late
 * block gets its texts too. `moved` in a build result tells that the blocks below no longer stand
 * right.
 */
#include "shell/sheet.h"

#include <QFontInfo>
#include <algorithm>

#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/msgbox.h"
#include "shell/solutionframe.h"
#include "shell/testframe.h"
#include "platform/twips.h"

namespace shell {

Sheet::Sheet(TestFrame* frame, QWidget* sheet, const SheetStyle& style)
    : frame_(frame),
      sheet_(sheet),
      style_(style),
      text_(vb::songti(style.textPt)),
      sub_(vb::songti(style.subPt)),
      head_(vb::songti(style.textPt, true)),
      parent_(sheet) {
  sheet_->setFont(text_);
}

// Opens a block and makes it the target of the calls that follow; without a frame its widgets
// become children of the sheet itself. It starts with one line, which current() and placeLines()
// rely on.
void Sheet::block(double before, vb::Frame* frame) {
  blocks_.push_back({frame, before, {}, nullptr, nullptr, false, false, false, false});
  current_ = blocks_.size() - 1;
  parent_ = frame ? static_cast<QWidget*>(frame) : sheet_;
  line(style_.problemLeft);
}

// Opens a first problem on an empty sheet. The reference is into a vector and holds until a line
// or block is added.
Sheet::Line& Sheet::current() {
  if (blocks_.empty()) problem(0);
  return blocks_[current_].lines.back();
}

// A negative indent means the style's. On an empty sheet problem() already brings a first line, so
// that one is indented; a second would leave an empty line at the top.
void Sheet::line(double indent) {
  const double left = indent < 0 ? style_.indent : indent;
  if (blocks_.empty()) {
    problem(0);
    blocks_.back().lines.back().indent = left;
    return;
  }
  blocks_[current_].lines.push_back({left, {}, {}});
}

vb::Label* Sheet::heading(const QString& name, const QString& caption, double before, const QString& frameName) {
  if (frameName.isEmpty())
    problem(before);
  else
    problem(frameName, before);
  current().indent = style_.headLeft;
  auto* l = new HeadingLabel(caption, parent_);
  l->setObjectName(name);
  l->setFont(head_);
  vb::autoSize(l);
  frame_->focusOnClick(l);
  put(l);
  return l;
}

void Sheet::problem(double before) { block(before, nullptr); }

// Opens the block now, so it keeps its place among the others, and stores its content. Waiting
// until shown needs a named frame, because that frame is what is hidden; an unnamed problem
// returns nullptr.
vb::Frame* Sheet::later(const QString& frameName, double before, Build build, Draw draw, Wait wait) {
  Q_ASSERT(!frameName.isEmpty() || wait == Wait::UntilPaper);
  vb::Frame* f = nullptr;
  if (frameName.isEmpty())
    problem(before);
  else
    f = problem(frameName, before);
  Block& b = blocks_.back();
  b.later = true;
  b.draw = std::move(draw);
  b.untilShown = wait == Wait::UntilShown;
  if (b.untilShown) f->hide();
  b.build = std::move(build);
  // Counts the blocks still to be built: at 0, fill() stops keeping captions and buildWhere()
  // stops looking.
  ++waiting_;
  return f;
}

bool Sheet::built(const QString& frameName) const {
  for (const Block& b : blocks_)
    if (b.frame && b.frame->objectName() == frameName) return !b.build;
  return false;
}

// Draws the late blocks already built; one built after this is drawn by build(), which looks at
// paperShown_.
void Sheet::paperShown() {
  paperShown_ = true;
  for (const Block& b : blocks_)
    if (b.later && !b.build && b.draw) b.draw();
}

Sheet::Built Sheet::build(size_t i) {
  Built out;
  if (!blocks_[i].build) return out;
  out.problems = 1;
  const Build make = std::move(blocks_[i].build);
  // A moved-from std::function may still hold something, so it is cleared by hand; an empty
  // `build` is what marks a block as built.
  blocks_[i].build = nullptr;
  --waiting_;
  // The content is made with the same calls as the rest of the sheet, which write to current_ and
  // parent_, so both are put back afterwards.
  const size_t keptCurrent = current_;
  QWidget* const keptParent = parent_;
  const size_t blocksBefore = blocks_.size(), boxesBefore = boxOrder_.size();
  // A problem straight on the sheet puts its pieces among the sheet's own.
  QWidget* const home = blocks_[i].frame ? static_cast<QWidget*>(blocks_[i].frame) : sheet_;
  // Qt appends new children at the end of the list, so those from this count on are the ones
  // make() added.
  const qsizetype piecesBefore = home->children().size();
  current_ = i;
  parent_ = home;
  make(*this);
  Q_ASSERT(blocks_.size() == blocksBefore);
  Q_UNUSED(blocksBefore);
  current_ = keptCurrent;
  parent_ = keptParent;
  Block& b = blocks_[i];
  std::vector<QWidget*> pieces;
  const QObjectList& children = home->children();
  for (qsizetype k = piecesBefore; k < children.size(); ++k)
    if (auto* w = qobject_cast<QWidget*>(children[k])) pieces.push_back(w);
  // Also matches labels deeper down, such as the cells of a grid.
  const auto mine = [&pieces](const QWidget* w) {
    return std::any_of(pieces.begin(), pieces.end(), [w](QWidget* p) { return p == w || p->isAncestorOf(w); });
  };
  // The captions its labels would hold had they been there all along.
  for (const auto& [name, caption] : captions_.labels())
    if (QLabel* l = labels_.value(QString::fromStdString(name)); l && mine(l))
      l->setText(QString::fromStdString(caption));
  if (paperShown_) {
    // Its boxes as the paper left every other, empty, and what the paper
    // shows in it.
    for (size_t k = boxesBefore; k < boxOrder_.size(); ++k) boxOrder_[k]->clear();
    // Comes after the clearing, which would otherwise empty a box that the drawing fills.
    if (b.draw) b.draw();
  }
  // Pieces made inside a shown frame show as its own did, unless hidden.
  if (home->isVisible())
    for (QWidget* w : pieces)
      if (!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden())) w->show();
  // Placed as layout() would have placed it: its frame where it stands, if
  // shown, and its lines if the frame ever was. One straight on the sheet
  // moves every block under it.
  if (!b.frame) {
    // If layout() has passed this block, it gave it no height then, so what stands below is now
    // too high.
    out.moved = b.placed;
  } else if (b.placed && !b.frame->isHidden()) {
    // The frame keeps its top; a changed height, such as one grown from 0, means the blocks below
    // must move.
    const int height = b.frame->height();
    place(b, left(), b.frame->y());
    out.moved = b.frame->height() != height;
  } else if (b.placed) {
    // The frame is hidden now, so its lines are set inside it and its own size is left to the next
    // layout().
    placeLines(b, 0, twips::toPx(style_.framePad));
  }
  return out;
}

// Builds the waiting blocks that `wanted` accepts and joins the results, so that one new layout
// can serve them all.
Sheet::Built Sheet::buildWhere(const std::function<bool(const Block&)>& wanted) {
  Built out;
  for (size_t i = 0; i < blocks_.size() && waiting_ > 0; ++i) {
    if (!blocks_[i].build || !wanted(blocks_[i])) continue;
    const Built one = build(i);
    out.problems += one.problems;
    out.moved = out.moved || one.moved;
  }
  return out;
}

Sheet::Built Sheet::buildShown() {
  return buildWhere([](const Block& b) { return !b.frame || !b.frame->isHidden(); });
}

// `shown` is set by layout() and stays set, so a frame shown once and hidden again still counts.
Sheet::Built Sheet::buildSeen() {
  return buildWhere([](const Block& b) { return !b.untilShown || b.shown; });
}

Sheet::Built Sheet::buildAll() {
  return buildWhere([](const Block&) { return true; });
}

vb::Frame* Sheet::problem(const QString& frameName, double before) {
  vb::Frame* f = vb::makeFrame(sheet_, frameName, 0, 0, style_.content, 1000);
  f->setFrameShape(QFrame::NoFrame);
  frame_->focusOnClick(f);
  block(before, f);
  return f;
}

void Sheet::put(QWidget* w, Align align, int gapPx, double at) {
  Line& l = current();
  // How a label shows a leading sign depends on what stands before it:
  // decided once, as the sheet is built, so that the look stored of what a
  // paper writes into it is the look it shows.
  if (!l.pieces.empty() && SheetLine::mayJoin(align, gapPx, QFontInfo(text_).pixelSize())) {
    const Piece& prev = l.pieces.back();
    showSignAfter(prev.w, prev.align == Align::Sub || prev.align == Align::Super, w);
  }
  l.pieces.push_back({w, align, gapPx, at});
}

// Takes no room of its own: placeLines() gives it the geometry of the line's first piece, so one
// must be put on the line too.
void Sheet::stack(QWidget* w) { current().stacked.push_back(w); }

void Sheet::focusOnClick(QWidget* w) { frame_->focusOnClick(w); }

// `last` is the highest number, not the count: 3 makes four pictures. The first holds the place in
// the line and the others share it; all stay hidden until showPicture().
std::vector<QWidget*> Sheet::stackPictures(const QString& base, int last, double width, double height,
                                           const std::function<QWidget*(int, QWidget*)>& make, double at) {
  line();
  std::vector<QWidget*> out;
  for (int k = 0; k <= last; ++k) {
    QWidget* p = make(k, parent_);
    p->setObjectName(vb::arrayName(base, k));
    p->setFont(text_);
    twips::resize(p, width, height);
    p->hide();
    focusOnClick(p);
    if (k == 0)
      put(p, Align::Baseline, kAuto, at);
    else
      stack(p);
    out.push_back(p);
  }
  stacks_.insert(base, out);
  return out;
}

// A `k` outside the stack, such as -1, hides all its pictures.
void Sheet::showPicture(const QString& base, int k) {
  const std::vector<QWidget*>& stack = stacks_[base];
  for (size_t i = 0; i < stack.size(); ++i) stack[i]->setVisible(static_cast<int>(i) == k);
}

// Not entered in labels_, so fill() leaves this caption alone; param() makes the labels it can
// write.
MathLabel* Sheet::text(const QString& caption, const QString& name, int gapPx) {
  MathLabel* l = makeMath(parent_, name, caption, text_);
  put(l, Align::Baseline, gapPx);
  return l;
}

MathLabel* Sheet::param(const QString& name, Align align, int gapPx) {
  MathLabel* l = makeMath(parent_, name, QString(), align == Align::Sub || align == Align::Super ? sub_ : text_);
  // Generators write numbers blank-led; the line spaces them instead.
  l->setTrimmedDisplay(true);
  labels_.insert(name, l);
  put(l, align, gapPx);
  return l;
}

MathLabel* Sheet::sub(const QString& caption) {
  MathLabel* l = makeMath(parent_, QString(), caption, sub_);
  put(l, Align::Sub);
  return l;
}

MathLabel* Sheet::sup(const QString& caption, const QString& name, int gapPx) {
  MathLabel* l = makeMath(parent_, name, caption, sub_);
  if (!name.isEmpty()) labels_.insert(name, l);
  frame_->focusOnClick(l);
  put(l, Align::Super, gapPx);
  return l;
}

fx::FormulaView* Sheet::formula(const QString& markup, const QString& name, int gapPx) {
  auto* f = new fx::FormulaView(markup, parent_);
  if (!name.isEmpty()) f->setObjectName(name);
  f->setFont(text_);
  put(f, Align::Baseline, gapPx);
  return f;
}

fx::MatrixBox* Sheet::grid(const QString& name, int rows, int cols, bool bars, const QStringList& cellNames) {
  return grid(name, rows, cols, bars ? fx::BracketKind::Bars : fx::BracketKind::Brace, cellNames);
}

fx::MatrixBox* Sheet::boxGrid(const QString& name, int rows, int cols, fx::BracketKind kind,
                              const QStringList& boxNames, double boxWidth) {
  auto* g = new fx::MatrixBox(rows, cols, kind, fx::MatrixBox::NoCells::Tag, parent_);
  if (!name.isEmpty()) g->setObjectName(name);
  g->setFont(text_);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Names run row by row: in 3 columns, row 1 and column 2 take name 5. A short list or an
      // empty name leaves the cell without a box.
      const int k = r * cols + c;
      if (k >= boxNames.size() || boxNames[k].isEmpty()) continue;
      vb::TextBox* t = makeBox(g, boxNames[k], boxWidth);
      // A grid cell sizes its widget to its hint; the box keeps its width.
      t->setFixedSize(twips::toPx(boxWidth), twips::toPx(style_.boxHeight));
      g->setCellWidget(r, c, t);
    }
  put(g, Align::Centre);
  return g;
}

fx::MatrixBox* Sheet::grid(const QString& name, int rows, int cols, fx::BracketKind kind,
                           const QStringList& cellNames) {
  fx::MatrixBox* g = makeGrid(parent_, name, rows, cols, kind, cellNames, text_);
  for (const QString& c : cellNames) {
    // An unnamed cell is a spacer: nothing fills it.
    if (c.isEmpty()) continue;
    auto* l = g->findChild<MathLabel*>(c);
    if (!l) continue;
    l->setTrimmedDisplay(true);
    labels_.insert(c, l);
  }
  put(g, Align::Centre);
  return g;
}

vb::TextBox* Sheet::answer(const QString& name, double width, double at) {
  vb::TextBox* t = makeBox(parent_, name, width);
  put(t, Align::Centre, kAuto, at);
  return t;
}

vb::TextBox* Sheet::makeBox(QWidget* parent, const QString& name, double width) {
  vb::TextBox* t = vb::makeTextBox(parent, name, 0, 0, width, style_.boxHeight);
  t->setFont(text_);
  boxes_.insert(name, t);
  // Kept in order of making: build() takes the boxes from a remembered count on as the new ones,
  // so additions must go at the end.
  boxOrder_.push_back(t);
  // Typing goes where the student sees it, also into a box that kept the
  // focus while the sheet was scrolled away from it.
  TestFrame* window = frame_;
  QObject::connect(t, &vb::TextBox::aboutToEdit, t, [window, t] { window->bringIntoView(t); });
  return t;
}

vb::CommandButton* Sheet::solution(const QString& name, const QString& window) {
  auto* b = new vb::CommandButton(QStringLiteral("解　答"), parent_);
  b->setObjectName(name);
  twips::place(b, 0, 0, style_.buttonWidth, style_.boxHeight);
  // The paper of this test window is the source, also for a window last
  // built for the other one.
  const shell::Source source = frame_->config().test == shell::TestId::Comprehensive ? shell::Source::Comprehensive
                                                                                 : shell::Source::Chapter;
  TestFrame* opener = frame_;
  // solutionInput() is called at the click, not now, so it can answer for the paper the window has
  // by then.
  QObject::connect(b, &QPushButton::clicked, b,
                   [opener, window, source, b] { openSolution(window, opener->solutionInput(window), source, b); });
  // buttons_ and windows_ grow together: the same index gives a button and its window.
  buttons_.push_back(b);
  windows_ << window;
  put(b, Align::Centre, kAuto, style_.buttonLeft);
  return b;
}

namespace {
// A digit or a comma, also in the full-width forms of an input method.
bool stepListCharacter(QChar ch) {
  // A character that stays outside ASCII takes two or more bytes in UTF-8, so the size check
  // refuses it.
  const std::string c = ans::normalise(QString(ch).toStdString());
  return c.size() == 1 && ((c[0] >= '0' && c[0] <= '9') || c[0] == ',');
}

void illegalCharacter(QWidget* window) {
  msg::msgBox(QStringLiteral("你输入了非法字符，请更正！！"), msg::Buttons::OK, msg::Icon::None, QString(), window);
}
}  // namespace

// Typed and inserted characters are checked one by one; the numbers are checked against `steps`
// after each change of the text, also one made by code.
void Sheet::watchStepList(vb::TextBox* box, int steps, EnterKey enter) {
  QWidget* window = frame_;
  const bool enterAllowed = enter == EnterKey::Allowed;
  QObject::connect(box, &vb::TextBox::KeyPress, window, [window, enterAllowed](int keyAscii) {
    const bool legal = keyAscii == 8 || (keyAscii == 13 && enterAllowed) || stepListCharacter(QChar(keyAscii));
    if (!legal) illegalCharacter(window);
  });
  // Pasted text passes the same check, all of it at once.
  box->setInsertCheck([window](const QString& inserted) {
    for (QChar c : inserted)
      if (!stepListCharacter(c)) {
        // The first bad character ends the check, so a long paste brings one message.
        illegalCharacter(window);
        return false;
      }
    return true;
  });
  QObject::connect(box, &QLineEdit::textChanged, window, [window, steps](const QString& text) {
    if (ans::stepRangeWarning(text.toStdString(), steps))
      msg::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"), msg::Buttons::OK, msg::Icon::None, QString(), window);
  });
}

vb::Label* Sheet::hidden(const QString& name, const QString& caption) {
  // Never shown, so never measured: a key holder costs no font work.
  vb::Label* l = vb::makeLabel(parent_, name, caption, 0, 0, 15, 15);
  l->hide();
  // Not put on a line, so it takes no room, yet fill() can reach it by name.
  labels_.insert(name, l);
  return l;
}

// A caption without a label is kept while blocks wait, because build() may make its label later;
// once all are built it is dropped.
void Sheet::fill(const ans::Captions& captions) {
  for (const auto& [name, caption] : captions.labels()) {
    if (QLabel* l = labels_.value(QString::fromStdString(name)))
      l->setText(QString::fromStdString(caption));
    else if (waiting_ > 0)
      captions_.setCaption(name, caption);
  }
}

vb::Frame* Sheet::frame(const QString& name) const {
  for (const Block& b : blocks_)
    if (b.frame && b.frame->objectName() == name) return b.frame;
  return nullptr;
}

// The named blocks change places among themselves and the others stay: A, B, C, D with the names
// D, A becomes D, B, C, A. Positions on the screen follow at the next layout().
void Sheet::reorder(const QStringList& frames) {
  std::vector<size_t> places;
  std::vector<Block> moved;
  for (const QString& name : frames)
    for (size_t i = 0; i < blocks_.size(); ++i)
      if (blocks_[i].frame && blocks_[i].frame->objectName() == name) {
        places.push_back(i);
        moved.push_back(blocks_[i]);
      }
  std::sort(places.begin(), places.end());
  for (size_t k = 0; k < places.size(); ++k) blocks_[places[k]] = moved[k];
}

// Centres the content: 800 pixels in a sheet of 1000 start at 100. A sheet narrower than its
// content starts at 0, which keeps the left edge in view.
int Sheet::left() const { return std::max(0, (sheet_->width() - twips::toPx(style_.content)) / 2); }

// Sets the lines from `top` down and returns the bottom of the last one; the gap added after it is
// taken back at the end. `ox` shifts indents and fixed positions and is 0 inside a frame.
int Sheet::placeLines(Block& b, int ox, int top) {
  const int lineGap = twips::toPx(style_.lineGap);
  for (Line& l : b.lines) {
    SheetLine line(ox + twips::toPx(l.indent), text_);
    for (const Piece& p : l.pieces) line.add(p.w, p.align, p.gap, p.at < 0 ? -1 : ox + twips::toPx(p.at));
    top = line.place(top) + lineGap;
    for (QWidget* w : l.stacked) w->setGeometry(l.pieces.front().w->geometry());
  }
  return top - lineGap;
}

int Sheet::place(Block& b, int x0, int y) {
  b.placed = true;
  // A problem still to be built waits under the cover and takes no room.
  if (!b.frame) return b.build ? y : placeLines(b, x0, y);
  // The lines start one pad down in the frame and another pad closes it: with a pad of 100, lines
  // ending at 2000 give 2100. A waiting block gets height 0.
  const double height =
      b.build ? 0 : twips::fromPx(placeLines(b, 0, twips::toPx(style_.framePad))) + style_.framePad;
  twips::place(b.frame, twips::fromPx(x0), twips::fromPx(y), style_.content, height);
  return y + twips::toPx(height);
}

// Returns the bottom of the last block in pixels. Hidden frames are left out together with their
// distance, so the blocks below close up.
int Sheet::layout() {
  const int x0 = left();
  int y = twips::toPx(style_.top);
  bool first = true;
  for (Block& b : blocks_) {
    if (b.frame && b.frame->isHidden()) continue;
    b.shown = true;
    if (!first) y += twips::toPx(b.before);
    first = false;
    y = place(b, x0, y);
  }
  return y;
}

}  // namespace shell
