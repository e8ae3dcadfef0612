#include "shell/testframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/formula/matrix_box.h"
#include "platform/placement.h"
#include "platform/msgbox.h"
#include "shell/pictures.h"
#include "shell/reportframe.h"
#include "platform/core/rng.h"
#include "shell/storedlook.h"
#include "platform/twips.h"
#include "platform/wheel.h"

namespace shell {

namespace {
ScoredHook& scoredHook() {
  static ScoredHook h;
  return h;
}
}  // namespace

void setScoredHook(ScoredHook hook) { scoredHook() = std::move(hook); }

QString elapsedText(qint64 s) {
  if (s < 0) s = 0;
  const qint64 h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  return QStringLiteral("%1:%2:%3")
      .arg(h, 2, 10, QLatin1Char('0'))
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(sec, 2, 10, QLatin1Char('0'));
}

namespace {

const QColor kHeaderButton(215, 226, 244);
constexpr double kClockLeft = 12930;
const QColor kClockBack(255, 192, 192);
constexpr int kMaxTotal = 100;  // every test is out of 100

}  // namespace

std::vector<StoredPicture> TestFrame::bandLooks() const {
  const StoredLooksOff drawn;
  std::vector<StoredPicture> looks;
  for (vb::Label* l : bandCaptions_) {
    auto* b = static_cast<BandLabel*>(l);
    b->ensurePolished();
    looks.push_back({b->lookName(), b->drawLook()});
  }
  // The total is the one text drawn after a submit; from the store, it
  // opens no bold face.
  auto* total = static_cast<BandLabel*>(totalLabel);
  total->ensurePolished();
  const QString shown = total->text();
  for (int score = 0; score <= kMaxTotal; ++score) {
    total->setText(QString::number(score));
    looks.push_back({total->lookName(), total->drawLook()});
  }
  total->setText(shown);
  const std::vector<StoredPicture> buttons = static_cast<BandButton*>(generateButton)->drawRowLooks();
  looks.insert(looks.end(), buttons.begin(), buttons.end());
  return looks;
}

TestFrame::TestFrame(const TestFrameConfig& config) : vb::Form(config.formName), config_(config) {
  setCaption(config.caption);
  const double hh = config.headerHeight;

  Frame1 = vb::makeFrame(this, config.sheetName, 20, hh + 40, 15000, 100000);
  vb::setBackColor(Frame1, QColor(255, 255, 255));

  auto* header = new PaintedBox(this);
  header->setObjectName(QStringLiteral("Picture1"));
  Picture1 = header;
  twips::place(Picture1, 20, 0, 15000, hh);

  // The band's fixed captions, placed like any label.
  auto caption = [this](const QString& name, const QString& text, double left, double top, double width,
                        double height) {
    auto* l = new BandLabel(text, Picture1);
    l->setObjectName(name);
    twips::place(l, left, top, width, height);
    bandCaptions_.push_back(l);
    return l;
  };
  titleLabel = caption(config.titleName, config.caption, 2160, 240, 5175, 495);
  titleLabel->setFont(vb::songti(20, true));
  titleLabel->setAlignment(Qt::AlignCenter);
  titleLabel->setStyleSheet(QStringLiteral("color: rgb(30, 60, 120);"));

  auto button = [this](const QString& name, const QString& text, double left) {
    auto* b = new BandButton(text, Picture1);
    b->setObjectName(name);
    twips::place(b, left, 960, 1335, 495);
    return b;
  };
  auto* generate = button(config.generateName, QStringLiteral("生成试题"), 8400);
  auto* submit = button(config.submitName, QStringLiteral("提　交"), 9720);
  auto* report = button(config.reportName, QStringLiteral("试卷分析"), 11040);
  BandButton::makeRow({generate, submit, report});
  generateButton = generate;
  submitButton = submit;
  reportButton = report;
  // Reached by Tab, but a click leaves the focus in the answer box: after
  // the submit question is answered No, typing goes on where it was.
  for (QPushButton* b : {generateButton, submitButton, reportButton}) b->setFocusPolicy(Qt::TabFocus);

  auto pair = [this, caption](const QString& capName, const QString& cap, const QString& valName, double l1, double l2) {
    auto* c = caption(capName, cap, l1, 1080, 840, 300);
    c->setFont(vb::songti(10.5, true));
    auto* v = vb::makeLabel(Picture1, valName, QString(), l2, 1080, 1600, 300);
    v->setFont(vb::songti(10.5, true));
    vb::setForeColor(v, QColor(0, 0, 255));
    return v;
  };
  LblClass = pair(config.classCaptionName, QStringLiteral("班　级"), QStringLiteral("LblClass"), 120, 960);
  LblID = pair(config.idCaptionName, QStringLiteral("学　号"), QStringLiteral("LblID"), 2760, 3720);
  LblName = pair(config.nameCaptionName, QStringLiteral("姓　名"), QStringLiteral("LblName"), 5880, 6840);

  auto* tc = caption(config.totalCaptionName, QStringLiteral("测试成绩"), 12840, 1080, 1080, 300);
  tc->setFont(vb::songti(10.5, true));
  totalLabel = new BandLabel(QString(), Picture1);
  totalLabel->setObjectName(config.totalName);
  twips::place(totalLabel, 13920, 1035, 900, 345);
  totalLabel->setFont(vb::songti(14, true));
  vb::setForeColor(totalLabel, QColor(200, 0, 0));

  Label98 = caption(QStringLiteral("Label98"), QStringLiteral("00:00:00"), kClockLeft, 480, 1755, 345);
  Label98->setAlignment(Qt::AlignCenter);
  Label98->setFont(vb::songti(12, true));
  vb::setBackColor(Label98, kClockBack);

  auto* cover = new PaintedBox(this, config.caption);
  cover->setObjectName(QStringLiteral("Picture2"));
  Picture2 = cover;

  scrollBar = vb::makeVScroll(this, config.scrollName, 0, hh, 255, 6000, config.scrollMin, config.scrollMax,
                              config.scrollSmall, config.scrollLarge, config.scrollInitial);

  Timer1 = new clk::Timer(this, 120);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  connect(generateButton, &QPushButton::clicked, this, &TestFrame::generate);
  connect(submitButton, &QPushButton::clicked, this, &TestFrame::submit);
  connect(reportButton, &QPushButton::clicked, this, &TestFrame::openReport);
  connect(Timer1, &clk::Timer::Timer_Timer, this, &TestFrame::Timer1_Timer);
  connect(scrollBar, &QScrollBar::valueChanged, this, &TestFrame::scrollChange);
  // The wheel scrolls the sheet when turned over it, whatever has the focus,
  // and anywhere over the window while the bar has it.
  vb::wheelWndProc(this, scrollBar)->scrollOver(Frame1);
  focusOnClick(Frame1);
  scrollBar->installEventFilter(this);
  // Whatever moves the focus into the sheet (Tab, Enter, a click, the
  // program) brings the control into view; coming back from another window
  // leaves the sheet where the student scrolled it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old && now && Frame1->isAncestorOf(now)) bringIntoView(now);
  });
  sheet_ = std::make_unique<Sheet>(this, Frame1, config.sheet);
}

