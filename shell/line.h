#pragma once
// The line control of the user controls: a horizontal or vertical line between
// two points given in twips in its container's coordinates. It only draws; the mouse
// goes through to whatever lies beneath.
#include <QColor>
#include <QWidget>

namespace shell {

class Line : public QWidget {
  Q_OBJECT
 public:
  Line(QWidget* parent, const QString& name, const QColor& color, int borderWidthPx = 1);
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setCoords(double x1, double y1, double x2, double y2);
  QColor borderColor() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void place();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  QColor color_;
  int width_;
};

}  // namespace shell
