#include "shell/headerband.h"

#include <algorithm>

#include "platform/twips.h"
#include "shell/pictures.h"
#include "shell/testframe.h"

namespace shell {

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
// The clock's distance from the right edge on the design screen.
constexpr double kClockRight = twips::kDesignScreenWidth - kClockLeft;
constexpr double kMargin = 120;  // the fields' left edge in the band
constexpr double kGap = 240;
// The row the buttons and the score take in a narrow band: under the
// fields, the first button at the fields' left edge.
constexpr double kRowStep = 600;
constexpr double kFirstButton = 8400;
const QColor kClockBack(255, 192, 192);

}  // namespace

HeaderBand::HeaderBand(QWidget* window, const TestFrameConfig& config) : height_(config.headerHeight) {
  auto* header = new PaintedBox(window);
  header->setObjectName(QStringLiteral("Picture1"));
  Picture1 = header;
  twips::place(Picture1, 20, 0, 15000, height_);

  // The band's fixed captions, placed like any label.
  auto caption = [this](const QString& name, const QString& text, double left, double top, double width,
                        double height) {
    return vb::makeLabel(Picture1, name, text, left, top, width, height);
  };
  titleLabel = caption(config.titleName, config.caption, 2160, 240, 5175, 495);
  titleLabel->setFont(vb::songti(20, true));
  titleLabel->setAlignment(Qt::AlignCenter);
  titleLabel->setStyleSheet(QStringLiteral("color: rgb(30, 60, 120);"));

  auto button = [this](const QString& name, const QString& text, double left) {
    auto* b = new vb::CommandButton(text, Picture1);
    b->setObjectName(name);
    twips::place(b, left, 960, 1335, 495);
    return b;
  };
  generateButton = button(config.generateName, QStringLiteral("生成试题"), 8400);
  submitButton = button(config.submitName, QStringLiteral("提　交"), 9720);
  reportButton = button(config.reportName, QStringLiteral("试卷分析"), 11040);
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
  totalLabel = vb::makeLabel(Picture1, config.totalName, QString(), 13920, 1035, 900, 345);
  totalLabel->setFont(vb::songti(14, true));
  vb::setForeColor(totalLabel, QColor(200, 0, 0));

  for (QWidget* w : {static_cast<QWidget*>(generateButton), static_cast<QWidget*>(submitButton),
                     static_cast<QWidget*>(reportButton), static_cast<QWidget*>(tc), static_cast<QWidget*>(totalLabel)})
    moving_.emplace_back(w, QPointF(twips::left(w), twips::top(w)));

  Label98 = caption(QStringLiteral("Label98"), QStringLiteral("00:00:00"), kClockLeft, 480, 1755, 345);
  Label98->setAlignment(Qt::AlignCenter);
  Label98->setFont(vb::songti(12, true));
  vb::setBackColor(Label98, kClockBack);
}

void HeaderBand::layout(double w) {
  // One row of fields, buttons and score fits the design width; a narrower
  // window gives the buttons and the score a row of their own. A band that
  // scrolled sideways would hide them again.
  const bool narrow = w < twips::kDesignScreenWidth;
  twips::place(Picture1, 20, 0, w - 40, narrow ? narrowHeight() : height_);
  // The clock keeps its distance from the right edge, so on a wide screen it
  // does not run into the centred title; the title gives way to it on a
  // narrow one.
  const double clock = narrow ? w - kClockRight : std::max(kClockLeft, w - kClockRight);
  twips::setLeft(Label98, clock);
  const double title = (w - twips::width(titleLabel)) / 2;
  twips::setLeft(titleLabel, narrow ? std::max(kMargin, std::min(title, clock - kGap - twips::width(titleLabel))) : title);
  for (const auto& [c, at] : moving_)
    twips::move(c, narrow ? at.x() - kFirstButton + kMargin : at.x(), narrow ? at.y() + kRowStep : at.y());
  for (QWidget* b : buttons()) vb::setBackColor(b, kHeaderButton);
  // Over the sheet that scrolls under it.
  Picture1->raise();
}

double HeaderBand::minimumWidth() const {
  const double fields = twips::left(LblName) + twips::width(LblName) + kMargin;
  const double titleRow = kMargin + twips::width(titleLabel) + kGap + kClockRight;
  return twips::left(Picture1) + std::max(fields, titleRow);
}

double HeaderBand::narrowHeight() const { return height_ + kRowStep; }

void HeaderBand::showStage(Stage stage) {
  // In this order: a button that loses the focus as it is disabled hands it
  // to the next one that is enabled by then.
  switch (stage) {
    case Stage::Ready:
      submitButton->setEnabled(false);
      reportButton->setEnabled(false);
      generateButton->setEnabled(true);
      break;
    case Stage::Answering:
      generateButton->setEnabled(false);
      submitButton->setEnabled(true);
      reportButton->setEnabled(false);
      break;
    case Stage::Scored:
      generateButton->setEnabled(true);
      reportButton->setEnabled(true);
      submitButton->setEnabled(false);
      break;
  }
}

void HeaderBand::showStudent(const Student& student) {
  LblID->setText(student.StuID);
  LblName->setText(student.StuName);
  LblClass->setText(student.StuClass);
}

void HeaderBand::showTotal(const QString& total) { totalLabel->setText(total); }

void HeaderBand::showElapsed(qint64 seconds) { Label98->setText(elapsedText(seconds)); }

}  // namespace shell
