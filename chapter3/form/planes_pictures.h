#pragma once
// The pictures of problem 16: three planes in space, lying as the picture's
// configuration says (two parallel planes cut by a third, one common point,
// one common line, three parallel lines of intersection). Each plane is a
// bounded piece, translucent, seen from above and in front; the lines where
// two planes cut are drawn bold and the common point is marked, with the
// parts behind a plane dashed.
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector3D>
#include <array>

#include "platform/controls.h"

namespace ch3 {

// A plane piece: c + s u + t v for |s|, |t| <= 1.
struct PlanePiece {
    QVector3D c, u, v;
    QPointF label;  // (s, t) where its name stands
};

struct PlanesScene {
    std::array<PlanePiece, 3> planes;
    double azimuth = 30;    // degrees, the eye turned right of straight ahead
    double elevation = 22;  // degrees above the horizon
};

// The scene of picture k (1..8); 0 is a copy of picture 1.
const PlanesScene& planesScene(int k);

// Picture k drawn into an image of that size (device-independent pixels).
QImage planesPicture(int k, QSize size);

// PictureJHT(k).
class PlanesPicture : public vb::Frame {
    Q_OBJECT
 public:
    PlanesPicture(int k, QWidget* parent);
    int index() const { return k_; }

 protected:
    void paintEvent(QPaintEvent* e) override;

 private:
    int k_;
    QImage cache_;
};

}  // namespace ch3
