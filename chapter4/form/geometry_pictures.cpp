#include "chapter4/form/geometry_pictures.h"
#include "chapters/names.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_markup.h"
#include "shell/picturefit.h"

namespace ch4 {

namespace geometry_pictures {
namespace {

using chapters::alpha;
using V = QVector3D;

QString pi(int i) { return QStringLiteral("\\pi_%1").arg(i); }

// The shaded xOy plane under the vectors.
PlanePiece floorPlane() { return {V(0.35f, 0.35f, 0), V(1.15f, 0, 0), V(0, 1.15f, 0), QString()}; }

GeometryScene vectors(V a1, V a2, V a3) {
    GeometryScene s;
    s.axes = true;
    s.planes = {floorPlane()};
    s.vectors = {{a1, alpha(1)}, {a2, alpha(2)}, {a3, alpha(3)}};
    return s;
}

// Two vectors on one line point up-left and down-right on the picture; the
// third points up-right, clear of both and of the axes.
const V kOnLine(0.9f, -0.2f, 0.9f);
const V kOff(0.3f, 1.1f, 0.75f);

std::array<GeometryScene, 9> makeVectorScenes() {
    std::array<GeometryScene, 9> s;
    // 1: all three in the plane, no two on one line.
    s[1] = vectors(V(1.3f, 0.15f, 0), V(0.2f, 1.3f, 0), V(1.1f, 1.05f, 0));
    // 2: alpha1, alpha2 in the plane, alpha3 out of it.
    s[2] = vectors(V(1.3f, 0.2f, 0), V(0.15f, 1.3f, 0), V(0.5f, 0.6f, 1.2f));
    // 3: alpha2 and alpha3 on one line, alpha1 off it.
    s[3] = vectors(kOff, kOnLine, -0.6f * kOnLine);
    // 4: all three on one line.
    {
        const V d(0.4f, 0.55f, 0.5f);
        s[4] = vectors(d, 2.0f * d, -0.75f * d);
    }
    // 5: alpha2, alpha3 in the plane, alpha1 out of it.
    s[5] = vectors(V(0.45f, 0.55f, 1.2f), V(1.3f, 0.2f, 0), V(0.15f, 1.3f, 0));
    // 6: alpha1, alpha3 in the plane, alpha2 out of it.
    s[6] = vectors(V(1.3f, 0.2f, 0), V(0.45f, 0.55f, 1.2f), V(0.15f, 1.3f, 0));
    // 7: alpha1 and alpha2 on one line, alpha3 off it.
    s[7] = vectors(kOnLine, -0.6f * kOnLine, kOff);
    // 8: alpha1 and alpha3 on one line, alpha2 off it.
    s[8] = vectors(kOnLine, kOff, -0.6f * kOnLine);
    s[0] = s[1];
    return s;
}

// An upright plane through the z axis, turned deg from the x axis.
PlanePiece upright(double deg, V centre, const QString& name) {
    const double r = qDegreesToRadians(deg);
    return {centre, V(1.3f * float(std::cos(r)), 1.3f * float(std::sin(r)), 0), V(0, 0, 1.0f), name};
}

std::array<GeometryScene, 9> makePlaneScenes() {
    std::array<GeometryScene, 9> s;
    const V x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // 1: two level planes cut by an upright one.
    s[1].planes = {{V(0, 0, 0.75f), 1.3f * x, 1.2f * y, pi(1)},
                   {V(0, 0, -0.75f), 1.3f * x, 1.2f * y, pi(2)},
                   {V(0, 0, 0), 1.2f * y, 1.2f * z, pi(3)}};
    s[1].cuts = {{V(0, -1.2f, 0.75f), V(0, 1.2f, 0.75f)}, {V(0, -1.2f, -0.75f), V(0, 1.2f, -0.75f)}};
    // 2: three planes like the coordinate planes, one common point.
    s[2].planes = {{V(0, 0, 0), 1.2f * x, 1.2f * y, pi(1)},
                   {V(0, 0, 0), 1.2f * x, 1.0f * z, pi(2)},
                   {V(0, 0, 0), 1.2f * y, 1.0f * z, pi(3)}};
    s[2].cuts = {{-1.2f * x, 1.2f * x}, {-1.2f * y, 1.2f * y}, {-1.0f * z, 1.0f * z}};
    s[2].point = V(0, 0, 0);
    // 3: a fan of planes about one level line.
    for (int i = 0; i < 3; ++i) {
        const double r = qDegreesToRadians(-15.0 + 62.0 * i);
        s[3].planes.push_back({V(0, 0, 0), 1.5f * y, V(1.1f * float(std::cos(r)), 0, 1.1f * float(std::sin(r))), pi(i + 1)});
    }
    s[3].cuts = {{-1.5f * y, 1.5f * y}};
    // 4: the sides of a three-sided prism: they meet in three parallel lines.
    {
        const V a(-1.0f, 0, -0.55f), b(1.0f, 0, -0.55f), c(0, 0, 0.95f);
        const auto side = [&](V p, V q, int i) {
            return PlanePiece{(p + q) / 2, 1.3f * y, 0.75f * (q - p), pi(i)};
        };
        s[4].planes = {side(a, b, 1), side(b, c, 2), side(c, a, 3)};
        for (V p : {a, b, c}) s[4].cuts.push_back({p - 1.3f * y, p + 1.3f * y});
    }
    // 5: two upright parallel planes cut by a sloping one.
    s[5].planes = {{V(-0.9f, 0, 0), 1.3f * y, 1.0f * z, pi(1)},
                   {V(0.9f, 0, 0), 1.3f * y, 1.0f * z, pi(2)},
                   {V(0, 0, 0), 1.3f * y, V(1.25f, 0, -0.55f), pi(3)}};
    {
        const float h = 0.55f * 0.9f / 1.25f;
        s[5].cuts = {{V(-0.9f, -1.3f, h), V(-0.9f, 1.3f, h)}, {V(0.9f, -1.3f, -h), V(0.9f, 1.3f, -h)}};
    }
    // 6: one level plane and two upright ones crossing on the z axis.
    s[6].planes = {{V(0, 0, 0), 1.3f * x, 1.3f * y, pi(1)}, upright(-17, V(0, 0, 0), pi(2)),
                   upright(73, V(0, 0, 0), pi(3))};
    for (double deg : {-17.0, 73.0}) {
        const double r = qDegreesToRadians(deg);
        const V d(1.3f * float(std::cos(r)), 1.3f * float(std::sin(r)), 0);
        s[6].cuts.push_back({-d, d});
    }
    s[6].cuts.push_back({-1.0f * z, 1.0f * z});
    s[6].point = V(0, 0, 0);
    // 7: three upright planes through the z axis, none seen edge on.
    s[7].planes = {upright(58, V(0, 0, 0), pi(1)), upright(118, V(0, 0, 0), pi(2)), upright(178, V(0, 0, 0), pi(3))};
    s[7].cuts = {{-1.0f * z, 1.0f * z}};
    s[7].elevation = 38;  // from above, so the three do not cover each other
    // 8: the sides of an upright prism.
    {
        const V a(-0.9f, -0.8f, 0), b(0.9f, -0.6f, 0), c(0.1f, 0.95f, 0);
        const auto side = [&](V p, V q, int i) {
            return PlanePiece{(p + q) / 2, 0.75f * (q - p), 1.0f * z, pi(i)};
        };
        s[8].planes = {side(a, b, 1), side(b, c, 2), side(c, a, 3)};
        for (V p : {a, b, c}) s[8].cuts.push_back({p - 1.0f * z, p + 1.0f * z});
    }
    s[0] = s[1];
    return s;
}

const QColor kFill[3] = {QColor(70, 130, 220), QColor(240, 150, 50), QColor(80, 175, 100)};
const QColor kFloor(150, 160, 175);
const QColor kVector[3] = {QColor(200, 30, 40), QColor(30, 90, 200), QColor(20, 130, 60)};
const QColor kCut(150, 20, 30);

// The orthographic view: x toward the viewer and to the lower left.
struct View {
    V right, up, eye;
    explicit View(double elevation) {
        const double az = qDegreesToRadians(28.0), el = qDegreesToRadians(elevation);
        eye = V(float(std::cos(el) * std::cos(az)), float(std::cos(el) * std::sin(az)), float(std::sin(el)));
        right = V(float(-std::sin(az)), float(std::cos(az)), 0);
        up = V::crossProduct(eye, right);
    }
    QPointF screen(V p) const { return {V::dotProduct(right, p), V::dotProduct(up, p)}; }
    double depth(V p) const { return V::dotProduct(eye, p); }
};

// Every point the scene reaches, for fitting it into the box.
std::vector<V> extent(const GeometryScene& s) {
    std::vector<V> pts;
    for (const PlanePiece& p : s.planes)
        for (int i : {-1, 1})
            for (int j : {-1, 1}) pts.push_back(p.c + float(i) * p.u + float(j) * p.v);
    for (const auto& v : s.vectors) pts.push_back(v.first);
    if (s.axes)
        for (V a : {V(1.75f, 0, 0), V(0, 1.75f, 0), V(0, 0, 1.5f), V(-0.7f, 0, 0), V(0, -0.7f, 0), V(0, 0, -0.7f)})
            pts.push_back(a);
    return pts;
}

shell::PictureFit fit(const View& view, const GeometryScene& s, QRectF area) {
    std::vector<QPointF> outline;
    for (V p : extent(s)) outline.push_back(view.screen(p));
    return shell::fitPicture(outline, area);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width, double head) {
    const QLineF shaft(from, to);
    if (shaft.length() < 1) return;
    const QPointF d = (to - from) / shaft.length();
    const QPointF n(-d.y(), d.x());
    const QPointF base = to - head * d;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base + 0.3 * head * d);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, base + 0.38 * head * n, base - 0.38 * head * n}));
    p.setBrush(Qt::NoBrush);
}

