/*
 * Lets a student pick proof steps on the left, order them on the right and send the order back as
 * text to an answer box. Form_Load takes the input from the host, builds the widgets, makes the
 * ProofList and fills it from the box. The button and key handlers change that list, then redraw
 * from it through relayout() and showMarks(). Each step s has two frames built once, frames_[s]
 * and frames_[mirror(d_, s)], which are later moved, hidden or recoloured. boxSeen_ keeps the
 * box's last text, so a change made there is noticed when the window is next activated.
 */
#include "proof/window/proofwindow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/fault.h"
#include "platform/formula/formula_view.h"
#include "platform/msgbox.h"
#include "platform/placement.h"
#include "shell/pictures.h"
#include "platform/core/rng.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "proof/window/linebreak.h"

namespace proof {
namespace {

// Measures in twips.
constexpr double kClientWidth = 14880;
constexpr double kClientHeight = 9460;
constexpr double kAreaWidth = 6800;
constexpr double kFrameWidth = 6135;    // clear of the scroll bar over each area
constexpr double kStepLeft = 240;
constexpr double kNumberLeft = 120;
constexpr double kFormulaLeft = 720;
constexpr double kPadding = 90;         // above and below a frame's document
constexpr double kMinFrameHeight = 615;
constexpr double kStatementLeft = 120;
constexpr double kStatementTop = 120;
constexpr double kStatementWidth = 6015;
// The lower edge of what can be seen of an area: fitArea(), bringIntoView() and showCursor() take
// this minus the banner height as the height in view.
constexpr double kBottomStripTop = 8880;
constexpr double kButtonLeft = 6880;
constexpr double kButtonTop = 3960;
constexpr double kButtonStep = 600;
constexpr double kButtonWidth = 735;
constexpr double kButtonHeight = 615;
// The lowest maximum a scroll bar gets; fitArea() raises it for longer content and does not go
// below it.
constexpr int kDesignMax = 22767;
constexpr double kFormulaPt = 10.5;
// The distance Home and End jump before clamping, so it must be at least the number of steps less
// one for a single press to reach either end.
constexpr int kMaxSteps = 25;

const QColor kWhite(255, 255, 255);
const QColor kGrey(220, 220, 220);
const QColor kNumberBlue(0, 0, 128);
const QColor kBanner(0, 64, 128);
const QColor kStrip(164, 190, 222);

enum class Arrow { Right, Up, Down, Cross, Return };

QIcon buttonPicture(Arrow a) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 64, 160), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Each straight arrow is a shaft and two short strokes that meet at its tip; for Right that is
  // (26, 16).
  switch (a) {
    case Arrow::Right:
      p.drawLine(5, 16, 26, 16), p.drawLine(18, 8, 26, 16), p.drawLine(18, 24, 26, 16);
      break;
    case Arrow::Up:
      p.drawLine(16, 27, 16, 5), p.drawLine(8, 13, 16, 5), p.drawLine(24, 13, 16, 5);
      break;
    case Arrow::Down:
      p.drawLine(16, 5, 16, 27), p.drawLine(8, 19, 16, 27), p.drawLine(24, 19, 16, 27);
      break;
    case Arrow::Cross:
      p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(7, 7, 25, 25), p.drawLine(25, 7, 7, 25);
      break;
    case Arrow::Return: {
      QPainterPath path(QPointF(26, 5));
      path.lineTo(26, 20);
      path.lineTo(7, 20);
      p.drawPath(path);
      p.drawLine(13, 14, 7, 20), p.drawLine(13, 26, 7, 20);
      break;
    }
  }
  return QIcon(pm);
}

// The keyboard cursor's mark over a step or a list item.
class CursorRing : public QWidget {
 public:
  // Mouse events pass through the ring, so a click on a marked step still reaches the frame below.
  // It stays hidden until showCursor() finds its area focused.
  explicit CursorRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override { vb::drawFocusMark(this); }
};