TestFrame::~TestFrame() = default;

QLabel* TestFrame::label(const QString& name) const {
  QLabel* l = sheet_->label(name);
  if (!l && sheet_->waiting()) {
    const_cast<TestFrame*>(this)->buildProblems(Reach::All);
    l = sheet_->label(name);
  }
  return l;
}

vb::TextBox* TestFrame::box(const QString& name) const {
  vb::TextBox* b = sheet_->box(name);
  if (!b && sheet_->waiting()) {
    const_cast<TestFrame*>(this)->buildProblems(Reach::All);
    b = sheet_->box(name);
  }
  return b;
}

vb::TextBox* TestFrame::findBox(const QString& name) { return box(name); }

void TestFrame::buildWholeSheet() { buildWaiting(); }

void TestFrame::buildProblems(Reach reach) {
  if (!sheet_->waiting()) return;
  const size_t boxesBefore = sheet_->boxes().size(), buttonsBefore = sheet_->solutionButtons().size();
  Sheet::Built built;
  switch (reach) {
    case Reach::InView:
      // Only once the sheet shows, and then the rows of it in the window,
      // also those off the screen: moving the window brings them in.
      if (!Frame1->isVisible()) return;
      built = sheet_->buildWithin(viewTop() - Frame1->y(), height() - Frame1->y());
      break;
    case Reach::Shown:
      built = sheet_->buildShown();
      break;
    case Reach::Unmeasured:
      built = sheet_->buildShown(true);
      break;
    case Reach::All:
      built = sheet_->buildAll();
      break;
  }
  finishBuilt(boxesBefore, buttonsBefore, built);
}

