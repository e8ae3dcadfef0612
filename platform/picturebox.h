#pragma once
// A picture box: a frame the windows draw figures on with PSet, Line and
// Circle in a coordinate system of their own choosing.
//
// The drawing is kept as a display list and painted from it, so it survives
// repaints, being covered and the sheet scrolling under it. Each item keeps
// the scale in force when it was drawn and is mapped to pixels at paint time
// from the box's current size: a box resized after drawing shows the same
// figure stretched to its new size, the way a user scale is defined by the
// client area. Without a Scale the unit is the twip, which does not stretch.
// Widths stay in pixels either way.
#include <QColor>
#include <QPointF>
#include <optional>
#include <vector>

#include "platform/controls.h"

namespace vb {

// The user coordinates of the client area's top-left (x1, y1) and
// bottom-right (x2, y2) corners.
struct PictureScale {
  double x1, y1, x2, y2;
};

struct PictureItem {
  enum class Kind { Point, Line, Circle };
  Kind kind = Kind::Point;
  QPointF from{};  // the point, the line's start or the circle's centre
  QPointF to{};    // the line's end
  double radius = 0;  // in units of the x axis
  QColor color{};
  int width = 1;
  std::optional<PictureScale> scale{};  // none: twips from the top-left
};

class PictureBox : public Frame {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void Cls();
  void Scale(double x1, double y1, double x2, double y2);
  // An invalid colour draws in ForeColor.
  void PSet(double x, double y, const QColor& color = QColor());
  void Line(double x1, double y1, double x2, double y2, const QColor& color = QColor());
  void Circle(double x, double y, double radius, const QColor& color = QColor());

  void setDrawWidth(int px);
  int drawWidth() const { return drawWidth_; }
  void setForeColor(const QColor& c) { foreColor_ = c; }
  QColor foreColor() const { return foreColor_; }
  void setBackColor(const QColor& c);
  QColor backColor() const;

  // Where the last figure ended (CurrentX, CurrentY).
  QPointF currentPoint() const { return current_; }
  const std::vector<PictureItem>& items() const { return items_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void add(PictureItem item, const QColor& color);

  std::vector<PictureItem> items_;
  std::optional<PictureScale> scale_;
  QColor foreColor_ = Qt::black;
  int drawWidth_ = 1;
  QPointF current_;
};

PictureBox* makePictureBox(QWidget* parent, const QString& name, double left, double top, double width,
                           double height);

}  // namespace vb
