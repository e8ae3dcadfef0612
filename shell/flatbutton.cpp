/*
 * Keeps two pictures in hidden labels and shows one of them in imgButton, framed by four lines
 * when the style is 1. Changes of style, picture or size lead to redraw, which works out the
 * places afresh from the current size. Mouse moves over the picture or the control set style 1;
 * nothing here sets it back, so the owner calls setStyle(0) once the pointer has moved on. A press
 * and a release each swap the sides of the bevel, and the release may emit Click.
 */
#include "shell/flatbutton.h"

#include <QMouseEvent>
#include <cmath>

#include "platform/msgbox.h"
#include "platform/twips.h"

namespace shell {
namespace {
QLabel* pictureHolder(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->hide();
  return l;
}

QVariant picture(const QPixmap& p) { return QVariant::fromValue(p); }
}  // namespace

FlatButton::FlatButton(QWidget* parent) : vb::UserControl(parent) {
  setObjectName(QStringLiteral("FlatButton"));
  picNormal = pictureHolder(this, QStringLiteral("picNormal"));
  picHover = pictureHolder(this, QStringLiteral("picHover"));
  imgButton = new QLabel(this);
  imgButton->setObjectName(QStringLiteral("imgButton"));
  imgButton->setMouseTracking(true);
  imgButton->installEventFilter(this);
  const QColor light(255, 255, 255), grey(128, 128, 128);
  // Top, bottom, left and right, in the order redraw places them: white at the top and left with
  // grey opposite looks raised.
  const QColor colors[4] = {light, grey, light, grey};
  for (int i = 0; i < 4; ++i) {
    auto* l = new Line(this, vb::arrayName(QStringLiteral("LineButton"), i), colors[i]);
    l->hide();
    LineButton.set(i, l);
  }
  setStyle(0);  // Initialize
}

// Mouse moves ask for style 1 again and again; an unchanged value returns before the redraw.
void FlatButton::setStyle(int New_Style) {
  if (New_Style == style_) return;
  style_ = New_Style;
  redraw();
}

QPixmap FlatButton::NormalPicture() const { return picNormal->pixmap(); }
QPixmap FlatButton::HoverPicture() const { return picHover->pixmap(); }

void FlatButton::setNormalPicture(const QPixmap& New_NormalPicture) {
  picNormal->setPixmap(New_NormalPicture);
  PropertyChanged(QStringLiteral("NormalPicture"));
  redraw();
}

void FlatButton::setHoverPicture(const QPixmap& New_HoverPicture) {
  picHover->setPixmap(New_HoverPicture);
  PropertyChanged(QStringLiteral("HoverPicture"));
  redraw();
}

void FlatButton::ShowMsg(const QString& Msg) {
  msg::msgBox(QStringLiteral("Show Msg :") + Msg, msg::Buttons::OK, msg::Icon::Information,
              QStringLiteral("平面按钮"), this);
}

void FlatButton::ReadProperties(const vb::PropertyBag& bag) {
  setNormalPicture(bag.readProperty(QStringLiteral("NormalPicture"), picture(QPixmap())).value<QPixmap>());
  setHoverPicture(bag.readProperty(QStringLiteral("HoverPicture"), picture(QPixmap())).value<QPixmap>());
}

void FlatButton::WriteProperties(vb::PropertyBag& bag) const {
  bag.writeProperty(QStringLiteral("NormalPicture"), picture(NormalPicture()), picture(QPixmap()));
  bag.writeProperty(QStringLiteral("HoverPicture"), picture(HoverPicture()), picture(QPixmap()));
}

void FlatButton::redraw() {
  if (busy_) return;
  busy_ = true;
  imgButton->hide();
  for (auto& [i, l] : LineButton) l->hide();

  const QPixmap pic = style_ != 0 ? HoverPicture() : NormalPicture();
  imgButton->setPixmap(pic);
  // An image takes the size of its picture and is centred, also when it is
  // larger than the control (then it is clipped on both sides alike).
  const double iw = twips::fromPx(pic.width()), ih = twips::fromPx(pic.height());
  const double sw = twips::width(this), sh = twips::height(this);
  twips::place(imgButton, (sw - iw) / 2, (sh - ih) / 2, iw, ih);

  // The far lines lie 30 twips inside the edge: a control of 375 by 295 twips gives e = 345 and d
  // = 265.
  const double d = std::nearbyint(sh - 30), e = std::nearbyint(sw - 30);
  LineButton[0]->setCoords(0, 0, e, 0);
  LineButton[1]->setCoords(0, d, e, d);
  LineButton[2]->setCoords(0, 0, 0, d);
  LineButton[3]->setCoords(e, 0, e, d);

  imgButton->show();
  if (style_ == 1)
    for (auto& [i, l] : LineButton) l->show();
  busy_ = false;
}

// The lines keep their colours and trade places instead, which brings grey to the top and left; a
// second call puts them back.
void FlatButton::pressLines() {
  auto swap = [](Line* a, Line* b) {
    const double x1 = a->X1(), y1 = a->Y1(), x2 = a->X2(), y2 = a->Y2();
    a->setCoords(b->X1(), b->Y1(), b->X2(), b->Y2());
    b->setCoords(x1, y1, x2, y2);
  };
  swap(LineButton[0], LineButton[1]);
  swap(LineButton[2], LineButton[3]);
}

bool FlatButton::eventFilter(QObject* obj, QEvent* e) {
  if (obj != imgButton) return false;
  switch (e->type()) {
    case QEvent::MouseMove:
      setStyle(1);
      break;
    case QEvent::MouseButtonPress:
      pressLines();
      return true;
    case QEvent::MouseButtonRelease: {
      // Swapped before Click is emitted: a receiver may cause a redraw, which resets the
      // coordinates, and a swap after that would leave the bevel inverted.
      pressLines();
      auto* me = static_cast<QMouseEvent*>(e);
      // A release outside the picture, or of a button other than the left, gives no click.
      if (me->button() == Qt::LeftButton && imgButton->rect().contains(me->position().toPoint())) emit Click();
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace shell
