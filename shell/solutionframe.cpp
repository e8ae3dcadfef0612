/*
 * Builds worked-solution windows from an input set on the form while it loads, and places their
 * texts, formulas, matrices and arrows by measured size. openSolution() is the way in: it keeps or
 * replaces a loaded window, hands over source and input, and discards a window that failed. A
 * derived Form_Load then places its controls on canvas_, directly or through a TextLine, which
 * borrows the frame's factories and its running label index. Measuring comes before placing
 * throughout, since sizes depend on the fonts present. scrolling() and offsetCanvas() redirect
 * canvas_, so they affect only controls made after them.
 */
#include "shell/solutionframe.h"

#include <QFontMetrics>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "answers/answer.h"
#include "platform/fault.h"
#include "platform/formula/formula_view.h"
#include "shell/line.h"
#include "shell/sheetwidgets.h"
#include "platform/formula/matrix_box.h"
#include "platform/placement.h"
#include "platform/twips.h"

namespace shell {
namespace {

QFont textFont(double pointSize) { return vb::songti(pointSize, true); }

// Distance from a text label's top to its baseline.
double labelBaseline(const QLabel* l) { return twips::fromPx(QFontMetrics(l->font()).ascent()); }

}  // namespace

QString plainNumber(long long n) { return QString::fromStdString(ans::plain(n)); }
QString blankLedNumber(long long n) { return QString::fromStdString(ans::blankLed(n)); }

// ------------------------------------------------------------------ TextLine

TextLine::TextLine(SolutionFrame* frame, double left, double top) : f_(frame), cursor_(left), top_(top) {}

vb::Label* TextLine::text(const QString& caption) {
  return text(vb::arrayName(QStringLiteral("Label1"), f_->next_++), caption);
}

// Expects w to stand at cursor_ with its final size, because both its width and its fit to the
// element before are measured here.
void TextLine::join(QWidget* w, bool script) {
  // Less than 120 twips is spacing, which a join decides; more is layout.
  if (last_ && !script && gapped_ < 120) {
    const Join j = shell::join(last_, lastScript_, w);
    const int g = joinGap(last_, w, j);
    // A join drops the small gap and measures again from the right edge of the element before.
    // With that one at 360, 480 wide, and gap(60), the cursor is at 900; a join of 2 pixels at 15
    // twips each moves w back to 870. Between words the gap stays as given.
    if (j != Join::Words) {
      cursor_ = twips::left(last_) + twips::width(last_) + twips::fromPx(g);
      twips::setLeft(w, cursor_);
    }
  }
  cursor_ += twips::width(w);
  last_ = w;
  lastScript_ = script;
  gapped_ = 0;
}

vb::Label* TextLine::text(const QString& name, const QString& caption, double pointSize) {
  vb::Label* l = f_->text(name, caption, cursor_, top_, pointSize);
  // A larger size than the line's text sits on the same baseline.
  if (pointSize != 12) twips::setTop(l, top_ + twips::fromPx(QFontMetrics(textFont(12)).ascent()) - labelBaseline(l));
  join(l);
  return l;
}

vb::Label* TextLine::script(const QString& name, const QString& caption, double shift) {
  vb::Label* l = f_->text(name, caption, cursor_, top_, 9);
  // With shift 0 the small label shares the baseline of the 12 point text; shift moves it down
  // from there, or up when negative.
  twips::setTop(l, top_ + twips::fromPx(QFontMetrics(textFont(12)).ascent()) - labelBaseline(l) + shift);
  // As a script it stays exactly at the cursor; only the element after it is joined, knowing that
  // it follows a script.
  join(l, true);
  return l;
}

fx::FormulaView* TextLine::formula(const QString& markup) {
  fx::FormulaView* v = f_->formula(markup, cursor_, top_);
  const double base = twips::fromPx(QFontMetrics(textFont(12)).ascent());
  // The top is found backwards from the baseline, which the view gives in pixels for its font, so
  // the font must be set before this.
  twips::setTop(v, top_ + base - twips::fromPx(static_cast<int>(std::lround(v->baseline()))));
  join(v);
  return v;
}

fx::MatrixBox* TextLine::matrix(const QStringList& cellNames, int rows, int cols, fx::BracketKind kind,
                                const QStringList& values) {
  fx::MatrixBox* m = f_->matrix(cellNames, rows, cols, kind, values, cursor_, top_);
  const double mid = twips::fromPx(QFontMetrics(textFont(12)).height()) / 2;
  twips::setTop(m, top_ + mid - twips::height(m) / 2);
  join(m);
  return m;
}

// Gaps add up until the next element: two of 60 make 120, which counts as layout and prevents a
// join.
TextLine& TextLine::gap(double tw) {
  cursor_ += tw;
  gapped_ += tw;
  return *this;
}

TextLine& TextLine::reductionArrow(const QString& arrowName, const QString& wordsName) {
  const double middle = top_ + twips::fromPx(QFontMetrics(vb::songti(12)).height()) / 2;
  const double right = f_->reductionArrow(arrowName, QStringLiteral(">"), wordsName, cursor_ + 120, middle, 1500);
  // Without an element before it, the next one cannot be joined back over the arrow.
  last_ = nullptr;
  // From a cursor at 3000 the arrow starts at 3120 and, 1500 long, ends at 4620, so the cursor
  // goes to 4740. Wider words lengthen the arrow, hence the returned edge.
  return gap(right + 120 - cursor_);
}

// ------------------------------------------------------------- SolutionFrame

SolutionFrame::SolutionFrame(shell::TestId home, const QString& name, const QString& caption, double clientWidth,
                             double clientHeight, int bankProblem)
    : vb::Form(name),
      home_(home),
      bankProblem_(bankProblem),
      canvas_(this) {
  setCaption(caption);
  setFont(textFont(12));
  twips::resize(this, clientWidth, clientHeight);
  vb::keepOnScreen(this);
}

void SolutionFrame::Form_Load() {
  if (!comprehensive()) return;
  // This return leaves only the base method: a derived Form_Load still runs on, and openSolution()
  // drops the window afterwards by its failed state.
  if (input_.number <= 0) return missingInput(QStringLiteral("the running number of bank problem %1").arg(bankProblem_));
  setCaption(QStringLiteral("综合测试题第%1题解答").arg(input_.number));
}

// Const, with failed_ mutable, because input() is const and must be able to fail the window while
// reading.
void SolutionFrame::missingInput(const QString& what) const {
  failed_ = true;
  vb::programmingError(name() + QStringLiteral(" opened without ") + what);
}

void SolutionFrame::wrongInput(const char* type) const {
  missingInput(QStringLiteral("its input %1 (handed: %2)")
                   .arg(QString::fromLatin1(type),
                        input_.problem.has_value() ? QString::fromLatin1(input_.problem.type().name())
                                                   : QStringLiteral("nothing")));
}

void SolutionFrame::setVisible(bool visible) {
  vb::Form::setVisible(visible && !failed_);
}

vb::Label* SolutionFrame::text(const QString& name, const QString& caption, double left, double top,
                               double pointSize) {
  auto* l = new vb::Label(caption, canvas_);
  l->setObjectName(name);
  l->setFont(textFont(pointSize));
  l->setMinusSign(true);
  twips::move(l, left, top);
  // Sized last, since the font and the minus sign setting must be in place before the text is
  // measured.
  vb::autoSize(l);
  return l;
}

vb::Label* SolutionFrame::text(const QString& caption, double left, double top) {
  return text(vb::arrayName(QStringLiteral("Label1"), next_++), caption, left, top);
}

vb::Label* SolutionFrame::cell(const QString& name, const QString& caption, double left, double top, double width,
                               double height, double pointSize) {
  auto* l = new vb::Label(caption, canvas_);
  l->setObjectName(name);
  l->setFont(textFont(pointSize));
  l->setMinusSign(true);
  l->setAlignment(Qt::AlignCenter);
  const QSize need = l->sizeHint();
  const double w = std::max(width, twips::fromPx(need.width()));
  const double h = std::max(height, twips::fromPx(need.height()));
  // Half of the growth goes to each side: a cell 300 wide whose text needs 420 starts 60 further
  // left, so its centre stays in its column.
  twips::place(l, left - (w - width) / 2, top - (h - height) / 2, w, h);
  return l;
}

// Values are read row by row, and those missing at the end leave empty cells. lefts needs an entry
// for each column and tops one for each row, as neither is checked.
std::vector<vb::Label*> SolutionFrame::cells(const QString& base, int first, int rows, int cols,
                                             const QStringList& values, const std::vector<double>& lefts,
                                             const std::vector<double>& tops, double width, double height,
                                             double pointSize) {
  std::vector<vb::Label*> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = r * cols + c;
      out.push_back(cell(vb::arrayName(base, first + k), k < values.size() ? values[k] : QString(),
                         lefts[static_cast<size_t>(c)], tops[static_cast<size_t>(r)], width, height, pointSize));
    }
  return out;
}

