#include "shell/mainform.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/appsetup.h"
#include "platform/twips.h"
#include "shell/testframe.h"

namespace shell {
namespace {

struct TestEntry {
  const char* tip;
  const char* form;
};
const TestEntry kTests[6] = {
    {"第一章测试题", "Form0"},  {"第二章测试题", "Form20"}, {"第三章测试题", "Form30"},
    {"第四章测试题", "Form40"}, {"第五章测试题", "Form50"}, {"综合测试题", "Frmzonghe"},
};

constexpr double kButtonWidth = 3615, kButtonHeight = 765;

}  // namespace

PictureButton::PictureButton(int faceIndex, QWidget* parent) : vb::CommandButton(parent), faceIndex_(faceIndex) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

QImage PictureButton::face() const { return buttonFace(faceIndex_, size()); }

void PictureButton::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  FaceState state = FaceState::Normal;
  if (isDown())
    state = FaceState::Pressed;
  else if (underMouse())
    state = FaceState::Hover;
  QImage img = buttonFace(faceIndex_, size() * dpr, state);
  if (dpr != 1) img.setDevicePixelRatio(dpr);
  QPainter p(this);
  p.drawImage(0, 0, img);
  if (hasFocus()) {
    // Keyboard focus: a dotted ring inside the face's border.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe6, 0xd4, 0x9a), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
  }
}

MainForm::MainForm() : vb::Form(QStringLiteral("mainForm")) {
  setCaption(QStringLiteral("Quilora"));
  setWindowIcon(appIcon());
  for (int i = 0; i < 6; ++i) {
    auto* b = new PictureButton(i, this);
    b->setObjectName(vb::arrayName(QStringLiteral("Command1"), i));
    b->setToolTip(QString::fromUtf8(kTests[i].tip));
    // Design places; the load lays them out for the screen.
    twips::place(b, 600 + (i % 3) * 4000, 3000 + (i / 3) * 1200, kButtonWidth, kButtonHeight);
    connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    Command1.set(i, b);
  }
  Label1 = vb::makeLabel(this, QStringLiteral("Label1"), QString(), 840, 9480, 6015, 615);
  Label1->setToolTip(QStringLiteral("Varnholt简介"));
  Label1->setCursor(Qt::PointingHandCursor);
  connect(Label1, &vb::Label::Click, this, &MainForm::Label1_Click);
}

void MainForm::Form_Load() {
  const double sw = twips::screenWidth(), sh = twips::screenHeight();
  twips::move(this, 10, 10);
  twips::setHeight(this, sh);
  twips::setWidth(this, sw);

  // Positions are single-precision, as the controls keep them.
  auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  PictureButton* const b0 = Command1[0];
  const double h = single(twips::height(b0));
  const int w = static_cast<int>(std::nearbyint(twips::width(b0)));

  // On a screen larger than the design the banner grows with the background;
  // the first row moves down with it, keeping its designed distance below.
  twips::setTop(b0, single((2000 + 2 * h) * std::max(1.0, backgroundScale(size()))));
  const double g = (sh - twips::top(b0) - 4 * h - 600) / 4;
  twips::setTop(Command1[1], single(twips::top(b0) + h + g));
  twips::setTop(Command1[2], twips::top(Command1[1]));
  twips::setTop(Command1[3], single(twips::top(Command1[2]) + h + g));
  twips::setTop(Command1[4], twips::top(Command1[3]));
  twips::setTop(Command1[5], twips::top(Command1[3]));

  twips::setLeft(b0, single((sw - w) / 2.0));
  twips::setLeft(Command1[1], single(twips::left(b0) - 2410));
  auto nextTo = [&](int i) {
    return single(twips::left(Command1[i]) + twips::width(Command1[i]) + w / 3.0);
  };
  twips::setLeft(Command1[2], nextTo(1));
  twips::setLeft(Command1[3], single(twips::left(Command1[1]) - (2 * w) / 3.0));
  twips::setLeft(Command1[4], nextTo(3));
  twips::setLeft(Command1[5], nextTo(4));
}

void MainForm::Form_Resize() {
  const qreal dpr = devicePixelRatioF();
  background_ = backgroundPicture(size() * dpr);
  if (dpr != 1) background_.setDevicePixelRatio(dpr);
  // The click area goes where the background draws the link.
  const QRectF link = backgroundLinkArea(size());
  const double tw = twips::perPixel();
  twips::place(Label1, link.x() * tw, link.y() * tw, link.width() * tw, link.height() * tw);
  update();
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
  // Once the window is on screen, while the student chooses a test.
  if (!drawn_) QTimer::singleShot(0, [] { vb::startHeapReserve(); });
  drawn_ = true;
}

void MainForm::Command1_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  vb::forms::show(QString::fromLatin1(kTests[Index].form), [this](vb::Form* f) {
    if (auto* test = dynamic_cast<TestFrame*>(f)) test->setStudent(student_);
  });
}

void MainForm::Label1_Click() { vb::forms::show(QStringLiteral("Frmzhongxjj")); }

}  // namespace shell
