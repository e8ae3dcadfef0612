// 五、证明题: problem 18 of Form30 in three variants, each in a frame of its
// own. The paper draws one; only its frame is shown, right under the heading.
// The step list may be picked in the proof window or typed; typing is
// watched (a stray character, a step number out of range) but never changed.
#include <QColor>
#include <cmath>
#include <QEvent>
#include <QLineF>
#include <algorithm>
#include <array>

#include "platform/form.h"
#include "chapter3/form/form30.h"
#include "chapters/names.h"
#include "proof/window/proofhost.h"
#include "platform/formula/matrix_box.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

namespace ch3 {
namespace sheet18 {
namespace {

using chapters::element;
using Align = shell::Sheet::Align;

constexpr double kListBox = 4335;
constexpr double kProofButton = 1815;
constexpr double kMatrixBox = 975;
// The figure: a square picture of the parallelogram on its unit grid, with
// room around it for the corners' texts (in grid units).
constexpr double kPicture = 3600;
constexpr double kMargin = 2.2;
constexpr double kLabelPt = 10.5;

const QColor kTargetBlue(0, 0, 255);
const QColor kFigureBlue(0, 0, 200);
const QColor kGrid(228, 228, 228);

QString frameName(int variant) { return QString::fromLatin1(t18::frame(variant)); }
QString buttonName(int variant) { return QStringLiteral("CmdCh3ZMT%1").arg(variant); }
QString listBoxName(int variant) { return QString::fromLatin1(t18::listBox(variant)); }

// The square of the plane the picture shows, y up.
struct World {
  double left, top, side;
  QPointF toPixel(const QWidget* picture, QPointF p) const {
    return {(p.x() - left) / side * picture->width(), (top - p.y()) / side * picture->height()};
  }
};

QLabel* figureLabel(QWidget* picture, const QString& name, const QString& caption) {
  QLabel* l = vb::makeLabel(picture, name, caption, 0, 0);
  l->setFont(vb::songti(kLabelPt));
  vb::autoSize(l);
  return l;
}

// A label without a click handler: its clicks end on it instead of passing
// on to the sheet under it (whose click hands the focus to the scroll bar).
class NoClick : public QObject {
 public:
  explicit NoClick(QWidget* w) : QObject(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
  }
};

// The heading of this section takes no click, unlike the others: it is laid
// on a line of its own instead of through heading(). The empty first line
// of the block stands for the gap above it.
void heading(shell::Sheet& s) {
  s.problem(kSectionGap - s.style().lineGap);
  s.line(s.style().headLeft);
  auto* head = new shell::HeadingLabel(QStringLiteral("五、证明题（5分）"), s.parent());
  head->setObjectName(QStringLiteral("Label13"));
  head->setFont(vb::songti(s.style().textPt, true));
  vb::autoSize(head);
  new NoClick(head);
  s.put(head);
}

// How a list is given, and the list box with its proof button, which opens
// the proof window for the sheet's test window.
vb::TextBox* answerLines(shell::Sheet& s, int variant) {
  s.line();
  s.formula(QStringLiteral("请单击“证明题操作区”按钮，在操作区中选出证明所需的语句并排好顺序后提交，"
                           "所选语句的序号将依次填入下面的"));
  s.line();
  s.formula(QStringLiteral("答题框；也可以直接在答题框中输入序号，序号之间用逗号分隔，"
                           "例如 5,1,3,12,4（只能输入半角字符）。"));
  s.line();
  s.formula(QStringLiteral("证明语句的序号依次为："));
  vb::TextBox* list = s.answer(listBoxName(variant), kListBox);
  auto* button = vb::makeButton(s.parent(), buttonName(variant), QStringLiteral("证明题操作区"), 0, 0, kProofButton,
                                s.style().boxHeight);
  s.put(button, Align::Centre);
  const QString proofWindow = QString::fromLatin1(t18::window(variant));
  shell::TestFrame* window = &s.testWindow();
  QObject::connect(button, &QPushButton::clicked, window,
                   [window, proofWindow] { proof::openProof(*window, proofWindow); });
  s.hidden(QString::fromLatin1(t18::keyLabel(variant)));
  return list;
}

// Variant 1: the cancellation law for a matrix of full column rank.
void variant1(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 设 A 为 m \\times n 矩阵，B，C 为 n \\times s 矩阵。试证矩阵乘法的消去律："
                           "若 AB = AC，且 A 为列满秩矩阵，则 B = C。"),
            QStringLiteral("OLECh3T18_1"));
  s.watchStepList(answerLines(s, 1), t18::steps(1));
}

// Variant 2: R(AB) = R(B) for a matrix of full column rank.
void variant2(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 设 A 为 m \\times n 矩阵，B 为 n \\times s 矩阵。已知初等行变换不改变矩阵的秩，"
                           "即当 A 为可逆矩阵时，R(AB) = R(B)。"),
            QStringLiteral("OLECh3T18_2"));
  s.line();
  s.formula(QStringLiteral("试证：当 A 为列满秩矩阵时，R(AB) = R(B) 仍然成立。"));
  answerLines(s, 2);  // this box is not watched
}

