#include "testframe.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <cmath>

#include "msgbox.h"
#include "pictures.h"
#include "rng.h"
#include "storedlook.h"
#include "twips.h"
#include "wheel.h"

namespace shell {

CurrentUser& currentUser() {
  static CurrentUser u;
  return u;
}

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

// The header band, or a cover when given a title, painted at the box's size:
// on the design screen straight from the stored pictures, elsewhere drawn
// once for each size.
class PaintedBox : public vb::Frame {
 public:
  explicit PaintedBox(QWidget* parent, QString coverTitle = QString())
      : vb::Frame(parent), title_(std::move(coverTitle)) {
    // The picture covers every pixel, so what lies underneath (the sheet
    // under the cover, its top under the band) is never painted for nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.paper.isNull() || size_ != size()) {
      size_ = size();
      picture_ = title_.isEmpty() ? CoverPicture{headerPicture(size_), QImage(), QPoint()}
                                  : coverPicture(title_, size_);
    }
    QPainter p(this);
    p.drawImage(0, 0, picture_.paper);
    if (!picture_.words.isNull()) p.drawImage(picture_.at, picture_.words);
  }

 private:
  QString title_;
  QSize size_;
  CoverPicture picture_;
};

// A fixed caption of the header band. On the design screen it paints its
// stored look: the band's pixels under it with the caption drawn over them,
// found only where it stands on a band of the same size, as it was drawn.
class BandLabel : public vb::Label {
 public:
  using vb::Label::Label;

  QByteArray lookName() const { return shell::lookName(this, kind(), text(), ink()); }

  // The band under the label with the label's own painting over it.
  QImage drawLook() {
    QImage img = headerPicture(parentWidget()->size()).copy(geometry()).convertToFormat(QImage::Format_RGB32);
    render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (const QImage* l = look_.find(this, kind(), text(), ink()); l && l->size() == size()) {
      QPainter(this).drawImage(0, 0, *l);
      return;
    }
    vb::Label::paintEvent(e);
  }

 private:
  QColor ink() const { return palette().color(foregroundRole()); }
  QByteArray kind() const {
    // Its place on the band, its own background and how it lays out.
    const QWidget* band = parentWidget();
    QByteArray k = "band label";
    for (int n : {band->width(), band->height(), x(), y(), width(), height(), int(alignment()), int(isEnabled()),
                  int(autoFillBackground()), int(palette().color(backgroundRole()).rgba())})
      k += ' ' + QByteArray::number(n);
    return k + ' ' + style()->metaObject()->className();
  }
  StoredLook look_;
};

}  // namespace

std::vector<StoredPicture> TestFrame::bandLooks() const {
  const StoredLooksOff drawn;
  std::vector<StoredPicture> looks;
  for (vb::Label* l : bandCaptions_) {
    auto* b = static_cast<BandLabel*>(l);
    b->ensurePolished();
    looks.push_back({b->lookName(), b->drawLook()});
  }
  return looks;
}

TestFrame::TestFrame(const TestFrameConfig& config) : vb::Form(config.formName), config_(config) {
  setCaption(config.caption);
  const double hh = config.headerHeight;

  Frame1 = vb::makeFrame(this, QStringLiteral("Frame1"), 20, hh + 40, 15000, 100000);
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

  generateButton = vb::makeButton(Picture1, config.generateName, QStringLiteral("生成试题"), 8400, 960, 1335, 495);
  submitButton = vb::makeButton(Picture1, config.submitName, QStringLiteral("提　交"), 9720, 960, 1335, 495);
  reportButton = vb::makeButton(Picture1, config.reportName, QStringLiteral("试卷分析"), 11040, 960, 1335, 495);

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
  totalLabel = vb::makeLabel(Picture1, config.totalName, QString(), 13920, 1035, 900, 345);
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
  sheet_ = std::make_unique<Sheet>(this, Frame1, config.sheet);
}

TestFrame::~TestFrame() = default;

void TestFrame::SetNull() {
  for (vb::TextBox* t : sheet_->boxes()) {
    vb::setBackColor(t, kBoxWhite);
    t->setText(QString());
  }
}

void TestFrame::setBoxGreyed(vb::TextBox* box, bool greyed) {
  if (!box) return;
  box->setEnabled(!greyed);
  vb::setBackColor(box, greyed ? kBoxGrey : kBoxWhite);
}

void TestFrame::setSolutionButtons(bool visible, bool enabled) {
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
  // The cover reaches the window's bottom edge, so no part of the sheet shows
  // below it before the first paper.
  twips::place(Picture2, 20, hh + 40, sw, std::max(sh - hh - 1000, twips::height(this) - (hh + 40)));
  // Header over the sheet, cover over both, the bar over everything.
  Picture1->raise();
  Picture2->raise();
  scrollBar->raise();
}