double SolutionFrame::reductionArrow(const QString& arrowName, const QString& head, const QString& wordsName,
                                     double left, double middle, double length) {
  // Placed at top 0 for now: its width decides the length and its height the final place above the
  // shaft.
  vb::Label* words = text(wordsName, QStringLiteral("初等行变换"), left, 0, 9);
  length = std::max(length, twips::width(words) + 360);
  // The head's glyph closes the shaft: it stands on the shaft's middle, and
  // the words just clear of it.
  vb::Label* tip = text(arrowName, head, 0, 0);
  const double tipTop = middle - twips::height(tip) / 2;
  // The head reaches 30 twips past the returned edge and the shaft stops 30 short of it. From left
  // 1000 with length 1500, the edge is 2500, the head ends at 2530 and the shaft at 2470.
  twips::move(tip, left + length - twips::width(tip) + 30, tipTop);
  twips::move(words, left + (length - twips::width(words)) / 2,
              std::min(middle - 30, tipTop) - twips::height(words));
  hline(middle, left, left + length - 30, 2);
  return left + length;
}

Line* SolutionFrame::vline(double x, double top, double bottom, int thicknessPx) {
  auto* l = new Line(canvas_, QString(), palette().color(QPalette::WindowText), thicknessPx);
  l->setCoords(x, top, x, bottom);
  return l;
}

