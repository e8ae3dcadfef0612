#pragma once
// The pictures of problems 16 and 17: three vectors from the origin of the
// x, y, z axes over the shaded xOy plane, and three planes of a system in
// x, y, z. Each picture is a small scene in space seen from the front, a
// little from the right and above (x toward the viewer, y to the right, z
// up); planes are translucent pieces drawn back to front.
#include <QColor>
#include <QString>
#include <QVector3D>
#include <optional>
#include <utility>
#include <vector>

#include "platform/picturebox.h"

namespace ch4 {

// A plane piece: c + s u + t v for |s|, |t| <= 1.
struct PlanePiece {
    QVector3D c, u, v;
    QString name;  // markup drawn near its corner (s, t) = (0.8, 0.8); "" none
};

struct GeometryScene {
    bool axes = false;
    std::vector<PlanePiece> planes;
    std::vector<std::pair<QVector3D, QString>> vectors;    // tip and markup name, from the origin
    std::vector<std::pair<QVector3D, QVector3D>> cuts;     // where two planes meet
    std::optional<QVector3D> point;                        // the one point all planes share
    double elevation = 20;                                 // degrees the eye stands above the horizon
};

// Picture k (1..8) of problem 16 (three vectors) and of problem 17 (three
// planes); k = 0 gives picture 1.
const GeometryScene& vectorsScene(int k);
const GeometryScene& planesScene(int k);

// PictureJHT4T16(k) / PictureJHT4T17(k): a picture box that paints its scene.
class GeometryPicture : public vb::PictureBox {
    Q_OBJECT
 public:
    GeometryPicture(const GeometryScene& scene, QWidget* parent);
    const GeometryScene& scene() const { return scene_; }

 protected:
    void paintEvent(QPaintEvent* e) override;

 private:
    const GeometryScene& scene_;
};

}  // namespace ch4
