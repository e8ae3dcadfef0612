#pragma once
// A light-blue help panel with a title, a text and a fold button; folding
// shrinks it to a strip with the start of the title, unfolding restores it.
#include "platform/controls.h"
#include "shell/flatbutton.h"
#include "shell/line.h"
#include "platform/usercontrol.h"

namespace shell {

class HelpBox : public vb::UserControl {
  Q_OBJECT
 public:
  explicit HelpBox(QWidget* parent = nullptr);

  // 1 open, 0 folded. Setting it only stores the value; the next click of the
  // fold button acts on it.
  int Style() const { return style_; }
  void setStyle(int v) { style_ = v; }
  using QWidget::setStyle;

  QString Title() const;
  void setTitle(const QString& new_title);
  QString Text() const;
  void setText(const QString& new_text);

  void ReadProperties(const vb::PropertyBag& bag) override;
  void WriteProperties(vb::PropertyBag& bag) const override;

  void FlatButton1_Click();

  vb::Label* lblTitle = nullptr;
  vb::Label* lblText = nullptr;
  Line* Line1 = nullptr;
  Line* Line2 = nullptr;
  Line* Line3 = nullptr;
  Line* Line4 = nullptr;
  FlatButton* FlatButton1 = nullptr;

 signals:
  void ChangeClick();

 protected:
  void UserControl_Resize() override;
  void UserControl_MouseMove() override { FlatButton1->setStyle(0); }
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void resizeTo(double width, double height);

  int savedWidth_ = 0;
  int savedHeight_ = 0;
  int style_ = 1;
};

}  // namespace shell
