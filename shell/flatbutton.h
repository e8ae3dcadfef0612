#pragma once
// A picture button drawn flat: at rest only its picture, under the mouse a
// thin raised bevel, while pressed the bevel inverted. Used as the help box's
// fold button.
#include <QLabel>
#include <QPixmap>

#include "platform/controls.h"
#include "shell/line.h"
#include "platform/usercontrol.h"

namespace shell {

class FlatButton : public vb::UserControl {
  Q_OBJECT
 public:
  explicit FlatButton(QWidget* parent = nullptr);

  // 0 normal, 1 hover (bevel); other non-zero values: hover picture, no bevel.
  int Style() const { return style_; }
  void setStyle(int New_Style);
  using QWidget::setStyle;

  QPixmap NormalPicture() const;
  void setNormalPicture(const QPixmap& New_NormalPicture);
  QPixmap HoverPicture() const;
  void setHoverPicture(const QPixmap& New_HoverPicture);

  void ShowMsg(const QString& Msg);

  void ReadProperties(const vb::PropertyBag& bag) override;
  void WriteProperties(vb::PropertyBag& bag) const override;

  QLabel* imgButton = nullptr;
  vb::ControlArray<Line> LineButton;

 signals:
  void Click();

 protected:
  void UserControl_Resize() override { redraw(); }
  void UserControl_MouseMove() override { setStyle(1); }
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void redraw();
  void pressLines();

  QLabel* picNormal = nullptr;
  QLabel* picHover = nullptr;
  int style_ = 0;
  bool busy_ = false;
};

}  // namespace shell