void TestFrame::buildProblem(vb::Frame* frame) {
  if (!sheet_->waiting()) return;
  const size_t boxesBefore = sheet_->boxes().size(), buttonsBefore = sheet_->solutionButtons().size();
  finishBuilt(boxesBefore, buttonsBefore, sheet_->buildFrame(frame));
}

void TestFrame::finishBuilt(size_t boxesBefore, size_t buttonsBefore, const Sheet::Built& built) {
  if (built.frames.empty()) return;
  const std::vector<vb::TextBox*>& boxes = sheet_->boxes();
  for (size_t i = boxesBefore; i < boxes.size(); ++i) {
    vb::TextBox* t = boxes[i];
    const std::string name = t->objectName().toStdString();
    for (const auto& [marked, right] : marks_)
      if (marked == name) vb::setBackColor(t, right ? kBoxRight : kBoxWrong);
    joinEnterChains(t);
  }
  const std::vector<vb::CommandButton*>& buttons = sheet_->solutionButtons();
  for (size_t i = buttonsBefore; i < buttons.size(); ++i) {
    buttons[i]->setVisible(solutionsVisible_);
    buttons[i]->setEnabled(solutionsEnabled_);
  }
  for (vb::Frame* f : built.frames) problemBuilt(f);
  if (built.moved && Frame1->isVisible()) {
    sheet_->layout();
    fitScrollRange();
  }
  orderTabs();
  if (!sheet_->waiting()) qApp->removeEventFilter(this);
}