// Children of a frame leave its clicks to it.
void transparent(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (QWidget* c : w->findChildren<QWidget*>()) c->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

// The descriptor is kept by reference and must outlive the window. The host may still be null
// here, but has to be set before Form_Load runs; the content may be null too, and buildDocuments()
// then makes no frames.
ProofWindow::ProofWindow(const Descriptor& d, std::unique_ptr<ProofHost> host)
    : vb::Form(QString::fromLatin1(d.window)),
      d_(d),
      host_(std::move(host)),
      content_(content(d.window)),
      steps_(steps(d)) {}

ProofWindow::~ProofWindow() = default;

// Stacks one FormulaView for each wrapped segment from top to bottom and gives the holder their
// total height; with no lines that height is 0. The widths are tried on a probe view that is not
// shown, which must have the font of the real views or lines would break in the wrong places.
QWidget* ProofWindow::document(QWidget* parent, const QString& name, const Document& lines, double left, double top,
                               double width) {
  auto* doc = new QWidget(parent);
  doc->setObjectName(name);
  const QFont font = vb::songti(kFormulaPt);
  const int maxPx = twips::toPx(width);
  fx::FormulaView probe;
  probe.setFont(font);
  const auto measure = [&probe](const QString& markup) {
    probe.setMarkup(markup);
    return probe.sizeHint().width();
  };
  int y = 0;
  for (const std::string& line : lines) {
    // The paper's numbers go into the text before it is wrapped, so the width measured is that of
    // the final text. numbers_ must therefore be set before any document is built.
    for (const QString& segment : wrapLine(QString::fromStdString(fill(line, numbers_)), measure, maxPx)) {
      auto* v = new fx::FormulaView(doc);
      v->setFont(font);
      v->setMarkup(segment);
      v->move(0, y);
      v->resize(v->sizeHint());
      y += v->sizeHint().height();
    }
  }
  twips::place(doc, left, top, width, twips::fromPx(y));
  return doc;
}

// Here k is the index among all 2N frames and step the index in the content; they differ for the
// frames of the list. The frame starts at 0, 0 and gets its place from setplay() or relayout().
vb::Frame* ProofWindow::stepFrame(QWidget* area, int k, int step) {
  vb::Frame* f = vb::makeFrame(area, vb::arrayName(QStringLiteral("Frame2"), k), 0, 0, kFrameWidth, kMinFrameHeight);
  vb::setBackColor(f, kWhite);
  // The width left for the text is 6135 - 720 - 120 = 5295 twips.
  QWidget* doc = document(f, vb::arrayName(QStringLiteral("OLE1"), k), content_->steps.at(step), kFormulaLeft, kPadding,
                          kFrameWidth - kFormulaLeft - kNumberLeft);
  // The number set here is provisional: setplay() replaces it with the step's position in the
  // drawn order.
  vb::Label* number =
      vb::makeLabel(f, vb::arrayName(QStringLiteral("Label1"), k), QString::number(step + 1), kNumberLeft, kPadding);
  number->setFont(vb::songti(14.25, true));
  vb::setForeColor(number, kNumberBlue);
  vb::autoSize(number);
  // The number stands on the baseline of the document's first line.
  if (auto* first = doc->findChild<fx::FormulaView*>()) {
    // Both fonts differ in size, so the label's top is the text's baseline less the label's own
    // ascent: a baseline at 330 and an ascent of 285 twips put it at 45. A negative result is held
    // at 0 to keep the number inside the frame.
    const double baseline = twips::top(doc) + twips::fromPx(first->y()) + twips::fromPx(qRound(first->baseline()));
    const int ascent = QFontMetrics(number->font()).ascent() + number->contentsMargins().top();
    twips::setTop(number, std::max(0.0, baseline - twips::fromPx(ascent)));
  }
  transparent(doc);
  transparent(number);
  // The taller of text and number sets the height: a bottom at 700 gives 700 + 90 = 790 twips,
  // while one at 400 gives 490 and is raised to the minimum of 615.
  const double bottom = std::max(twips::top(doc) + twips::height(doc), twips::top(number) + twips::height(number));
  twips::setHeight(f, std::max(kMinFrameHeight, bottom + kPadding));
  connect(f, &vb::Frame::Click, this, [this, k] { Frame2_Click(k); });
  labels_[k] = number;
  return f;
}

// The order of these calls is also the stacking order, since a later sibling widget lies above an
// earlier one. The areas come first, so they scroll beneath the strips and the banner, and the
// buttons lie on top of the strip between the areas. buildDocuments() needs the areas as parents.
void ProofWindow::build() {
  setCaption(QStringLiteral("证明题操作区"));
  setWindowIcon(shell::appIcon());
  setFixedSize(twips::toPx(kClientWidth), twips::toPx(kClientHeight));
  buildAreas();
  buildDocuments();
  buildStrips();
  buildBanner();
  buildButtons();
  // Tab in reading order: the steps, the five buttons, the list.
  QWidget* chain[] = {area_[0], VScroll1, command_[0], command_[1], command_[2], command_[3], command_[4],
                      area_[1], VScroll2};
  for (size_t k = 0; k + 1 < std::size(chain); ++k) QWidget::setTabOrder(chain[k], chain[k + 1]);
}

void ProofWindow::buildAreas() {
  for (int i = 0; i < 2; ++i) {
    area_[i] = vb::makeFrame(this, vb::arrayName(QStringLiteral("Frame1"), i), i == 0 ? 120 : d_.previewLeft,
                             d_.bannerHeight, kAreaWidth, d_.areaHeight);
    vb::setBackColor(area_[i], kWhite);
    if (const char* c = d_.areaCaptions[static_cast<size_t>(i)]) vb::setCaption(area_[i], QString::fromUtf8(c));
    connect(area_[i], &vb::Frame::Click, this, [this, i] { Frame1_Click(i); });
    // Reached by Tab; the arrows then move a cursor over its steps.
    area_[i]->setFocusPolicy(Qt::TabFocus);
    // The window handles the keys and focus changes of both areas in eventFilter(), so the frames
    // need no class of their own.
    area_[i]->installEventFilter(this);
    // As a child of the area, the ring scrolls along with the frames it marks.
    ring_[i] = new CursorRing(area_[i]);
  }
}

// The statement over the list and every step twice: in the selection and,
// hidden until listed, in the list.
void ProofWindow::buildDocuments() {
  // The paper's numbers and statement, as the window loads.
  if (d_.numbers) numbers_ = d_.numbers(input_.captions, [] { return rnd::U(); });
  // Without content or statements statement_ stays null, which Form_Load checks before it places
  // the list below it.
  if (content_ && !content_->statements.empty()) {
    const int count = static_cast<int>(content_->statements.size());
    // An index outside the range falls on the nearest statement: of three, 7 shows the last (2)
    // and -1 the first (0).
    const int shown = std::clamp(input_.statement, 0, count - 1);
    statement_ = document(area_[1], QStringLiteral("OLE2"), content_->statements[shown].text, kStatementLeft,
                          kStatementTop, kStatementWidth);
  }
  const int n = steps_;
  // The entries start as null, so a null first frame tells the other methods that there is no
  // content to show.
  frames_.assign(2 * n, nullptr);
  labels_.assign(2 * n, nullptr);
  if (!content_ || n <= 0) return;
  for (int s = 0; s < n; ++s) frames_[s] = stepFrame(area_[0], s, s);
  for (int s = 0; s < n; ++s) {
    // mirror() must give the index that Frame2_Click() turns back into s, or a click in the list
    // would select another step.
    const int m = mirror(d_, s);
    frames_[m] = stepFrame(area_[1], m, s);
    frames_[m]->hide();
  }
}

// The coloured strips around the areas, and the areas' scroll bars.
void ProofWindow::buildStrips() {
  const double b = d_.bannerHeight;
  Picture2 = vb::makeFrame(this, QStringLiteral("Picture2"), 0, b, 255, 9490);
  Picture4 = vb::makeFrame(this, QStringLiteral("Picture4"), 14640, b, 255, 9490);
  const double barHeight = 9940 - 1860;
  VScroll1 = vb::makeVScroll(this, QStringLiteral("VScroll1"), kAreaWidth - 375 + 20, b, 375, barHeight, 0, kDesignMax,
                             100, 300, 0);
  VScroll2 = vb::makeVScroll(this, QStringLiteral("VScroll2"), 15000 - 375 - 350, b, 375, barHeight, 0, kDesignMax,
                             100, 300, 0);
  // Its left edge is about 6445 + 375 + 10 = 6830 twips and its right edge 7685, so the buttons,
  // from 6880 to 7615, lie within it.
  Picture5 = vb::makeFrame(this, QStringLiteral("Picture5"), twips::left(VScroll1) + 375 + 10, b, 855, 9190);
  Picture3 = vb::makeFrame(this, QStringLiteral("Picture3"), 0, 9490 + b - 1400, 15000, d_.bottomStripHeight);
  for (vb::Frame* strip : {Picture2, Picture3, Picture4, Picture5}) vb::setBackColor(strip, kStrip);
  connect(VScroll1, &QScrollBar::valueChanged, this, &ProofWindow::VScroll1_Change);
  connect(VScroll2, &QScrollBar::valueChanged, this, &ProofWindow::VScroll2_Change);
  vb::wheelWndProc(this, VScroll1);
  vb::wheelWndProc(this, VScroll2);
}

// The banner with the two areas' headings.
void ProofWindow::buildBanner() {
  const double b = d_.bannerHeight;
  Picture1 = vb::makeFrame(this, QStringLiteral("Picture1"), 0, 0, 15000, b);
  vb::setBackColor(Picture1, kBanner);
  const struct {
    const char* text;
    double centre;
  } headings[] = {{"语句选择区", 120 + kAreaWidth / 2}, {"答案预览区", d_.previewLeft + kAreaWidth / 2}};
  for (const auto& h : headings) {
    vb::Label* l = vb::makeLabel(Picture1, QString(), QString::fromUtf8(h.text), 0, 0);
    l->setFont(vb::songti(18, true));
    vb::setForeColor(l, kWhite);
    vb::autoSize(l);
    // The label can be centred only after autoSize() has given it its final width. The left
    // heading's centre is 120 + 3400 = 3520 twips.
    twips::move(l, h.centre - twips::width(l) / 2, (b - twips::height(l)) / 2);
    transparent(l);
  }
}

// The five buttons between the areas.
void ProofWindow::buildButtons() {
  // The row number becomes the index in command_, and enableButtons() goes by that index, so a
  // change of order here needs the same change there.
  const struct {
    Arrow picture;
    const char* tip;
    void (ProofWindow::*click)();
  } buttons[] = {
      {Arrow::Right, "把答案选择区中选中的语句送入答案预览区", &ProofWindow::Command1_Click},
      {Arrow::Up, "把预览区中选中的语句提升一个位置", &ProofWindow::Command2_Click},
      {Arrow::Down, "把预览区中选中的语句降低一个位置", &ProofWindow::Command3_Click},
      {Arrow::Cross, "删除预览区中选中的语句", &ProofWindow::Command4_Click},
      {Arrow::Return, "提交预览区中的证明", &ProofWindow::Command5_Click},
  };
  for (int i = 0; i < 5; ++i) {
    command_[i] = vb::makeButton(this, QStringLiteral("Command%1").arg(i + 1), QString(), kButtonLeft,
                                 kButtonTop + i * kButtonStep, kButtonWidth, kButtonHeight);
    command_[i]->setIcon(buttonPicture(buttons[i].picture));
    command_[i]->setIconSize(QSize(28, 28));
    command_[i]->setToolTip(QString::fromUtf8(buttons[i].tip));
    connect(command_[i], &QPushButton::clicked, this, buttons[i].click);
  }
}

void ProofWindow::Form_Load() {
  if (!host_) {
    // setVisible() reads this flag and keeps the window hidden, even if the caller goes on to show
    // it.
    failed_ = true;
    vb::programmingError(name() + QStringLiteral(" loaded without the test window that opens it"));
    return;
  }
  // The input has to be there before build(), because buildDocuments() uses its captions and its
  // statement index.
  input_ = host_->input();
  build();
  move(0, 0);
  list_ = std::make_unique<ProofList>(steps_, input_.order);
  enableButtons();
  if (QObject* test = host_->testWindow()) {
    // The window is unloaded together with its test window. The name is copied into the lambda,
    // and with this as context the connection ends if the proof window goes first.
    connect(test, &QObject::destroyed, this, [n = name()] { vb::forms::unload(n); });
    if (auto* window = qobject_cast<QWidget*>(test)) vb::setOpener(this, window);
  }
  startTop_ = d_.startTop;
  // The list begins below the statement when that reaches further down than the descriptor's
  // start: a top of 120 and a height of 900 give 120 + 900 + 120 = 1140 twips.
  if (statement_) startTop_ = std::max(startTop_, twips::top(statement_) + twips::height(statement_) + kStatementTop);
  if (frames_.empty() || !frames_.front()) return;
  loadFromBox();
  // This must come before relayout(), which copies the numbers written here into the labels of the
  // list.
  setplay();
  relayout();
  showMarks();
  // The heights of all steps are added, listed or not, so the preview area has room for the full
  // list and need not grow later.
  double listBottom = startTop_;
  for (int s = 0; s < steps_; ++s) listBottom += twips::height(frames_[mirror(d_, s)]);
  // The step drawn last ends lowest, so its bottom edge is the height of the selection; setplay()
  // must have placed it by now.
  const int last = list_->stepAt(steps_);
  fitArea(area_[0], VScroll1, twips::top(frames_[last]) + twips::height(frames_[last]));
  fitArea(area_[1], VScroll2, listBottom);
}

// Makes the area tall enough for its content plus 120 twips and lets the bar reach its end. With
// 8000 twips in view, content to 32000 gives a height of 32120 and a maximum of 24120; content to
// 20000 leaves the maximum at 22767.
void ProofWindow::fitArea(vb::Frame* area, vb::VScrollBar* bar, double contentBottom) {
  const double height = std::max(d_.areaHeight, contentBottom + 120);
  twips::setHeight(area, height);
  const double shown = kBottomStripTop - d_.bannerHeight;
  bar->setMaximum(std::max(kDesignMax, static_cast<int>(std::ceil(height - shown))));
}

// Places the selection's frames in the drawn order, one below the other, and numbers them by
// position from 1, not by their index in the content.
void ProofWindow::setplay() {
  double top = 10;
  for (int p = 1; p <= steps_; ++p) {
    const int s = list_->stepAt(p);
    twips::move(frames_[s], kStepLeft, top);
    top += twips::height(frames_[s]);
    vb::setCaption(labels_[s], QString::number(p));
    vb::autoSize(labels_[s]);
  }
}

void ProofWindow::relayout() {
  // Frames of steps that have left the list are hidden first; those still listed are then stacked
  // from startTop_ in list order.
  for (int s = 0; s < steps_; ++s)
    if (!list_->listed(s)) frames_[mirror(d_, s)]->hide();
  double top = startTop_;
  for (int s : list_->list()) {
    const int m = mirror(d_, s);
    frames_[m]->show();
    twips::move(frames_[m], 0, top);
    // The list shows the number the step has in the selection, so the student sees the same number
    // on both sides whatever its place in the list.
    vb::setCaption(labels_[m], labels_[s]->text());
    vb::autoSize(labels_[m]);
    top += twips::height(frames_[m]);
  }
  // The cursor follows the frames' new geometry, so it comes after they have been moved.
  showCursor();
  enableButtons();
}

void ProofWindow::showMarks() {
  for (int s = 0; s < steps_; ++s) {
    vb::setBackColor(frames_[s], list_->stepMarked(s) ? kGrey : kWhite);
    vb::setBackColor(frames_[mirror(d_, s)], list_->mirrorMarked(s) ? kGrey : kWhite);
  }
  enableButtons();
}

void ProofWindow::enableButtons() {
  // A button that acts on a selection does nothing without one.
  const bool steps = list_ && list_->anyStepMarked(), item = list_ && list_->anyItemMarked();
  command_[0]->setEnabled(steps);
  // The buttons 1 to 3 act on a marked list item. The submit button, index 4, is left alone and
  // stays usable with an empty list.
  for (int i = 1; i <= 3; ++i) command_[i]->setEnabled(item);
}

void ProofWindow::Frame2_Click(int index) {
  const int n = steps_;
  if (index < 0 || index >= 2 * n || !list_) return;
  if (index >= n) {
    VScroll2->setFocus();
    // Turns a frame index back into its step. With n = 5, frame 9 is step 0 when the mirrors are
    // reversed (10 - 1 - 9), otherwise frame 5 is (5 - 5).
    list_->clickMirror(d_.reversedMirrors ? 2 * n - 1 - index : index - n);
  } else {
    VScroll1->setFocus();
    list_->clickStep(index);
  }
  showMarks();
}

void ProofWindow::Frame1_Click(int index) { (index == 0 ? VScroll1 : VScroll2)->setFocus(); }

void ProofWindow::Command1_Click() {
  if (!list_) return;
  list_->append();
  relayout();
  showMarks();
}

void ProofWindow::Command2_Click() {
  if (!list_) return;
  list_->up();
  // The grey of a marked item is painted on its own frame and travels with it, so no showMarks()
  // is needed here.
  relayout();
}

void ProofWindow::Command3_Click() {
  if (!list_) return;
  list_->down();
  relayout();
}

void ProofWindow::Command4_Click() {
  if (!list_) return;
  list_->remove();
  relayout();
}

// Writes the list to the answer box and then gets out of the way. Answering No to the question
// returns before anything is written and leaves the window open; without an answer box nothing is
// asked or written.
void ProofWindow::Command5_Click() {
  if (list_) {
    const QString text = QString::fromStdString(list_->commaList());
    const std::vector<std::string> boxes = answerBoxes();
    const bool typed = std::any_of(boxes.begin(), boxes.end(),
                                   [this](const std::string& b) { return !host_->readAnswer(b).trimmed().isEmpty(); });
    // An empty list would wipe what the student typed into the box.
    if (text.isEmpty() && typed &&
        msg::msgBox(QStringLiteral("答案预览区中还没有语句，提交后答题框中已填写的序号将被清空。确定提交吗？"),
                    msg::Buttons::YesNo, msg::Icon::Question, caption(), this, msg::Result::No) != msg::Result::Yes)
      return;
    for (const std::string& box : boxes) host_->writeAnswer(box, text);
    // What the box holds now (nothing is written over a scored paper).
    if (!boxes.empty()) boxSeen_ = host_->readAnswer(boxes.front());
  }
  // Out of the way of the answer it wrote. The window of a test window
  // hides, for minimised it would take its test window along (window
  // managers minimise a dialog with the window it belongs to); the test
  // window's button shows it again.
  if (host_->testWindow())
    hide();
  else
    showMinimized();
}

std::vector<std::string> ProofWindow::answerBoxes() const {
  if (input_.answerBox.empty()) return {};
  return {input_.answerBox};
}

bool ProofWindow::loadFromBox() {
  const std::vector<std::string> boxes = answerBoxes();
  // The text is remembered before it is loaded, even if it is then refused. Closing the message
  // box can activate the window again, and syncFromBox() would otherwise find a difference and
  // report the same text once more.
  boxSeen_ = boxes.empty() ? QString() : host_->readAnswer(boxes.front());
  if (list_->load(boxSeen_.toStdString())) return true;
  msg::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"), msg::Buttons::OK, msg::Icon::None, QString(), this);
  return false;
}

void ProofWindow::syncFromBox() {
  if (!list_ || frames_.empty() || !frames_.front()) return;
  const std::vector<std::string> boxes = answerBoxes();
  // Unchanged text leaves the list alone, so steps chosen but not yet submitted survive a visit to
  // the test window.
  if (boxes.empty() || host_->readAnswer(boxes.front()) == boxSeen_) return;
  loadFromBox();
  relayout();
  showMarks();
}

bool ProofWindow::event(QEvent* e) {
  // Back from the test window, where the student may have typed the list.
  if (e->type() == QEvent::WindowActivate) syncFromBox();
  return vb::Form::event(e);
}

bool ProofWindow::eventFilter(QObject* obj, QEvent* e) {
  for (int i = 0; i < 2; ++i) {
    if (obj != area_[i]) continue;
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) showCursor();
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      // Tab and Backtab go on to Qt for the focus chain; any other key press is consumed here,
      // whether areaKey() has a use for it or not.
      if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
        areaKey(i, k);
        return true;
      }
    }
  }
  return vb::Form::eventFilter(obj, e);
}

