/*
 * Paints eight geometric statements about determinants, each a figure on the left with its wording
 * on the right, and tells which of them hold. A picture number from 1 to 8 ties the parts
 * together: it selects the truth value, the lines of formula markup and the drawing function. The
 * widget's paint handler does the combining: it scales the painter for the figure, restores it,
 * then lays out the statement and centres it. Figures use fixed coordinates in a 200 x 200 square
 * with y growing downwards, so whatever is drawn later covers what came before.
 */
#include "chapter1/form/jht_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_markup.h"

namespace ch1 {

// Pictures 2 and 6 leave out a factor: a triangle's area is half the determinant's absolute value
// and a tetrahedron's volume a sixth. With A(1, 0) and B(0, 1) the determinant is 1 but the area
// 1/2. The answer must change together with the wording in jhtStatement. The range of k is not
// checked: 0 or 9 gives true.
bool jhtPictureTrue(int k) { return k != 2 && k != 6; }

QStringList jhtStatement(int k) {
  static const QString d2 = QStringLiteral("\\vmat{a_1&a_2\\\\b_1&b_2}");
  static const QString d3 = QStringLiteral("\\vmat{a_1&a_2&a_3\\\\b_1&b_2&b_3\\\\c_1&c_2&c_3}");
  static const QString p3 = QStringLiteral("\\vmat{x_1&y_1&1\\\\x_2&y_2&1\\\\x_3&y_3&1}");
  switch (k) {
    case 1:
      return {QStringLiteral("设 \\alpha = (a_1, a_2)，\\beta = (b_1, b_2)，则以 \\alpha、\\beta\\ 为邻边"),
              QStringLiteral("的平行四边形（图中阴影部分）的面积 S 等于"),
              QStringLiteral("行列式 ") + d2 + QStringLiteral(" 的绝对值。")};
    case 2:
      return {QStringLiteral("设 O 为坐标原点，点 A(a_1, a_2)、B(b_1, b_2)，则"),
              QStringLiteral("三角形 OAB（图中阴影部分）的面积 S 等于"),
              QStringLiteral("行列式 ") + d2 + QStringLiteral(" 的绝对值。")};
    case 3:
      return {QStringLiteral("设 \\alpha = (a_1, a_2, a_3)，\\beta = (b_1, b_2, b_3)，"),
              QStringLiteral("\\gamma = (c_1, c_2, c_3)，则以 \\alpha、\\beta、\\gamma\\ 为棱的平行六面体"),
              QStringLiteral("的体积 V 等于行列式 ") + d3 + QStringLiteral(" 的绝对值。")};
    case 4:
      return {QStringLiteral("平面上三点 A(x_1, y_1)、B(x_2, y_2)、C(x_3, y_3)"),
              QStringLiteral("共线的充分必要条件是 ") + p3 + QStringLiteral(" = 0。")};
    case 5:
      return {QStringLiteral("以 A(x_1, y_1)、B(x_2, y_2)、C(x_3, y_3) 为顶点的三角形"),
              QStringLiteral("（图中阴影部分）的面积 S 等于"),
              QStringLiteral("行列式 ") + p3 + QStringLiteral(" 的绝对值的一半。")};
    case 6:
      return {QStringLiteral("设 O 为坐标原点，点 A(a_1, a_2, a_3)、B(b_1, b_2, b_3)、"),
              QStringLiteral("C(c_1, c_2, c_3)，则四面体 OABC 的体积 V 等于"),
              QStringLiteral("行列式 ") + d3 + QStringLiteral(" 的绝对值。")};
    case 7:
      return {QStringLiteral("设 \\alpha = (a_1, a_2)，\\beta = (b_1, b_2)，如图，\\alpha\\ 按逆时针"),
              QStringLiteral("方向旋转角 \\theta（0 < \\theta < \\pi）后与 \\beta\\ 同向，则"),
              d2 + QStringLiteral(" > 0。")};
    case 8:
      return {QStringLiteral("设向量 \\alpha = (a_1, a_2, a_3)，\\beta = (b_1, b_2, b_3)，"),
              QStringLiteral("\\gamma = (c_1, c_2, c_3) 共面（如图），则"),
              d3 + QStringLiteral(" = 0。")};
    default:
      return {};
  }
}

namespace drawing {

const QColor kInk(20, 20, 20);
const QColor kShade(206, 222, 246);
const QColor kVector(0, 70, 170);

// The head is a filled triangle with its point at b and two corners 9 units back, 0.4 radians to
// either side of the shaft. For a horizontal arrow they lie about 8.3 units behind b and 3.5 above
// and below. The head is filled without a pen, so a dashed arrow still has a solid head.
void arrow(QPainter& p, QPointF a, QPointF b, const QColor& c, bool dashed = false) {
  QPen pen(c, 1.6);
  if (dashed) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.drawLine(a, b);
  const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
  const double len = 9, spread = 0.4;
  QPainterPath head;
  head.moveTo(b);
  head.lineTo(b - QPointF(len * std::cos(ang - spread), len * std::sin(ang - spread)));
  head.lineTo(b - QPointF(len * std::cos(ang + spread), len * std::sin(ang + spread)));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(head);
  p.setBrush(Qt::NoBrush);
}

void segment(QPainter& p, QPointF a, QPointF b, bool dashed = false) {
  QPen pen(kInk, 1.2);
  if (dashed) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.drawLine(a, b);
}

// `at` is the left end of the baseline, not the top corner. The layout takes the painter's device
// so that its metrics fit where it is painted.
void text(QPainter& p, QPointF at, const QString& markup, const QFont& f, const QColor& c = kInk) {
  const fx::Box b = fx::layoutFormula(fx::parseMarkup(markup), f, p.device());
  fx::paintBox(p, b, at, c);
}

void dot(QPainter& p, QPointF c) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(c, 2.6, 2.6);
  p.setBrush(Qt::NoBrush);
}

void axes(QPainter& p, QPointF o, const QFont& f) {
  arrow(p, QPointF(8, o.y()), QPointF(196, o.y()), QColor(110, 110, 110));
  arrow(p, QPointF(o.x(), 196), QPointF(o.x(), 8), QColor(110, 110, 110));
  text(p, QPointF(186, o.y() + 16), QStringLiteral("x"), f);
  text(p, QPointF(o.x() - 14, 18), QStringLiteral("y"), f);
  text(p, QPointF(o.x() - 15, o.y() + 16), QStringLiteral("O"), f);
}

void polygon(QPainter& p, const QPolygonF& poly) {
  p.setPen(Qt::NoPen);
  p.setBrush(kShade);
  p.drawPolygon(poly);
  // Figure 8 strokes the same outline right after this call; a brush left set would fill the shape
  // again.
  p.setBrush(Qt::NoBrush);
}

// The origin of the figures drawn on axes.
const QPointF kOrigin(30, 160);

// Picture 1: the parallelogram of α and β.
void figure1(QPainter& p, const QFont& f) {
  const QPointF O = kOrigin;
  // The fourth corner is A + B - O because these are screen points, not vectors: (150 + 70 - 30,
  // 130 + 50 - 160) = (190, 20).
  const QPointF A(150, 130), B(70, 50), C = A + B - O;
  // The shading goes first, or it would cover the axes and edges.
  polygon(p, QPolygonF({O, A, C, B}));
  axes(p, O, f);
  segment(p, A, C, true);
  segment(p, B, C, true);
  arrow(p, O, A, kVector);
  arrow(p, O, B, kVector);
  text(p, QPointF(98, 138), QStringLiteral("\\alpha"), f, kVector);
  text(p, QPointF(36, 96), QStringLiteral("\\beta"), f, kVector);
}

// Picture 2: the triangle OAB.
void figure2(QPainter& p, const QFont& f) {
  const QPointF O = kOrigin;
  const QPointF A(160, 128), B(80, 40);
  polygon(p, QPolygonF({O, A, B}));
  axes(p, O, f);
  segment(p, O, A);
  segment(p, A, B);
  segment(p, O, B);
  dot(p, A);
  dot(p, B);
  text(p, A + QPointF(6, 4), QStringLiteral("A"), f);
  text(p, B + QPointF(6, -4), QStringLiteral("B"), f);
}

// Picture 3: the parallelepiped of α, β and γ.
void figure3(QPainter& p, const QFont& f) {
  // Lower-case a, b and c are edge offsets from the corner o; A, B and C are the corners they
  // reach. So A + b + c is the corner opposite o, and moving o shifts the whole solid.
  const QPointF o(36, 168), a(104, 0), b(42, -38), c(14, -104);
  const QPointF A = o + a, B = o + b, C = o + c;
  polygon(p, QPolygonF({o, A, A + c, C}));
  // The three edges that meet at B are dashed, as B is the hidden rear corner.
  segment(p, o, B, true);
  segment(p, B, B + a, true);
  segment(p, B, B + c, true);
  segment(p, A, A + b);
  segment(p, A + c, A + b + c);
  segment(p, C, C + b);
  segment(p, B + c, A + b + c);
  segment(p, A + b, A + b + c);
  segment(p, A, A + c);
  segment(p, C, A + c);
  arrow(p, o, A, kVector);
  arrow(p, o, B, kVector, true);
  arrow(p, o, C, kVector);
  text(p, QPointF(84, 188), QStringLiteral("\\alpha"), f, kVector);
  text(p, QPointF(70, 150), QStringLiteral("\\beta"), f, kVector);
  text(p, QPointF(24, 118), QStringLiteral("\\gamma"), f, kVector);
}

// Picture 4: three points on a line.
void figure4(QPainter& p, const QFont& f) {
  axes(p, kOrigin, f);
  const QPointF s(48, 178), e(190, 26);
  segment(p, s, e);
  const char* names[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    // The points sit at 0.18, 0.48 and 0.78 of the way from s to e, so they are evenly spaced and
    // exactly on the line, clear of its ends.
    const double t = 0.18 + 0.3 * i;
    const QPointF q = s + t * (e - s);
    dot(p, q);
    text(p, q + QPointF(8, 6), QString::fromLatin1(names[i]), f);
  }
}

// Picture 5: the triangle ABC.
void figure5(QPainter& p, const QFont& f) {
  const QPointF A(52, 140), B(172, 112), C(104, 32);
  polygon(p, QPolygonF({A, B, C}));
  axes(p, kOrigin, f);
  segment(p, A, B);
  segment(p, B, C);
  segment(p, C, A);
  for (const auto& [q, n] : {std::pair{A, "A"}, std::pair{B, "B"}, std::pair{C, "C"}}) {
    dot(p, q);
    // Labels are pushed away from the triangle: A to the lower left, B to the lower right, C
    // above.
    text(p, q + QPointF(n[0] == 'A' ? -14 : 6, n[0] == 'C' ? -4 : 16), QString::fromLatin1(n), f);
  }
}

// Picture 6: the tetrahedron OABC.
void figure6(QPainter& p, const QFont& f) {
  // B falls inside the outline O, A, C and counts as the rear vertex, hence its three dashed
  // edges.
  const QPointF o(40, 160), A(168, 166), B(118, 116), C(76, 30);
  polygon(p, QPolygonF({o, A, C}));
  segment(p, o, A);
  segment(p, A, C);
  segment(p, o, C);
  segment(p, o, B, true);
  segment(p, A, B, true);
  segment(p, C, B, true);
  for (const auto& [q, n, d] : {std::tuple{o, "O", QPointF(-16, 6)}, std::tuple{A, "A", QPointF(6, 8)},
                                std::tuple{B, "B", QPointF(6, 0)}, std::tuple{C, "C", QPointF(6, -4)}}) {
    dot(p, q);
    text(p, q + d, QString::fromLatin1(n), f);
  }
}

// Picture 7: α turned by θ onto β.
void figure7(QPainter& p, const QFont& f) {
  const QPointF o(50, 150), A(172, 120), B(90, 30);
  axes(p, o, f);
  arrow(p, o, A, kVector);
  arrow(p, o, B, kVector);
  // The y difference is taken as origin minus point, which turns the downward screen axis up
  // again. Both angles are then counterclockwise from the x axis, as drawArc expects: about 14
  // degrees for α and 72 for β.
  const double a0 = qRadiansToDegrees(std::atan2(o.y() - A.y(), A.x() - o.x()));
  const double a1 = qRadiansToDegrees(std::atan2(o.y() - B.y(), B.x() - o.x()));
  const double r = 38;
  QPen pen(QColor(200, 60, 40), 1.3);
  p.setPen(pen);
  // drawArc takes a start and a span, not an end, in sixteenths of a degree; a positive span runs
  // counterclockwise.
  p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int(a0 * 16), int((a1 - a0) * 16));
  const double end = qDegreesToRadians(a1);
  const QPointF tip(o.x() + r * std::cos(end), o.y() - r * std::sin(end));
  // The shaft is only 5 units long, shorter than the 9-unit head, so just the head shows at the
  // arc's end, pointing onwards in the sense of the turn.
  arrow(p, tip + QPointF(4, 3), tip, QColor(200, 60, 40));
  const double mid = qDegreesToRadians((a0 + a1) / 2);
  text(p, QPointF(o.x() + (r + 8) * std::cos(mid), o.y() - (r + 8) * std::sin(mid) + 4),
       QStringLiteral("\\theta"), f, QColor(200, 60, 40));
  text(p, A + QPointF(-10, 22), QStringLiteral("\\alpha"), f, kVector);
  text(p, B + QPointF(8, 6), QStringLiteral("\\beta"), f, kVector);
}