// The picture of variant 3 with its corners, each "A(x,y)": the coordinates
// are the labels the paper fills, placed at their corner when the figure is
// drawn.
void figure(shell::Sheet& s) {
  auto* picture = new vb::PictureBox(s.parent());
  twips::resize(picture, kPicture, kPicture);
  picture->setBackColor(QColor(255, 255, 255));
  s.put(picture);
  for (int k = 0; k < 4; ++k) {
    const QString letter = QString(QChar('A' + k));
    QLabel* pieces[5] = {figureLabel(picture, QString(), letter + QStringLiteral("(")), nullptr,
                         figureLabel(picture, element("Label10", k), QStringLiteral(",")), nullptr,
                         figureLabel(picture, QString(), QStringLiteral(")"))};
    for (int i : {1, 3}) {
      vb::Label* coordinate = s.hidden(element("Labch3T18_3", 2 * k + (i + 1) / 2));
      coordinate->setParent(picture);
      coordinate->setFont(vb::songti(kLabelPt));
      coordinate->show();
      pieces[i] = coordinate;
    }
    for (int i = 0; i < 5; ++i) {
      pieces[i]->setProperty("corner", k);
      pieces[i]->setProperty("piece", i);
    }
  }
}

// Variant 3: a linear map that makes a parallelogram a rectangle, for the
// one drawn, with the matrix of that map in four boxes.
void variant3(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 试证：对平面上的任一平行四边形，总存在可逆线性变换 y = Ax，把它变成矩形。"),
            QStringLiteral("OLECh3T18_3"));
  s.line();
  s.formula(QStringLiteral("对下图中的平行四边形 ABCD，求一个线性变换 y = Ax，把它变成"));
  vb::setForeColor(s.param(element("Labch3T18_3", 9)), kTargetBlue);
  s.param(element("Labch3T18_3", 0), Align::Baseline, 0);
  s.line();
  figure(s);

  vb::TextBox* list = answerLines(s, 3);
  s.watchStepList(list, t18::steps(3));
  s.line();
  s.formula(QStringLiteral("所求线性变换的矩阵 A ="));
  // Boxes 1 and 2 are the first column, 3 and 4 the second.
  const QStringList matrix = {element("TxtCh3T18_3", 1), element("TxtCh3T18_3", 3), element("TxtCh3T18_3", 2),
                              element("TxtCh3T18_3", 4)};
  s.boxGrid(QString(), 2, 2, fx::BracketKind::Square, matrix, kMatrixBox);
  // The braces keep "-1/2" one signed number after the word.
  s.formula(QStringLiteral("（矩阵的元素须为有理数，可写成分数，如 {-1/2}，不要写成小数）"));
  // Enter moves on through the five boxes of the variant; the last keeps it.
  for (int i = 0; i < 4; ++i) {
    vb::TextBox* next = s.box(element("TxtCh3T18_3", i + 1));
    QObject::connect(s.box(element("TxtCh3T18_3", i)), &vb::TextBox::KeyPress, next, [next](int keyAscii) {
      if (keyAscii == 13) next->setFocus();
    });
  }
}

using Corners = std::array<QPointF, 4>;

// The grid and the parallelogram, zoomed onto the figure so that the
// coordinates stand at its corners; returns the square drawn.
World drawFigure(vb::PictureBox* picture, const Corners& corners) {
  double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
  for (const QPointF& c : corners) {
    minX = std::min(minX, c.x()), maxX = std::max(maxX, c.x());
    minY = std::min(minY, c.y()), maxY = std::max(maxY, c.y());
  }
  const double side = std::max(maxX - minX, maxY - minY) + 2 * kMargin;
  const World world{(minX + maxX - side) / 2, (minY + maxY + side) / 2, side};
  picture->Cls();
  picture->Scale(world.left, world.top, world.left + side, world.top - side);
  for (int i = static_cast<int>(std::ceil(world.left)); i <= world.left + side; ++i)
    picture->Line(i, world.top, i, world.top - side, kGrid);
  for (int i = static_cast<int>(std::ceil(world.top - side)); i <= world.top; ++i)
    picture->Line(world.left, i, world.left + side, i, kGrid);
  picture->setDrawWidth(2);
  for (int k = 0; k < 4; ++k) {
    const QPointF &p = corners[k], &q = corners[(k + 1) % 4];
    picture->Line(p.x(), p.y(), q.x(), q.y(), kFigureBlue);
  }
  picture->setDrawWidth(1);
  return world;
}

// Whether the rectangle r meets an edge of the figure with corners `pixel`.
bool crossesEdge(const QRectF& r, const Corners& pixel) {
  for (int k = 0; k < 4; ++k) {
    const QLineF edge(pixel[k], pixel[(k + 1) % 4]);
    if (r.contains(edge.p1()) || r.contains(edge.p2())) return true;
    const QLineF sides[4] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& side : sides)
      if (edge.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
  }
  return false;
}

