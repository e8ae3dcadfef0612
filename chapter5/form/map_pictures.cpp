/*
 * Draws the plane-map figures and the quadratic curve on picture boxes, and paints the arrow
 * between the map figures as a widget. Each drawing function clears its boxes and sets their scale
 * before the first stroke, so a box can be drawn again for the next paper. Later strokes lie over
 * earlier ones, so the order of drawing matters. MapArrow works from its current size and palette
 * instead.
 */
#include "chapter5/form/map_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>

#include "platform/formula/formula_view.h"
#include "chapter5/paper/problems16to17.h"

namespace ch5 {

namespace map_pictures {
namespace {

// The old program's pi, so the rays fall where it put them.
constexpr double kPi = 3.141592;
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

int component(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

}  // namespace
}  // namespace map_pictures

QColor rayColour(int i) {
    using namespace map_pictures;
    if (i <= 40) return QColor(component(255 - 5.0 * i), 0, 0);
    if (i <= 80) return QColor(50, component(255 - 2.0 * i), 0);
    if (i <= 120) return QColor(50, 50, component(255 - i / 2.0));
    // The quarter steps can end in one half, where component's rounding shows: 130 gives 82.5 and
    // so 82, 150 gives 87.5 and so 88.
    if (i <= 160) return QColor(component(i / 4.0 + 50), 50, component(255 - i / 2.0));
    if (i <= 200) return QColor(255 - i, 255 - i, 255 - i);
    return QColor(100, 100, 100);
}

void drawUnitVectorMap(vb::PictureBox& before, vb::PictureBox& after, const std::array<std::array<int, 2>, 2>& m) {
    using namespace map_pictures;
    constexpr double kEdge = 2000, kUnit = 1000;
    for (vb::PictureBox* b : {&before, &after}) {
        b->Cls();
        b->setDrawWidth(1);
        // The top edge is given the larger y, so y grows upwards as in the mathematics.
        b->Scale(-kEdge, kEdge, kEdge, -kEdge);
        b->Line(-kEdge, 0, kEdge, 0);
        b->Line(0, -kEdge, 0, kEdge);
    }
    for (vb::PictureBox* b : {&before, &after}) b->Circle(0, 0, kUnit);
    // The quarter rays stand out in colours of their own.
    const QColor quarter[4] = {kRed, kGreen, kBlue, kBlack};
    for (int i = 0; i <= 360; i += 10) {
        const double t = kPi * i / 180, x = std::cos(t), y = std::sin(t);
        // The image is the matrix times the unit vector: for rows (1, 1) and (0, 2), the ray at 90
        // degrees ends near (1, 2), drawn at (1000, 2000).
        const double X = m[0][0] * x + m[0][1] * y, Y = m[1][0] * x + m[1][1] * y;
        const auto ray = [&](const QColor& colour) {
            before.Line(0, 0, kUnit * x, kUnit * y, colour);
            after.Line(0, 0, kUnit * X, kUnit * Y, colour);
        };
        ray(rayColour(i));
        // Excluding 360 keeps the index within the four colours, since 360 / 90 would be 4.
        if (i % 90 == 0 && i < 360) ray(quarter[i / 90]);
    }
    const t16::Eigen e = t16::eigen(m);
    before.setDrawWidth(3);
    after.setDrawWidth(3);
    before.Line(0, 0, kUnit * e.w1[0], kUnit * e.w1[1], kBlue);
    before.Line(0, 0, kUnit * e.w2[0], kUnit * e.w2[1], kRed);
    // An eigenvector's image is itself times its eigenvalue, so no matrix product is needed; a
    // negative eigenvalue puts the image on the opposite side of the origin.
    after.Line(0, 0, kUnit * e.lambda1 * e.w1[0], kUnit * e.lambda1 * e.w1[1], kBlue);
    after.Line(0, 0, kUnit * e.lambda2 * e.w2[0], kUnit * e.lambda2 * e.w2[1], kRed);
    before.setDrawWidth(1);
    after.setDrawWidth(1);
}

void drawQuadraticCurve(vb::PictureBox& box, int l1, int l2) {
    using namespace map_pictures;
    constexpr double kAxis = 1800;
    box.Cls();
    box.setDrawWidth(1);
    box.Scale(-2400, 2000, 2400, -2000);
    box.Line(0, -kAxis, 0, kAxis);
    box.Line(-kAxis, 0, kAxis, 0);
    box.Line(-kAxis, -kAxis, kAxis, kAxis, kBlue);
    box.Line(-kAxis, kAxis, kAxis, -kAxis, kBlue);

    box.setDrawWidth(2);
    // p runs along the diagonal y = x, q along y = -x.
    const double c = std::sqrt(2.0) / 2;
    const auto point = [c](double p, double q, double scale) {
        // A 45-degree turn: p = 1, q = 0 at scale 2000 lands near (1414, 1414).
        return QPointF((p - q) * c * scale, (p + q) * c * scale);
    };
    // The sampled points of one branch, joined so the curve reads as a line.
    const auto branch = [&](int from, int to, auto at) {
        QPointF last = at(from);
        for (int k = from + 1; k <= to; ++k) {
            const QPointF next = at(k);
            box.Line(last.x(), last.y(), next.x(), next.y(), kBlue);
            last = next;
        }
    };
    // Both eigenvalues are divisors below, so neither may be zero; the sign of l2 alone picks the
    // curve, as l1 is taken to be positive.
    if (l2 > 0) {
        branch(0, 360, [&](int k) {
            const double t = kPi * k / 180;
            return point(std::cos(t) / l1, std::sin(t) / l2, 2000);
        });
    } else {
        // Both branches; 90 and 270 degrees go to infinity.
        const auto at = [&](int k) {
            const double t = kPi * k / 180;
            return point(1 / (l1 * std::cos(t)), std::tan(t) / l2, 1000);
        };
        // The first and last ranges meet at 0 and 360 degrees and form the branch with p > 0; the
        // middle range is the other. Joining across a gap would draw a false line between
        // branches.
        for (const auto& [from, to] : {std::pair{0, 89}, std::pair{91, 269}, std::pair{271, 360}}) branch(from, to, at);
    }
    box.setDrawWidth(1);
}

MapArrow::MapArrow(QWidget* parent) : QWidget(parent), label_(new fx::FormulaView(QStringLiteral("y = Ax"), this)) {}

void MapArrow::resizeEvent(QResizeEvent*) {
    const QSize s = label_->sizeHint();
    // The label's bottom sits 4 pixels above the shaft, so the 3/5 here must match the one in
    // paintEvent.
    label_->setGeometry((width() - s.width()) / 2, height() * 3 / 5 - s.height() - 4, s.width(), s.height());
}

void MapArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette().color(QPalette::WindowText);
    const double y = height() * 3 / 5.0, x1 = width() * 0.12, x2 = width() * 0.88, head = height() * 0.12;
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends inside the head, whose base lies 1.6 heads behind the point, so the round cap
    // stays hidden.
    p.drawLine(QPointF(x1, y), QPointF(x2 - head, y));
    QPainterPath tip;
    tip.moveTo(x2, y);
    tip.lineTo(x2 - 1.6 * head, y - head * 0.7);
    tip.lineTo(x2 - 1.6 * head, y + head * 0.7);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tip);
}

}  // namespace ch5