void ProofWindow::areaKey(int area, QKeyEvent* k) {
  if (!list_ || frames_.empty() || !frames_.front()) return;
  if (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp) {
    (area == 0 ? VScroll1 : VScroll2)
        ->triggerAction(k->key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                     : QAbstractSlider::SliderPageStepSub);
    return;
  }
  const int step = k->key() == Qt::Key_Down ? 1 : k->key() == Qt::Key_Up ? -1 : 0;
  const bool press = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
  // Home and End go to the first and the last step as far as the arrows
  // would.
  const int jump = k->key() == Qt::Key_Home ? -kMaxSteps : k->key() == Qt::Key_End ? kMaxSteps : 0;
  if (area == 0) {
    // This cursor is a display position counted from 1. With 12 steps and the cursor on 3, End
    // gives 28, held at 12, and Home gives -22, held at 1.
    cursor_[0] = std::clamp(cursor_[0] + step + jump, 1, steps_);
    if (press) {
      list_->add(list_->stepAt(cursor_[0]));
      relayout();
      showMarks();
    }
  } else {
    const std::vector<int>& items = list_->list();
    if (items.empty()) return;
    // The list's cursor is an index from 0, unlike the one of the selection.
    cursor_[1] = std::clamp(cursor_[1] + step + jump, 0, static_cast<int>(items.size()) - 1);
    // Moving onto an item, Space or Enter selects it for the buttons, as a
    // click does.
    const int s = items[static_cast<size_t>(cursor_[1])];
    if (step != 0 || jump != 0 || press) list_->clickMirror(s);
    showMarks();
  }
  showCursor();
}