Line* SolutionFrame::hline(double y, double left, double right, int thicknessPx) {
  auto* l = new Line(canvas_, QString(), palette().color(QPalette::WindowText), thicknessPx);
  l->setCoords(left, y, right, y);
  return l;
}

fx::FormulaView* SolutionFrame::formula(const QString& markup, double left, double top, double pointSize) {
  auto* v = new fx::FormulaView(markup, canvas_);
  v->setFont(textFont(pointSize));
  v->adjustSize();
  twips::move(v, left, top);
  return v;
}

fx::MatrixBox* SolutionFrame::matrix(const QStringList& cellNames, int rows, int cols, fx::BracketKind kind,
                                     const QStringList& values, double left, double top, double pointSize) {
  auto* m = new fx::MatrixBox(rows, cols, kind, canvas_);
  m->setFont(textFont(pointSize));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = r * cols + c;
      auto* l = new vb::Label(k < values.size() ? values[k] : QString());
      if (k < cellNames.size()) l->setObjectName(cellNames[k]);
      l->setAlignment(kind == fx::BracketKind::Brace ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      l->setMinusSign(true);
      m->setCellWidget(r, c, l);
    }
  // The layout must have taken in the new cells before the box is sized, as TextLine::matrix()
  // centres it by that height.
  m->layout()->activate();
  m->adjustSize();
  twips::move(m, left, top);
  return m;
}