void TestFrame::enterFrom(size_t chain, qsizetype at) {
  const NamedChain& c = enterChains_[chain];
  for (qsizetype j = at + 1; j < c.boxes.size(); ++j) {
    vb::TextBox* next = box(c.boxes[j]);
    if (!next) continue;
    if (next->isEnabled() && next->isVisible()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
    if (c.past == EnterPast::Stop) return;
  }
}

void TestFrame::joinEnterChain(size_t chain, vb::TextBox* t) {
  const qsizetype at = enterChains_[chain].boxes.indexOf(t->objectName());
  if (at < 0 || at + 1 >= enterChains_[chain].boxes.size()) return;
  connect(t, &vb::TextBox::KeyPress, this, [this, chain, at, lineFeed = config_.enterOnLineFeed](int keyAscii) {
    if (keyAscii == 13 || (lineFeed && keyAscii == 10)) enterFrom(chain, at);
  });
}

void TestFrame::joinEnterChains(vb::TextBox* t) {
  for (size_t chain = 0; chain < enterChains_.size(); ++chain) joinEnterChain(chain, t);
}

void TestFrame::SetNull() {
  for (vb::TextBox* t : sheet_->boxes()) {
    vb::setBackColor(t, kBoxWhite);
    // A box already empty, with nothing to undo, is as a new one.
    if (!t->text().isEmpty() || t->isUndoAvailable() || t->isRedoAvailable()) t->setText(QString());
  }
}

void TestFrame::setBoxGreyed(vb::TextBox* box, bool greyed) {
  if (!box) return;
  box->setEnabled(!greyed);
  vb::setBackColor(box, greyed ? kBoxGrey : kBoxWhite);
}

void TestFrame::setSolutionButtons(bool visible, bool enabled) {
  solutionsVisible_ = visible;
  solutionsEnabled_ = enabled;
  for (vb::CommandButton* b : sheet_->solutionButtons()) {
    b->setVisible(visible);
    b->setEnabled(enabled);
  }
}

void TestFrame::layoutAtLoad() {
  const double sw = twips::screenWidth(), sh = twips::screenHeight();
  const double hh = config_.headerHeight;
  twips::place(this, 0, 0, sw, sh - 450);
  twips::place(Picture1, 20, 0, sw - 40, hh);
  twips::setLeft(titleLabel, (sw - twips::width(titleLabel)) / 2);
  // The clock keeps its distance from the right edge, so on a wide screen it
  // does not run into the centred title.
  twips::setLeft(Label98, std::max(kClockLeft, sw - (twips::kDesignScreenWidth - kClockLeft)));
  twips::place(Frame1, 20, hh + 40, sw - 40, 100000);
  twips::setTop(scrollBar, hh);
  twips::setLeft(scrollBar, twips::width(Frame1) + twips::left(Frame1) - twips::width(scrollBar) - 40);
  twips::setHeight(scrollBar, sh - hh - 860);
  // The bar's least value shows the sheet where it stands now, its top
  // margin whole under the header.
  scrollBar->setMinimum(std::min(config_.scrollMin, kSheetOrigin - static_cast<int>(std::lround(hh + 40))));
  // The cover reaches the window's bottom edge, so no part of the sheet shows
  // below it before the first paper.
  twips::place(Picture2, 20, hh + 40, sw, std::max(sh - hh - 1000, twips::height(this) - (hh + 40)));
  // Header over the sheet, cover over both, the bar over everything.
  Picture1->raise();
  Picture2->raise();
  scrollBar->raise();
}

void TestFrame::Form_Load() {
  if (sheet_->waiting()) qApp->installEventFilter(this);
  layoutAtLoad();
  scrollBar->hide();
  // Under the cover until the first paper, and out of the Tab order with it.
  Frame1->hide();
  Timer1->setEnabled(false);
  submitButton->setEnabled(false);
  reportButton->setEnabled(false);
  generateButton->setEnabled(true);
  Label98->setText(QStringLiteral("00:00:00"));
  LblID->setText(student_.StuID);
  LblName->setText(student_.StuName);
  LblClass->setText(student_.StuClass);
  for (auto* b : {generateButton, submitButton, reportButton}) vb::setBackColor(b, kHeaderButton);
  loadSheet();
  sheet_->layout();
  orderTabs();
  // The sheet stands where the bar's value puts it from the start, so the
  // first scroll moves it by one step, not by a jump.
  scrollChange();
}

void TestFrame::generate() {
  setSolutionButtons(false, false);
  if (config_.tokenAfterSeed) {
    seed_ = rnd::randomize();
    testDate_ = clk::dateTimeText();
    TestToken = rnd::rndInt(10000, 0);
  } else {
    TestToken = rnd::rndInt(10000, 0);
    seed_ = rnd::randomize();
    testDate_ = clk::dateTimeText();
  }
  TestTokenCopy = static_cast<int>(TestToken);
  marks_.clear();
  resetPaper();
  Picture2->hide();
  Frame1->show();
  scrollBar->show();
  SetNull();
  drawPaper();
  generateButton->setEnabled(false);
  submitButton->setEnabled(true);
  reportButton->setEnabled(false);
  Timer1->setEnabled(true);
  StartTime = clk::timeText();
  startMs_ = clk::clock().monotonicMs();
  totalLabel->setText(QString());
  generated_ = true;
  scored_ = false;
  // The report of the last paper goes with it.
  // A solution window open for another test's paper keeps explaining it.
  const shell::Source own =
      config_.test == shell::TestId::Comprehensive ? shell::Source::Comprehensive : shell::Source::Chapter;
  for (const QString& w : sheet_->solutionWindows()) {
    const auto* open = qobject_cast<const SolutionFrame*>(vb::forms::find(w));
    if (!open || open->source() == own) vb::forms::unload(w);
  }
  QStringList unload = windowsToUnload();
  if (!config_.reportForm.isEmpty()) unload << config_.reportForm;
  for (const QString& w : unload) vb::forms::unload(w);
  buildProblems(Reach::Unmeasured);
  sheet_->layout();
  orderTabs();
  fitScrollRange();
  // A new paper opens at its top, ready for the first answer: the generate
  // button, now disabled, would otherwise hand the focus to submit.
  scrollBar->setValue(scrollBar->minimum());
  scrollChange();
  for (QWidget* w = reportButton->nextInFocusChain(); w != generateButton && w != this; w = w->nextInFocusChain())
    if (qobject_cast<QLineEdit*>(w) && w->isVisibleTo(this) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
}

void TestFrame::submit() {
  // A paper is scored once; submit is disabled after that anyway.
  if (!generated_ || scored_ || TestTokenCopy != static_cast<int>(TestToken)) return;
  TestTokenCopy += static_cast<int>(rnd::rndInt(10000, 0));
  const QString submitDate = clk::dateTimeText();
  // Submitting is final: Enter on the question keeps the paper.
  const msg::Result r = msg::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), msg::Buttons::YesNo,
                                    msg::Icon::None, config_.confirmTitle, this, msg::Result::No);
  if (r != msg::Result::Yes) {
    // No keeps the paper as it is, answers and clock included; the next
    // press asks again.
    TestTokenCopy = static_cast<int>(TestToken);
    return;
  }
  scored_ = true;
  TestTokenCopy = -1;
  generateButton->setEnabled(true);
  Timer1_Timer();  // the clock stops at the moment of submission
  Timer1->setEnabled(false);
  setSolutionButtons(true, true);
  reportButton->setEnabled(true);
  submitButton->setEnabled(false);
  Submission sub{.test = config_.test,
                 .student = student_,
                 .TestDate = testDate_,
                 .SubmitDate = submitDate,
                 .seed = seed_,
                 .answers = answers()};
  const ans::Score score = scorePaper(sub.answers);
  sub.TestScore = score.total;
  sub.TScore = score.TScore;
  sub.ZsdScore = score.ZsdScore;
  sub.ZsdMax = score.ZsdMax;
  submission_ = std::move(sub);
  applyScore(score);
  refreshReport();
  if (scoredHook()) scoredHook()(this, *submission_);
}