// Finds the frame under an area's cursor, or null when there is none. cursor_[1] must lie within
// the list, which showCursor() ensures just before it calls this.
QWidget* ProofWindow::cursorFrame(int area) const {
  if (!list_ || frames_.empty() || !frames_.front()) return nullptr;
  if (area == 0) return frames_[static_cast<size_t>(list_->stepAt(cursor_[0]))];
  const std::vector<int>& items = list_->list();
  if (items.empty()) return nullptr;
  return frames_[static_cast<size_t>(mirror(d_, items[static_cast<size_t>(cursor_[1])]))];
}

void ProofWindow::showCursor() {
  if (list_) {
    // The list's cursor stays on the selected item as the buttons move it.
    const std::vector<int>& items = list_->list();
    for (size_t k = 0; k < items.size(); ++k)
      if (list_->mirrorMarked(items[k])) cursor_[1] = static_cast<int>(k);
    // The list may have become shorter since the last call; for an empty list the upper bound is
    // held at 0 so that clamp() gets a valid range.
    cursor_[1] = std::clamp(cursor_[1], 0, std::max(0, static_cast<int>(items.size()) - 1));
  }
  // A focused area marks the step its cursor is on; with no step (an empty
  // list) the part of the area in view.
  for (int i = 0; i < 2; ++i) {
    ring_[i]->setVisible(area_[i]->hasFocus());
    if (!area_[i]->hasFocus()) continue;
    QWidget* f = cursorFrame(i);
    // The top of the visible part in the area's own pixels: with the banner 60 high and the area
    // scrolled to y = -140, it is 200.
    const int shownTop = twips::toPx(d_.bannerHeight) - area_[i]->y();
    QRect r = f ? f->geometry() : QRect(0, shownTop, area_[i]->width(), twips::toPx(kBottomStripTop - d_.bannerHeight));
    // Whole on the screen: short of the area's scroll bar.
    const QWidget* bar = i == 0 ? VScroll1 : VScroll2;
    r.setRight(std::min(r.right(), bar->x() - area_[i]->x() - 2));
    ring_[i]->setGeometry(r);
    // The frames are siblings of the ring and would cover it if it were not raised.
    ring_[i]->raise();
    if (f) bringIntoView(i, f);
  }
}