void name(QPainter& p, const QString& markup, QPointF centre, const QFont& font, const QColor& colour) {
    const fx::Box b = fx::layoutFormula(fx::parseMarkup(markup), font, p.device());
    fx::paintBox(p, b, QPointF(centre.x() - b.width / 2, centre.y() + (b.ascent - b.descent) / 2), colour);
}

void paintScene(QPainter& p, const GeometryScene& s, QSizeF size, const QFont& font) {
    const View view(s.elevation);
    const double margin = std::max(16.0, 0.08 * std::min(size.width(), size.height()));
    const shell::PictureFit f = fit(view, s, QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin));
    auto at = [&](V q) { return f.px(view.screen(q)); };
    p.setRenderHint(QPainter::Antialiasing, true);

    // Planes back to front, translucent, so that the ones behind show through.
    std::vector<int> order(s.planes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return view.depth(s.planes[a].c) < view.depth(s.planes[b].c); });
    for (int i : order) {
        const PlanePiece& pl = s.planes[i];
        const QPolygonF poly({at(pl.c - pl.u - pl.v), at(pl.c + pl.u - pl.v), at(pl.c + pl.u + pl.v),
                              at(pl.c - pl.u + pl.v)});
        QColor fill = s.axes ? kFloor : kFill[i % 3];
        fill.setAlphaF(s.axes ? 0.3 : 0.4);
        p.setBrush(fill);
        p.setPen(QPen(s.axes ? kFloor.darker(130) : kFill[i % 3].darker(160), 1.2));
        p.drawPolygon(poly);
    }
    p.setBrush(Qt::NoBrush);
    for (const auto& [a, b] : s.cuts) {
        p.setPen(QPen(kCut, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(a), at(b));
    }
    if (s.point) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kCut);
        p.drawEllipse(at(*s.point), 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
    }

    const double head = std::max(8.0, 0.035 * std::min(size.width(), size.height()));
    if (s.axes) {
        const char* names[3] = {"x", "y", "z"};
        const V ends[3] = {V(1.75f, 0, 0), V(0, 1.75f, 0), V(0, 0, 1.5f)};
        for (int k = 0; k < 3; ++k) {
            arrow(p, at(-0.4f * ends[k]), at(ends[k]), QColor(70, 70, 70), 1.1, head * 0.8);
            const QPointF d = at(ends[k]) - at(V());
            name(p, QString::fromLatin1(names[k]), at(ends[k]) + 0.1 * d + QPointF(k == 2 ? 10 : 0, 0), font,
                 QColor(50, 50, 50));
        }
        name(p, QStringLiteral("O"), at(V()) + QPointF(-12, -9), font, QColor(50, 50, 50));
    }
    // Longer vectors first, so that a shorter one on the same line stays in sight.
    std::vector<int> byLength(s.vectors.size());
    for (std::size_t i = 0; i < byLength.size(); ++i) byLength[i] = int(i);
    std::sort(byLength.begin(), byLength.end(),
              [&](int a, int b) { return s.vectors[a].first.length() > s.vectors[b].first.length(); });
    for (int i : byLength) {
        const V tip = s.vectors[i].first;
        arrow(p, at(V()), at(tip), kVector[i % 3], 2.4, head);
    }
    for (std::size_t i = 0; i < s.vectors.size(); ++i) {
        const auto& [tip, markup] = s.vectors[i];
        const QPointF d = at(tip) - at(V());
        const double len = std::max(1.0, std::hypot(d.x(), d.y()));
        // Beside the tip, out of the line of the arrow.
        const QPointF off = QPointF(-d.y(), d.x()) / len * 13 + d / len * 10;
        name(p, markup, at(tip) + off, font, kVector[i % 3].darker(115));
    }
    for (std::size_t i = 0; i < s.planes.size(); ++i) {
        const PlanePiece& pl = s.planes[i];
        if (pl.name.isEmpty()) continue;
        name(p, pl.name, at(pl.c + 0.8f * pl.u + 0.78f * pl.v), font, kFill[i % 3].darker(170));
    }
}

}  // namespace
}  // namespace geometry_pictures

const GeometryScene& vectorsScene(int k) {
    static const std::array<GeometryScene, 9> scenes = geometry_pictures::makeVectorScenes();
    return scenes[k >= 0 && k <= 8 ? k : 0];
}

const GeometryScene& planesScene(int k) {
    static const std::array<GeometryScene, 9> scenes = geometry_pictures::makePlaneScenes();
    return scenes[k >= 0 && k <= 8 ? k : 0];
}

GeometryPicture::GeometryPicture(const GeometryScene& scene, QWidget* parent) : vb::PictureBox(parent), scene_(scene) {
    setFrameShape(QFrame::NoFrame);
}

void GeometryPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    geometry_pictures::paintScene(p, scene_, QSizeF(size()), font());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(170, 180, 200), 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace ch4