vb::Form* TestFrame::loadReport() {
  if (config_.reportForm.isEmpty() || !submission_) return nullptr;
  vb::Form* report = shell::loadReport(config_.reportForm, *submission_);
  if (report) vb::setOpener(report, reportButton);
  return report;
}

void TestFrame::refreshReport() {
  // A report reads its submission once, as it loads: one left open is built
  // anew, where it stood, so that it never shows an older submission.
  vb::Form* old = config_.reportForm.isEmpty() ? nullptr : vb::forms::find(config_.reportForm);
  if (!old) return;
  const bool shown = old->isVisible() && !old->isMinimized();
  const QPoint at = old->pos();
  vb::forms::unload(config_.reportForm);
  vb::Form* report = loadReport();
  if (!report || !shown) return;
  report->move(at);
  // Shown without the focus, which stays with the paper the student is
  // looking at.
  report->setAttribute(Qt::WA_ShowWithoutActivating);
  report->show();
  raise();
}

ans::Answers TestFrame::answers() const {
  ans::Answers a;
  for (const vb::TextBox* t : sheet_->boxes()) a[t->objectName().toStdString()] = t->text().toStdString();
  return a;
}

void TestFrame::applyScore(const ans::Score& s) {
  // Boxes of problems not built yet take their colours when they are.
  if (sheet_->waiting()) marks_ = s.boxes;
  for (const auto& [name, right] : s.boxes)
    if (vb::TextBox* t = sheet_->box(QString::fromStdString(name))) vb::setBackColor(t, right ? kBoxRight : kBoxWrong);
  totalLabel->setText(QString::number(s.total));
}

bool TestFrame::unsubmittedAnswers() const {
  if (!generated_ || scored_) return false;
  for (const vb::TextBox* t : sheet_->boxes())
    if (!t->text().isEmpty()) return true;
  return false;
}