// Picture 8: α, β and γ in one plane.
void figure8(QPainter& p, const QFont& f) {
  const QPolygonF plane({QPointF(10, 150), QPointF(136, 176), QPointF(194, 96), QPointF(68, 70)});
  polygon(p, plane);
  p.setPen(QPen(QColor(120, 140, 180), 1));
  p.drawPolygon(plane);
  const QPointF o(78, 132);
  arrow(p, o, QPointF(158, 148), kVector);
  arrow(p, o, QPointF(160, 100), kVector);
  arrow(p, o, QPointF(64, 90), kVector);
  text(p, QPointF(130, 166), QStringLiteral("\\alpha"), f, kVector);
  text(p, QPointF(162, 96), QStringLiteral("\\beta"), f, kVector);
  text(p, QPointF(48, 92), QStringLiteral("\\gamma"), f, kVector);
  dot(p, o);
  text(p, o + QPointF(-14, 14), QStringLiteral("O"), f);
}

// The figure of picture k (1..8) in a 200 x 200 square.
void figure(QPainter& p, int k, const QFont& f) {
  using Figure = void (*)(QPainter&, const QFont&);
  // Entry k - 1 belongs to picture k. The table must be full: a larger kJhtPictures without a new
  // function would leave a null pointer that passes the range check below.
  static constexpr Figure kFigures[kJhtPictures] = {figure1, figure2, figure3, figure4,
                                                    figure5, figure6, figure7, figure8};
  if (k >= 1 && k <= kJhtPictures) kFigures[k - 1](p, f);
}

}  // namespace drawing