// Scrolls by as little as shows the whole frame, and not at all if it is in view. With 8000 twips
// in view from 0, a frame ending at 9000 sets the bar to 1000. Rounding goes outwards so that no
// edge is cut off.
void ProofWindow::bringIntoView(int area, const QWidget* frame) {
  vb::VScrollBar* bar = area == 0 ? VScroll1 : VScroll2;
  const double shown = kBottomStripTop - d_.bannerHeight;
  const double top = twips::top(frame), bottom = top + twips::height(frame);
  int v = bar->value();
  if (top < v)
    v = static_cast<int>(std::floor(top));
  else if (bottom > v + shown)
    v = static_cast<int>(std::ceil(bottom - shown));
  bar->setValue(std::clamp(v, bar->minimum(), bar->maximum()));
}

// The bar counts in twips, and the area moves up by its value: at 0 the area starts right below
// the banner.
void ProofWindow::VScroll1_Change() { twips::setTop(area_[0], d_.bannerHeight - VScroll1->value()); }
void ProofWindow::VScroll2_Change() { twips::setTop(area_[1], d_.bannerHeight - VScroll2->value()); }

void ProofWindow::setVisible(bool visible) { vb::Form::setVisible(visible && !failed_); }

void registerForms() {
  // The lambda keeps a reference to the descriptor for later, so the elements of descriptors()
  // must live as long as the registration. The window is made without a host, so setHost() must
  // follow before it loads.
  for (const Descriptor& d : descriptors())
    vb::forms::registerForm(QString::fromLatin1(d.window), [&d] { return new ProofWindow(d); });
}

}  // namespace proof