void TestFrame::closeEvent(QCloseEvent* e) {
  if (unsubmittedAnswers() &&
      msg::msgBox(QStringLiteral("试卷尚未提交，关闭后已填写的答案将全部丢失。确定关闭吗？"), msg::Buttons::YesNo,
                  msg::Icon::Question, config_.confirmTitle, this, msg::Result::No) != msg::Result::Yes) {
    e->ignore();
    return;
  }
  vb::Form::closeEvent(e);
}

void TestFrame::openReport() {
  if (loadReport()) vb::forms::show(config_.reportForm);
}

void TestFrame::Timer1_Timer() {
  // Measured on the monotonic clock: right past midnight, and untouched by
  // other windows generating their papers.
  Label98->setText(elapsedText((clk::clock().monotonicMs() - startMs_) / 1000));
}

void TestFrame::scrollChange() {
  twips::setTop(Frame1, kSheetOrigin - scrollBar->value());
  buildProblems(Reach::InView);
}

void TestFrame::Form_Resize() { buildProblems(Reach::InView); }

int TestFrame::viewTop() const { return Picture1->y() + Picture1->height(); }

int TestFrame::viewBottom() const {
  int bottom = height();
  // A window taller than the screen's free area shows only that much.
  if (const QScreen* sc = screen(); sc && isVisible())
    bottom = std::min(bottom, mapFromGlobal(sc->availableGeometry().bottomLeft()).y() + 1);
  return std::max(bottom, viewTop() + 1);
}

void TestFrame::fitScrollRange() {
  double bottom = 0;
  for (QWidget* w : Frame1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bottom = std::max(bottom, twips::top(w) + twips::height(w));
  // The range ends where the sheet ends, with the margin it has at its top:
  // a longer one would only scroll the paper out of sight, a shorter one
  // would leave its end out of reach.
  const double need = kSheetOrigin + bottom + config_.sheet.top - twips::fromPx(viewBottom());
  const int max = std::max(scrollBar->minimum(), static_cast<int>(std::ceil(need)));
  if (max != scrollBar->maximum()) scrollBar->setMaximum(max);
}

void TestFrame::scrollBy(double twipsDown) {
  scrollBar->setValue(std::clamp(scrollBar->value() + static_cast<int>(std::lround(twipsDown)), scrollBar->minimum(),
                                 scrollBar->maximum()));
}

void TestFrame::bringIntoView(QWidget* w) {
  if (!scrollBar->isVisible()) return;
  const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
  // In whole large changes, as few as bring the control wholly into view.
  const double large = scrollBar->pageStep();
  double move = 0;
  if (r.top() < viewTop())
    move = -large * std::ceil(twips::fromPx(viewTop() - r.top()) / large);
  else if (r.bottom() + 1 > viewBottom())
    move = large * std::ceil(twips::fromPx(r.bottom() + 1 - viewBottom()) / large);
  if (move != 0) scrollBy(move);
}

void TestFrame::pageBy(int pages) { scrollBy(pages * twips::fromPx(viewBottom() - viewTop())); }

void TestFrame::keyPressEvent(QKeyEvent* e) {
  // Page keys that no control took (a box or a button passes them on).
  if (e->modifiers() == Qt::NoModifier && scrollBar->isVisible() &&
      (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp)) {
    pageBy(e->key() == Qt::Key_PageDown ? 1 : -1);
    return;
  }
  vb::Form::keyPressEvent(e);
}

bool TestFrame::eventFilter(QObject* obj, QEvent* e) {
  // Tab and Shift+Tab run through the whole sheet: what waits is built
  // before the focus moves.
  if (e->type() == QEvent::KeyPress && sheet_->waiting() && obj->isWidgetType() &&
      static_cast<QWidget*>(obj)->window() == this) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) buildProblems(Reach::Shown);
  }
  // On the bar too a page key turns a page, not one large change.
  if (obj == scrollBar && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp)) {
      pageBy(k->key() == Qt::Key_PageDown ? 1 : -1);
      return true;
    }
  }
  return vb::Form::eventFilter(obj, e);
}