// The inner widget covers the rest of the canvas and becomes the parent of later controls, so a
// second call adds its offset to the first. Controls already placed stay where they are.
void SolutionFrame::offsetCanvas(double left, double top) {
  if (left <= 0 && top <= 0) return;
  auto* inner = new QWidget(canvas_);
  twips::place(inner, left, top, twips::width(canvas_) - left, twips::height(canvas_) - top);
  canvas_ = inner;
}

void SolutionFrame::scrolling(double contentWidth, double contentHeight, int smallChange, int largeChange) {
  if (content_) return;
  content_ = vb::makeFrame(this, QStringLiteral("Frame1"), 0, 0, contentWidth, contentHeight);
  vb::setBackColor(content_, vb::rgb(255, 255, 255));
  const double barWidth = 255;
  // The range starts empty; fitScroll() sets it once the content can be measured.
  bar_ = vb::makeVScroll(this, QStringLiteral("VScroll1"), twips::width(this) - barWidth, 20, barWidth,
                         twips::height(this) - 40, 0, 0, smallChange, largeChange, 0);
  connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { twips::setTop(content_, 20 - v); });
  canvas_ = content_;
  fitScroll();
}

// The frame only grows, never shrinks. In a window 6000 high with content ending at 9000 the
// maximum is 3020: the frame's top is then 20 - 3020 = -3000 and its bottom meets the window's at
// 6000. isHidden() is asked rather than isVisible(), which is false for every child until the
// window shows.
void SolutionFrame::fitScroll() {
  if (!content_) return;
  double bottom = twips::height(content_);
  for (QWidget* w : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bottom = std::max(bottom, twips::top(w) + twips::height(w) + 120);
  twips::setHeight(content_, bottom);
  // The frame's bottom must reach the window's bottom edge.
  bar_->setMaximum(std::max(0, static_cast<int>(std::ceil(bottom + 20 - twips::height(this)))));
}

void SolutionFrame::showEvent(QShowEvent* e) {
  vb::Form::showEvent(e);
  // Controls are placed after scrolling() has returned, so the range is measured again here.
  fitScroll();
}

vb::Form* openSolution(const QString& formName, SolutionInput input, shell::Source source, QWidget* opener) {
  if (auto* f = dynamic_cast<SolutionFrame*>(vb::forms::find(formName))) {
    const shell::Source wanted = f->bankProblem() > 0 ? source : shell::Source::Chapter;
    // A window loaded for the same source keeps its old input; the one passed in is dropped.
    if (f->source() == wanted) return vb::forms::show(formName);
    vb::forms::unload(formName);
  }
  // Source and input are set inside the load because Form_Load reads both. A form that is not a
  // SolutionFrame gets only its opener.
  vb::Form* form = vb::forms::load(formName, [&](vb::Form* form) {
    if (auto* f = dynamic_cast<SolutionFrame*>(form)) {
      f->source_ = f->bankProblem() > 0 ? source : shell::Source::Chapter;
      f->input_ = std::move(input);
    }
    vb::setOpener(form, opener);
  });
  // Checked before showing, and unloaded so that the next press builds the window afresh instead
  // of finding the failed one.
  if (auto* f = dynamic_cast<SolutionFrame*>(form); f && f->failed()) {
    vb::forms::unload(formName);
    return nullptr;
  }
  return form ? vb::forms::show(formName) : nullptr;
}

// Starts from the present size, so the window never shrinks. Only direct children count: after
// scrolling() these are the frame and the bar, not the controls inside the frame.
void SolutionFrame::fitToContent(double margin) {
  double right = twips::width(this), bottom = twips::height(this);
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    right = std::max(right, twips::left(w) + twips::width(w) + margin);
    bottom = std::max(bottom, twips::top(w) + twips::height(w) + margin);
  }
  twips::resize(this, right, bottom);
}

}  // namespace shell
