// 四、几何题: problems 16 and 17 of Form50. Problem 16 shows unit vectors and
// their images under a map of the plane and asks one question on its
// eigenvalues; problem 17 shows a symmetric matrix with its curve
// X^T A X = 1 and asks for the definiteness and the two semi-axes.
#include "chapter5/form/form50.h"
#include "chapter5/form/map_pictures.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace sheet16to17 {
namespace {

using chapters::element;
using Align = shell::Sheet::Align;

constexpr double kCodeBox = 735;
constexpr double kAxisBox = 1095;
constexpr double kMapSide = 4000;  // square, as the figures' scale
constexpr double kArrowWidth = 1950;
constexpr double kArrowHeight = 1095;
constexpr double kMapGap = 20;
constexpr double kCurveWidth = 4800;
constexpr double kCurveHeight = 4000;

// The four questions of problem 16 share one place on the line; the one not
// asked takes no room, so the box follows the one shown.
class QuestionLabel : public shell::MathLabel {
 public:
  using MathLabel::MathLabel;
  QSize sizeHint() const override {
    const QSize s = MathLabel::sizeHint();
    return isHidden() ? QSize(0, s.height()) : s;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

constexpr const char* kQuestions[4] = {"矩阵 A 的一个特征值", "矩阵 A 的两个特征值之和", "矩阵 A 的两个特征值之积",
                                       "矩阵 A 的主对角线上的元素之和"};

vb::PictureBox* picture(shell::Sheet& s, const char* name, double width, double height) {
  vb::PictureBox* b = vb::makePictureBox(s.parent(), QString::fromLatin1(name), 0, 0, width, height);
  b->setFrameShape(QFrame::Box);
  return b;
}

// A caption centred under the picture that starts `at` twips in.
void centredCaption(shell::Sheet& s, const char* name, const char* text, double at, double width) {
  shell::MathLabel* l =
      shell::makeMath(s.parent(), QString::fromLatin1(name), QString::fromUtf8(text), s.textFont());
  l->adjustSize();
  s.put(l, Align::Baseline, shell::Sheet::kAuto, at + (width - twips::fromPx(l->width())) / 2);
}

}  // namespace

// Problem 16 asks the question of kind `kind` (t16::Kind); the note on the
// codes goes with all but the eigenvalue's.
void showQuestion16(shell::Sheet& s, int kind) {
  for (int k = 0; k < 4; ++k) s.find(element("Labch5T16", k))->setVisible(k + 1 == kind);
  s.find(element("Labch5T16", 4))->setVisible(kind != t16::Eigenvalue);
}

namespace {

// 16. A map of the plane read from its figures.
void problem16(shell::Sheet& s) {
  s.formula(QStringLiteral("16. 线性变换 y = Ax 把图 a 中的单位向量变为图 b 中的向量（变换前后的向量颜色相同），则"),
            QStringLiteral("OLECh5T16"));
  s.line();
  for (int k = 0; k < 4; ++k) {
    auto* l = new QuestionLabel(QString::fromUtf8(kQuestions[k]), s.parent());
    l->setObjectName(element("Labch5T16", k));
    l->setFont(s.textFont());
    s.put(l, Align::Baseline, k == 0 ? shell::Sheet::kAuto : 0);
  }
  s.answer(QStringLiteral("Txtch5T16"), kCodeBox);
  s.text(QStringLiteral("（-1表示小于零，0表示等于零，1表示大于零）"), element("Labch5T16", 4));
  // The question shown takes its room on the line as the problem is laid
  // out: the first until a paper asks another.
  showQuestion16(s, t16::Eigenvalue);
  s.line();
  const double left = s.style().indent, arrowAt = left + kMapSide + kMapGap,
               afterAt = arrowAt + kArrowWidth + kMapGap;
  vb::PictureBox* before = picture(s, "PictureCh5T161", kMapSide, kMapSide);
  auto* arrow = new MapArrow(s.parent());
  arrow->setObjectName(QStringLiteral("Picture3"));
  arrow->setFont(s.textFont());
  twips::resize(arrow, kArrowWidth, kArrowHeight);
  vb::PictureBox* after = picture(s, "PictureCh5T162", kMapSide, kMapSide);
  s.put(before, Align::Centre, shell::Sheet::kAuto, left);
  // Exactly at their columns: the gaps are those of the design.
  s.put(arrow, Align::Centre, 0, arrowAt);
  s.put(after, Align::Centre, 0, afterAt);
  s.focusOnClick(before);
  s.focusOnClick(after);
  s.line();
  centredCaption(s, "Label2(1)", "图 a", left, kMapSide);
  centredCaption(s, "Label2(2)", "图 b", afterAt, kMapSide);
}

// 17. A symmetric matrix and its curve.
void problem17(shell::Sheet& s) {
  s.formula(QStringLiteral("17. 二次曲线 ax^2 + 2bxy + cy^2 = 1 可以写成 X^TAX = 1，其中 A = \\bmat{a&b\\\\b&c}，"
                           "X = (x, y)^T。"),
            QStringLiteral("OLECh5T17"));
  s.line();
  s.formula(QStringLiteral("设 A ="));
  s.grid(QString(), 2, 2, fx::BracketKind::Square, vb::arrayNames(QStringLiteral("Labch5T17"), 0, 4));
  s.formula(QStringLiteral("，曲线 X^TAX = 1 如下图所示。"));
  s.line();
  vb::PictureBox* curve = picture(s, "PictureCh5T17", kCurveWidth, kCurveHeight);
  s.focusOnClick(curve);
  s.put(curve, Align::Centre, shell::Sheet::kAuto, s.style().indent);
  s.line();
  s.formula(QStringLiteral("(1) 二次型 f(x, y) = X^TAX 的正定性为"));
  s.answer(element("Txtch5T17", 0), kCodeBox);
  s.text(QStringLiteral("（1表示正定，2表示负定，3表示不定）；"));
  s.line();
  s.formula(QStringLiteral("(2) 曲线的两个半轴的长分别为"));
  s.answer(element("Txtch5T17", 1), kAxisBox);
  s.text(QStringLiteral("和"));
  s.answer(element("Txtch5T17", 2), kAxisBox);
  s.text(QStringLiteral("（保留三位小数）。"));
}

}  // namespace
}  // namespace sheet16to17

void Form50::buildProblems16to17() {
  using namespace sheet16to17;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label7"), QStringLiteral("四、几何题（每小题5分，共10分）"), kSectionGap);
  s.later(QStringLiteral("FrameCh5T16"), kAfterHeading, problem16, [this] {
    showQuestion16(sheet(), paper_->T16Kind);
    drawUnitVectorMap(*sheet().find<vb::PictureBox>(QStringLiteral("PictureCh5T161")),
                      *sheet().find<vb::PictureBox>(QStringLiteral("PictureCh5T162")), paper_->T16Matrix);
  });
  s.later(QStringLiteral("FrameCh5T17"), kProblemGap, problem17, [this] {
    drawQuadraticCurve(*sheet().find<vb::PictureBox>(QStringLiteral("PictureCh5T17")), paper_->T17Eig1,
                       paper_->T17Eig2);
  });
}

}  // namespace ch5
