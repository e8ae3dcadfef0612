#pragma once
// The figures of problems 16 and 17, drawn on picture boxes at every generate.
//   16: unit vectors every 10 degrees (figure a) and their images under
//       A = (a, c; 0, d) (figure b), each image in its vector's colour, with
//       the eigen-directions and their images as thick lines;
//   17: the curve X^T A X = 1 of the eigenvalues l1 > 0 and l2 with the
//       eigenvectors (1, 1) and (1, -1), over the axes and the two diagonals.
#include <QColor>
#include <QWidget>
#include <array>

#include "platform/picturebox.h"

namespace ch5 {

// The colour of the ray at `degrees` (0..360, a multiple of 10) in the bands
// the two figures of problem 16 share.
QColor rayColour(int degrees);

// Both figures of problem 16 in the square scale -2000..2000 (one unit of
// length is 1000).
void drawUnitVectorMap(vb::PictureBox& before, vb::PictureBox& after, const std::array<std::array<int, 2>, 2>& m);

// The figure of problem 17 in the scale -2400..2400 by -2000..2000. Its
// semi-axes are drawn as 2000/l (ellipse) and 1000/l (hyperbola): the figure
// shows the type and the axes of the curve, not its proportions.
void drawQuadraticCurve(vb::PictureBox& box, int l1, int l2);

// Picture3: the arrow from figure a to figure b, labelled y = Ax.
class MapArrow : public QWidget {
    Q_OBJECT
 public:
    explicit MapArrow(QWidget* parent = nullptr);

 protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

 private:
    QWidget* label_;
};

}  // namespace ch5
