/*
 * Lays out a help panel that folds to a small strip and back. UserControl_Resize reads style_ to
 * decide how much to lay out, so the order in which a click changes style_ and the size matters.
 * Folding saves the open size and unfolding returns to it; both then change the button's picture.
 * Mouse moves over the text or the panel set the button back to its flat style, as it does not do
 * so by itself.
 */
#include "shell/helpbox.h"

#include <QEvent>
#include <cmath>

#include "shell/pictures.h"
#include "platform/twips.h"

namespace shell {
namespace {
constexpr double kFoldedWidth = 1575, kFoldedHeight = 495;

// Both states get the same picture, so hovering changes only the bevel.
void setPictures(FlatButton* b, int resource) {
  b->setNormalPicture(loadResPicture(resource));
  b->setHoverPicture(loadResPicture(resource));
}
}  // namespace

HelpBox::HelpBox(QWidget* parent) : vb::UserControl(parent) {
  setObjectName(QStringLiteral("HelpBox"));
  twips::resize(this, 4815, 3615);

  lblTitle = vb::makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("帮助"), 120, 120, 3975, 255);
  lblTitle->setFont(vb::songti(12, true));
  lblText = vb::makeLabel(this, QStringLiteral("lblText"), QString(), 120, 480, 4575, 2985);
  lblText->setFont(vb::songti(12, true));
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vb::setBackColor(lblText, vb::rgb(192, 255, 192));
  vb::setForeColor(lblText, vb::rgb(255, 0, 0));
  // Without tracking, moves would arrive only while a mouse button is held, and the bevel would
  // stay after the pointer slid onto the text.
  lblText->setMouseTracking(true);
  lblText->installEventFilter(this);

  Line1 = new Line(this, QStringLiteral("Line1"), vb::rgb(255, 255, 255), 2);
  Line2 = new Line(this, QStringLiteral("Line2"), vb::rgb(64, 64, 64));
  Line3 = new Line(this, QStringLiteral("Line3"), vb::rgb(255, 255, 255), 2);
  Line4 = new Line(this, QStringLiteral("Line4"), vb::rgb(64, 64, 64));

  FlatButton1 = new FlatButton(this);
  FlatButton1->setObjectName(QStringLiteral("FlatButton1"));
  twips::place(FlatButton1, 4340, 120, 375, 295);
  connect(FlatButton1, &FlatButton::Click, this, &HelpBox::FlatButton1_Click);

  // Initialize
  vb::setBackColor(this, vb::rgb(141, 188, 248));
  style_ = 1;
  FlatButton1->setStyle(0);
  setPictures(FlatButton1, 101);
  UserControl_Resize();
}

QString HelpBox::Title() const { return lblTitle->text(); }

void HelpBox::setTitle(const QString& new_title) {
  lblTitle->setText(new_title);
  PropertyChanged(QStringLiteral("Title"));
}

QString HelpBox::Text() const { return lblText->text(); }

void HelpBox::setText(const QString& new_text) {
  lblText->setText(new_text);
  PropertyChanged(QStringLiteral("Text"));
}

void HelpBox::ReadProperties(const vb::PropertyBag& bag) {
  setTitle(bag.readProperty(QStringLiteral("title"), QStringLiteral("帮助")).toString());
  setText(bag.readProperty(QStringLiteral("Text"), QString()).toString());
}

void HelpBox::WriteProperties(vb::PropertyBag& bag) const {
  bag.writeProperty(QStringLiteral("title"), Title());
  bag.writeProperty(QStringLiteral("text"), Text());
}

void HelpBox::FlatButton1_Click() {
  int picture = 0;
  if (style_ == 1) {
    // Set before the resize, so that the layout of the strip moves only the button and leaves the
    // lines and text at their open places.
    style_ = 0;
    savedWidth_ = static_cast<int>(std::nearbyint(twips::width(this)));
    savedHeight_ = static_cast<int>(std::nearbyint(twips::height(this)));
    resizeTo(kFoldedWidth, kFoldedHeight);
    picture = 102;
  } else if (style_ == 0) {
    // A box that was never folded has no size to go back to: it keeps the
    // one it has rather than shrinking to nothing.
    if (savedWidth_ > 0 || savedHeight_ > 0) resizeTo(savedWidth_, savedHeight_);
    // The resize above ran under style 0 and moved only the button; with the open style set, the
    // explicit call lays out the lines and text.
    style_ = 1;
    UserControl_Resize();
    picture = 101;
  }
  if (picture) {
    FlatButton1->setStyle(0);
    setPictures(FlatButton1, picture);
  }
  // Sent on each click, also when another style value left size and picture as they were.
  emit ChangeClick();
}

void HelpBox::resizeTo(double width, double height) {
  twips::resize(this, width, height);
  // A hidden widget hears of its new size only when shown; the layout must
  // follow the size at once, as the fold depends on the order of events.
  if (!isVisible()) UserControl_Resize();
}

// Open at 4815 by 3615 twips, the button goes to 4815 - 375 - 100 = 4340 and the text becomes 4575
// by 3035. Folded to 1575 by 495, the button goes to 1100 and the rest is left alone, as the text
// height would come to 495 - 580 = -85.
void HelpBox::UserControl_Resize() {
  const double W = twips::width(this), H = twips::height(this);
  if (style_ != 0 && style_ != 1) return;
  twips::setLeft(FlatButton1, W - twips::width(FlatButton1) - 100);
  if (style_ == 0) return;
  Line1->setCoords(0, 0, W, 0);
  Line2->setCoords(0, H, W, H);
  Line3->setCoords(0, 0, 0, H);
  Line4->setCoords(W, 0, W, H);
  twips::setWidth(lblText, W - 240);
  twips::setHeight(lblText, H - 580);
}

bool HelpBox::eventFilter(QObject* obj, QEvent* e) {
  if (obj == lblText && e->type() == QEvent::MouseMove) FlatButton1->setStyle(0);
  return false;
}

}  // namespace shell