// The frame shape and background fill are switched off because paintEvent draws its own border and
// white ground.
JhtPicture::JhtPicture(int k, QWidget* parent) : vb::Frame(parent), k_(k) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
}

void JhtPicture::paintEvent(QPaintEvent*) {
  if (k_ < 1 || k_ > kJhtPictures) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The half-pixel inset puts the one-pixel border on pixel centres, so antialiasing does not
  // smear its straight sides.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.fillRect(rect(), QColor(255, 255, 255));
  p.setPen(QPen(QColor(170, 180, 200), 1));
  p.drawRoundedRect(r, 4, 4);

  // The figure shrinks with a low widget but never grows past 200. At height 170 it is 160 wide,
  // scaled by 0.8 and placed 5 from the top; its labels shrink with it.
  const double fig = std::min(200.0, height() - 10.0);
  p.save();
  p.translate(8, (height() - fig) / 2);
  p.scale(fig / 200.0, fig / 200.0);
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.95);
  drawing::figure(p, k_, small);
  // Without the restore the statement would be shifted and scaled like the figure.
  p.restore();

  // The statement beside the figure, its lines centred as a block.
  const QStringList lines = jhtStatement(k_);
  std::vector<fx::Box> boxes;
  double total = 0;
  const double gap = 0.45 * QFontInfo(font()).pixelSize();
  for (const QString& l : lines) {
    boxes.push_back(fx::layoutFormula(fx::parseMarkup(l), font(), this));
    total += boxes.back().ascent + boxes.back().descent;
  }
  // One gap fewer than lines. size() is unsigned, so this relies on at least one line, which the
  // range check at the top ensures for pictures 1 to 8.
  total += gap * (boxes.size() - 1);
  double y = (height() - total) / 2;
  for (const fx::Box& b : boxes) {
    // y moves from a line's top to its baseline, where paintBox wants it, and then past the
    // descent and gap to the next top. Tall determinant lines thus take the room they need.
    y += b.ascent;
    fx::paintBox(p, b, QPointF(fig + 24, y), drawing::kInk);
    y += b.descent + gap;
  }
}

}  // namespace ch1