// Where a corner's text of `width` x `height` pixels stands: beside the
// corner `at`, on the ray from the centre first, then in the eight compass
// directions by how close they turn to it, at the first that keeps it inside
// the picture and clear of the edges and the texts `placed`; at the ray's
// when none does.
QRectF textSpot(const QWidget* picture, const Corners& pixel, QPointF centre, int k, int width, int height,
                const std::vector<QRectF>& placed) {
  const QPointF at = pixel[k];
  QPointF away = at - centre;
  const double awayAngle = std::atan2(away.y(), away.x());
  constexpr double kGap = 4;
  const QRectF inside(0, 0, picture->width(), picture->height());
  QRectF chosen;
  std::vector<double> angles = {awayAngle};
  for (int d = 0; d < 8; ++d) angles.push_back(d * M_PI / 4);
  std::stable_sort(angles.begin() + 1, angles.end(), [awayAngle](double x, double y) {
    return std::abs(std::remainder(x - awayAngle, 2 * M_PI)) < std::abs(std::remainder(y - awayAngle, 2 * M_PI));
  });
  for (double angle : angles) {
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF mid = at + QPointF(dir.x() * (width / 2.0 + kGap), dir.y() * (height / 2.0 + kGap));
    const QRectF r(mid.x() - width / 2.0, mid.y() - height / 2.0, width, height);
    const bool clear = inside.contains(r) && !crossesEdge(r.adjusted(1, 1, -1, -1), pixel) &&
                       std::none_of(placed.begin(), placed.end(), [&r](const QRectF& o) { return o.intersects(r); });
    if (clear || chosen.isNull()) chosen = r;
    if (clear) break;
  }
  return chosen;
}

// Each corner's text stands outside the figure: away from its centre where
// that leaves it clear of the edges and the other texts, else in the next
// direction round that does.
void placeCornerTexts(vb::PictureBox* picture, const World& world, const Corners& corners) {
  const QPointF centre = world.toPixel(picture, (corners[0] + corners[2]) / 2);
  Corners pixel;
  for (int k = 0; k < 4; ++k) pixel[k] = world.toPixel(picture, corners[k]);
  QLabel* pieces[4][5] = {};
  for (QLabel* l : picture->findChildren<QLabel*>())
    if (l->property("corner").isValid()) pieces[l->property("corner").toInt()][l->property("piece").toInt()] = l;
  std::vector<QRectF> placed;
  for (int k = 0; k < 4; ++k) {
    // Letter, x, comma, y, bracket.
    int width = 0, height = 0;
    for (QLabel* l : pieces[k]) {
      vb::autoSize(l);
      width += l->width();
      height = std::max(height, l->height());
    }
    const QRectF chosen = textSpot(picture, pixel, centre, k, width, height, placed);
    placed.push_back(chosen);
    int left = std::clamp(static_cast<int>(std::lround(chosen.left())), 0, std::max(0, picture->width() - width));
    const int top = std::clamp(static_cast<int>(std::lround(chosen.top())), 0, std::max(0, picture->height() - height));
    for (QLabel* l : pieces[k]) {
      l->move(left, top);
      left += l->width();
    }
  }
}

}  // namespace
}  // namespace sheet18

void Form30::buildProblem18() {
  using namespace sheet18;
  shell::Sheet& s = sheet();
  heading(s);
  // A paper shows one of them: the others are built only if one shows.
  s.later(frameName(1), kAfterHeading, variant1);
  s.later(frameName(2), kAfterHeading, variant2);
  s.later(frameName(3), kAfterHeading, variant3, [this] { drawProblem18Figure(); });
}

void Form30::loadProblem18() {
  // The design shows the first variant under the heading.
  for (int v = 1; v <= 3; ++v) sheet().frame(sheet18::frameName(v))->setVisible(v == 1);
}

void Form30::drawProblem18() {
  using namespace sheet18;
  const int variant = paper_->T18Variant;
  QStringList order = {frameName(variant)};
  for (int v = 1; v <= 3; ++v) {
    sheet().frame(frameName(v))->setVisible(v == variant);
    if (v != variant) order << frameName(v);
  }
  sheet().reorder(order);
  if (variant != 3) return;
  const t18::Vec a = paper_->T18Corner, u = paper_->T18U, v = paper_->T18V;
  t18Figure_ = {QPointF(a.x, a.y), QPointF(a.x + u.x, a.y + u.y), QPointF(a.x + u.x + v.x, a.y + u.y + v.y),
                QPointF(a.x + v.x, a.y + v.y)};
}

void Form30::drawProblem18Figure() {
  using namespace sheet18;
  // Hidden, the variant keeps the figure of the last paper that drew it.
  if (!t18Figure_) return;
  auto* picture = sheet().frame(frameName(3))->findChild<vb::PictureBox*>();
  placeCornerTexts(picture, drawFigure(picture, *t18Figure_), *t18Figure_);
}

}  // namespace ch3
