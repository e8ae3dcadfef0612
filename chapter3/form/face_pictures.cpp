/*
 * Draws a face with coordinate axes into a picture box, either as it is or after a 2×2 matrix has
 * been applied to its points. Both entry points build a face and hand it to drawFace, which clears
 * the box before drawing.
 */
#include "chapter3/form/face_pictures.h"

namespace ch3 {

namespace face_pictures {
namespace {

const QColor kLeftEye(50, 150, 255);
const QColor kPupil(0, 0, 255);

}  // namespace
}  // namespace face_pictures

void drawFace(vb::PictureBox& box, const t17::Face& f) {
  using namespace face_pictures;
  constexpr double kEdge = 2000;
  constexpr double u = t17::kUnit;
  box.Cls();
  // The upper edge gets the positive value, so y grows upwards as in the figure.
  box.Scale(-kEdge, kEdge, kEdge, -kEdge);
  // Each axis as one line: the same pixels as a point per unit, in one item.
  box.setDrawWidth(2);
  box.Line(-kEdge, 0, kEdge, 0);
  box.Line(0, -kEdge, 0, kEdge);
  // Ticks at 2 figure units on each half-axis.
  box.setDrawWidth(4);
  for (const auto& [x, y] : {std::pair{-2 * u, 0.0}, std::pair{2 * u, 0.0}, std::pair{0.0, 2 * u}, std::pair{0.0, -2 * u}})
    box.PSet(x, y);
  box.setDrawWidth(2);
  // The outline's size bounds the index for the eyes and mouth too, so those lists must be at
  // least as long.
  for (std::size_t i = 0; i < f.outline.size(); ++i) {
    box.PSet(f.leftEye[i].x, f.leftEye[i].y, kLeftEye);
    box.PSet(f.rightEye[i].x, f.rightEye[i].y);
    box.PSet(f.mouth[i].x, f.mouth[i].y);
    box.PSet(f.outline[i].x, f.outline[i].y);
  }
  // Pupils, nose and brows are in figure units and need the factor u; the curves above are plotted
  // unscaled.
  for (const t17::Point& p : f.pupils) box.PSet(u * p.x, u * p.y, kPupil);
  const auto& n = f.nose;
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
    box.Line(u * n[a].x, u * n[a].y, u * n[b].x, u * n[b].y);
  const auto& e = f.brows;
  box.Line(u * e[0].x, u * e[0].y, u * e[1].x, u * e[1].y, kLeftEye);
  box.Line(u * e[2].x, u * e[2].y, u * e[3].x, u * e[3].y);
}

void SetPictureCh3T171(vb::PictureBox& box) { drawFace(box, t17::figure()); }

void SetPictureCh3T172(vb::PictureBox& box, const t17::Mat2& m) { drawFace(box, t17::image(t17::figure(), m)); }

}  // namespace ch3