void TestFrame::Form_Load() {
  layoutAtLoad();
  scrollBar->hide();
  Timer1->setEnabled(false);
  submitButton->setEnabled(false);
  reportButton->setEnabled(false);
  generateButton->setEnabled(true);
  Label98->setText(QStringLiteral("00:00:00"));
  const CurrentUser& u = currentUser();
  LblID->setText(u.StuID);
  LblName->setText(u.StuName);
  LblClass->setText(u.StuClass);
  for (auto* b : {generateButton, submitButton, reportButton}) vb::setBackColor(b, kHeaderButton);
  loadSheet();
  sheet_->layout();
}

void TestFrame::generate() {
  setSolutionButtons(false, false);
  if (config_.tokenAfterSeed) {
    rnd::randomize();
    currentUser().TestDate = clk::dateTimeText();
    TestToken = rnd::rndInt(10000, 0);
  } else {
    TestToken = rnd::rndInt(10000, 0);
    rnd::randomize();
    currentUser().TestDate = clk::dateTimeText();
  }
  TestTokenCopy = static_cast<int>(TestToken);
  resetPaper();
  Picture2->hide();
  scrollBar->show();
  SetNull();
  alg::clearZhFlags();
  drawPaper();
  generateButton->setEnabled(false);
  submitButton->setEnabled(true);
  reportButton->setEnabled(false);
  Timer1->setEnabled(true);
  StartTime = clk::timeText();
  record().StartTime = clk::clock().monotonicMs();
  totalLabel->setText(QString());
  generated_ = true;
  scored_ = false;
  QStringList unload = sheet_->solutionWindows() + windowsToUnload();
  for (const QString& w : unload) vb::forms::unload(w);
  sheet_->layout();
  fitScrollRange();
}

void TestFrame::submit() {
  // A paper is scored once; submit is disabled after that anyway.
  if (!generated_ || scored_ || TestTokenCopy != static_cast<int>(TestToken)) return;
  TestTokenCopy += static_cast<int>(rnd::rndInt(10000, 0));
  currentUser().SubmitDate = clk::dateTimeText();
  const msg::Result r = msg::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), msg::Buttons::YesNo,
                                    msg::Icon::None, config_.confirmTitle, this);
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
  applyScore(scorePaper(answers()));
  if (scoredHook()) scoredHook()(this, config_.test);
}

ans::Answers TestFrame::answers() const {
  ans::Answers a;
  for (const vb::TextBox* t : sheet_->boxes()) a[t->objectName().toStdString()] = t->text().toStdString();
  return a;
}

void TestFrame::applyScore(const ans::Score& s) {
  for (const auto& [name, right] : s.boxes)
    if (vb::TextBox* t = sheet_->box(QString::fromStdString(name))) vb::setBackColor(t, right ? kBoxRight : kBoxWrong);
  alg::TestRecord& r = record();
  r.TScore = s.TScore;
  r.ZsdScore = s.ZsdScore;
  r.ZsdMax = s.ZsdMax;
  totalLabel->setText(QString::number(s.total));
  currentUser().TestScore = s.total;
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
                  msg::Icon::Question, config_.confirmTitle, this) != msg::Result::Yes) {
    e->ignore();
    return;
  }
  vb::Form::closeEvent(e);
}

void TestFrame::openReport() {
  if (!config_.reportForm.isEmpty()) vb::forms::show(config_.reportForm);
}

void TestFrame::Timer1_Timer() {
  // Measured on the monotonic clock: right past midnight, and untouched by
  // other windows generating their papers.
  Label98->setText(elapsedText((clk::clock().monotonicMs() - record().StartTime) / 1000));
}

void TestFrame::scrollChange() { twips::setTop(Frame1, 1500 - scrollBar->value()); }

void TestFrame::fitScrollRange() {
  double bottom = 0;
  for (QWidget* w : Frame1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bottom = std::max(bottom, twips::top(w) + twips::height(w));
  const double view = twips::height(scrollBar);
  // Top = 1500 - value must reach above header + view - bottom, with a margin.
  // The range ends where the sheet ends: a longer one would only scroll the
  // paper out of sight, a shorter one would leave its end out of reach.
  const double need = bottom + 1500 - config_.headerHeight - view + 600;
  const int max = std::max(config_.scrollInitial, static_cast<int>(std::ceil(need)));
  if (max != scrollBar->maximum()) scrollBar->setMaximum(max);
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