void TestFrame::orderTabs() {
  // Reading order: the header's buttons, then the sheet line by line, left
  // to right, then its scroll bar. A control that is hidden or disabled is
  // passed over by Tab, so the order holds whatever the paper shows.
  struct Item {
    QWidget* w;
    QRect r;
  };
  std::vector<Item> items;
  for (QWidget* w : Frame1->findChildren<QWidget*>())
    if (w->focusPolicy() & Qt::TabFocus) items.push_back({w, QRect(w->mapTo(Frame1, QPoint(0, 0)), w->size())});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.r.top() < b.r.top(); });
  // A control whose middle lies within the first control of a line joins
  // that line.
  for (size_t first = 0; first < items.size();) {
    size_t end = first + 1;
    while (end < items.size() && items[end].r.center().y() <= items[first].r.bottom()) ++end;
    std::stable_sort(items.begin() + long(first), items.begin() + long(end),
                     [](const Item& a, const Item& b) { return a.r.left() < b.r.left(); });
    first = end;
  }
  // The boxes of one grid (a matrix, a column vector) are read as a whole,
  // where its first box comes: vectors side by side are not read across.
  QHash<const QWidget*, size_t> firstOf;
  auto unit = [](const Item& i) -> const QWidget* {
    QWidget* p = i.w->parentWidget();
    return qobject_cast<fx::MatrixBox*>(p) ? p : i.w;
  };
  for (size_t k = 0; k < items.size(); ++k)
    if (!firstOf.contains(unit(items[k]))) firstOf.insert(unit(items[k]), k);
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return firstOf.value(unit(a)) < firstOf.value(unit(b)); });
  QWidget* prev = reportButton;
  QWidget::setTabOrder(generateButton, submitButton);
  QWidget::setTabOrder(submitButton, reportButton);
  for (const Item& i : items) {
    QWidget::setTabOrder(prev, i.w);
    prev = i.w;
  }
  QWidget::setTabOrder(prev, scrollBar);
}

namespace {
// A click (left button released over the widget) hands the focus to the bar.
class FocusOnClick : public QObject {
 public:
  FocusOnClick(QWidget* w, QScrollBar* bar) : QObject(w), bar_(bar) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      auto* w = static_cast<QWidget*>(obj);
      if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()) && bar_ && bar_->isVisible())
        bar_->setFocus(Qt::MouseFocusReason);
    }
    return false;
  }

 private:
  QPointer<QScrollBar> bar_;
};
}  // namespace

void TestFrame::focusOnClick(QWidget* w) { new FocusOnClick(w, scrollBar); }

std::vector<QWidget*> TestFrame::stackPictures(const QString& base, int last, double width, double height,
                                               const std::function<QWidget*(int, QWidget*)>& make, double at) {
  Sheet& s = sheet();
  s.line();
  std::vector<QWidget*> out;
  for (int k = 0; k <= last; ++k) {
    QWidget* p = make(k, s.parent());
    p->setObjectName(vb::arrayName(base, k));
    p->setFont(s.textFont());
    twips::resize(p, width, height);
    p->hide();
    focusOnClick(p);
    if (k == 0)
      s.put(p, Sheet::Align::Baseline, Sheet::kAuto, at);
    else
      s.stack(p);
    out.push_back(p);
  }
  return out;
}

void TestFrame::setEnterChain(const QStringList& chain, EnterPast past) {
  enterChains_.push_back({chain, past});
  for (const QString& name : chain)
    if (vb::TextBox* t = sheet_->box(name)) joinEnterChain(enterChains_.size() - 1, t);
}

void TestFrame::setEnterChain(const std::vector<vb::TextBox*>& chain, EnterPast past) {
  const bool lineFeed = config_.enterOnLineFeed;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    std::vector<vb::TextBox*> rest(chain.begin() + static_cast<long>(i) + 1, chain.end());
    connect(chain[i], &vb::TextBox::KeyPress, this, [rest, past, lineFeed](int keyAscii) {
      if (keyAscii != 13 && !(lineFeed && keyAscii == 10)) return;
      for (vb::TextBox* next : rest) {
        if (next->isEnabled() && next->isVisible()) {
          next->setFocus(Qt::TabFocusReason);
          return;
        }
        if (past == EnterPast::Stop) return;
      }
    });
  }
}

}  // namespace shell
