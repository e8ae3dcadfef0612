#include "shell/mainform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/placement.h"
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

// The faces and sizes a test window opens with (its controls, sheet, header
// band and cover), loaded while the student looks for a button: the start
// window itself needs none.
void loadTestWindowFonts() {
  const QString sample = QStringLiteral("线性代数第一章测试题 0123456789");
  for (const QFont& f : {QApplication::font(), vb::songti(9), vb::songti(12), vb::songti(14), vb::songti(10.5, true),
                         vb::songti(12, true), vb::songti(14, true), vb::songti(20, true), vb::songti(30, true)})
    QFontMetrics(f).horizontalAdvance(sample);
}

}  // namespace

PictureButton::PictureButton(int faceIndex, QWidget* parent) : vb::CommandButton(parent), faceIndex_(faceIndex) {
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
  if (vb::marksFocus(this)) {
    // Keyboard focus: a white ring inside the gold border, plain against the
    // navy face.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 5, 5);
    // The window is whole on the screen once its focus mark is.
    if (auto* start = qobject_cast<MainForm*>(window())) start->shownWhole();
  }
}

namespace {
// The about link over the background: reached by Tab after the buttons,
// pressed by Enter or Space, marked while it has the focus.
class LinkArea : public vb::Label {
 public:
  explicit LinkArea(QWidget* parent) : vb::Label(parent) { setFocusPolicy(Qt::TabFocus); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    if (e->modifiers() == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
      if (!e->isAutoRepeat()) emit Click();
      return;
    }
    vb::Label::keyPressEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    vb::Label::paintEvent(e);
    if (hasFocus()) vb::drawFocusMark(this);
  }
};
}  // namespace

MainForm::MainForm() : vb::Form(QStringLiteral("mainForm")) {
  setCaption(QStringLiteral("Quilora"));
  // The background covers every pixel: nothing is filled under it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int i = 0; i < 6; ++i) {
    auto* b = new PictureButton(i, this);
    b->setObjectName(vb::arrayName(QStringLiteral("Command1"), i));
    b->setToolTip(QString::fromUtf8(kTests[i].tip));
    // Design places; the load lays them out for the screen.
    twips::place(b, 600 + (i % 3) * 4000, 3000 + (i / 3) * 1200, kButtonWidth, kButtonHeight);
    connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    Command1.set(i, b);
  }
  Label1 = new LinkArea(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  twips::place(Label1, 840, 9480, 6015, 615);
  Label1->setToolTip(QStringLiteral("Varnholt简介"));
  connect(Label1, &vb::Label::Click, this, &MainForm::Label1_Click);
  for (int i = 0; i < 6; ++i) QWidget::setTabOrder(Command1[i], i < 5 ? static_cast<QWidget*>(Command1[i + 1]) : Label1);
  // The button that takes the focus when the window is first activated.
  Command1[0]->setFocus(Qt::OtherFocusReason);
  vb::keepOnScreen(this);
}

void MainForm::Form_Load() {
  const double sw = twips::screenWidth(), sh = twips::screenHeight();
  // The screen less its panels and the window's frame: nothing of it lies
  // past an edge.
  const QRect area = vb::availableArea(this);
  move(area.topLeft());
  resize(vb::roomFor(this));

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
  // The click area goes where the background draws the link.
  const QRectF link = backgroundLinkArea(size());
  const double tw = twips::perPixel();
  twips::place(Label1, link.x() * tw, link.y() * tw, link.width() * tw, link.height() * tw);
  update();
}

void MainForm::paintEvent(QPaintEvent* e) {
  const qreal dpr = devicePixelRatioF();
  const QSize pixels = size() * dpr;
  QPainter p(this);
  // Where the window's buffer holds the picture's pixels one for one, the
  // cached picture is read straight into it: mapping the file would cost a
  // page fault for every few pages of it, the better part of the paint on
  // a large screen.
  const QTransform toBuffer = p.deviceTransform();
  if (auto* buffer = dynamic_cast<QImage*>(p.paintEngine()->paintDevice());
      buffer && toBuffer.type() <= QTransform::TxScale && toBuffer.m11() == dpr && toBuffer.m22() == dpr) {
    bool copied = true;
    for (const QRect& r : e->region()) {
      const QRectF in(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr);
      const QRect part = in.toAlignedRect();
      copied = copied && QRectF(part) == in &&
               copyBackground(pixels, part, *buffer, toBuffer.map(QPointF(r.topLeft())).toPoint());
    }
    if (copied) return;
  }
  // Only the part asked for: the rest of the cached picture is not read.
  const QImage background = backgroundPicture(pixels);
  const QRect r = e->rect();
  p.drawImage(r, background, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void MainForm::shownWhole() {
  if (shownWhole_) return;
  shownWhole_ = true;
  QTimer::singleShot(0, this, [this] {
    // The icon and the pointing hand cost the first frame a look through
    // the icon and cursor themes.
    setWindowIcon(appIcon());
    for (int i = 0; i < 6; ++i) Command1[i]->setCursor(Qt::PointingHandCursor);
    Label1->setCursor(Qt::PointingHandCursor);
    loadTestWindowFonts();
  });
}

void MainForm::Command1_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  vb::forms::show(QString::fromLatin1(kTests[Index].form), [this](vb::Form* f) {
    if (auto* test = dynamic_cast<TestFrame*>(f)) test->setStudent(student_);
  });
}

void MainForm::Label1_Click() { vb::forms::show(QStringLiteral("Frmzhongxjj")); }

}  // namespace shell
