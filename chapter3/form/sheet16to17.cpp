// 四、几何题: problems 16 and 17 of Form30. Problem 16 shows one of eight
// pictures of three planes and asks for two ranks; problem 17 draws a face
// before and after a map of the plane and asks for the map's matrix.
#include "chapter3/form/face_pictures.h"
#include "chapter3/form/form30.h"
#include "chapter3/form/planes_pictures.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace sheet16to17 {
namespace {

using chapters::element;
using Align = shell::Sheet::Align;

constexpr double kRankBox = 615;
constexpr double kEntryBox = 735;
constexpr double kPlanesWidth = 6000;
constexpr double kPlanesHeight = 3900;
constexpr double kFaceSide = 4200;  // the drawing boxes are square, as their worlds
constexpr double kFaceGap = 1200;
// Problem 17's drawings: the face before and after the map.
constexpr const char* kBefore = "PictureCh3T171";
constexpr const char* kAfter = "PictureCh3T172";

// 16. The ranks of a system whose planes one of eight pictures shows,
// PictureJHT(0..7).
void problem16(shell::Sheet& s) {
  s.formula(QStringLiteral("16. 在空间直角坐标系中，三元一次方程 ax + by + cz = d 表示一个平面。三元线性方程组"),
            QStringLiteral("OLECh3T16"));
  s.line();
  s.formula(QStringLiteral("\\cases{a_1x + b_1y + c_1z = d_1\\\\a_2x + b_2y + c_2z = d_2\\\\a_3x + b_3y + c_3z = d_3}"));
  s.formula(QStringLiteral("的三个方程所表示的三个平面的位置关系如下图所示。"));
  s.line();
  s.formula(QStringLiteral("记 A 为方程组的系数矩阵，B = (A, d) 为增广矩阵，其中 d = (d_1, d_2, d_3)^T，则"));
  s.formula(QStringLiteral("R(A) ="));
  s.answer(element("Txtch3T16", 0), kRankBox);
  s.formula(QStringLiteral("，R(B) ="));
  s.answer(element("Txtch3T16", 1), kRankBox);
  s.formula(QStringLiteral("。"));
  s.stackPictures(QStringLiteral("PictureJHT"), t16::kPictures, kPlanesWidth, kPlanesHeight,
                  [](int k, QWidget* parent) { return new PlanesPicture(k, parent); }, s.style().indent);
  s.hidden(QStringLiteral("T16Picture"));
}

// 17. The matrix of a map from the face it draws and its image.
void problem17(shell::Sheet& s) {
  s.formula(QStringLiteral("17. 线性变换 y = Ax 把左下图中的图形变为右下图中的图形，求矩阵 A（所得结果可在实验四的实验区中验证）。"),
            QStringLiteral("OLECh3T17"));
  s.line();
  const double left = s.style().indent, right = left + kFaceSide + kFaceGap;
  for (const auto& [name, at] : {std::pair{kBefore, left}, std::pair{kAfter, right}}) {
    vb::PictureBox* b = vb::makePictureBox(s.parent(), QString::fromLatin1(name), 0, 0, kFaceSide, kFaceSide);
    b->setFrameShape(QFrame::Box);
    s.focusOnClick(b);
    s.put(b, Align::Baseline, shell::Sheet::kAuto, at);
  }
  s.line();
  for (const auto& [name, caption, at] :
       {std::tuple{"Label2(0)", "变换前的图形", left}, std::tuple{"Label2(2)", "变换后的图形", right}}) {
    shell::MathLabel* l =
        shell::makeMath(s.parent(), QString::fromLatin1(name), QString::fromUtf8(caption), s.textFont());
    // Centred under its drawing.
    l->adjustSize();
    s.put(l, Align::Baseline, shell::Sheet::kAuto, at + (kFaceSide - twips::fromPx(l->width())) / 2);
  }
  s.line();
  s.formula(QStringLiteral("A ="));
  // Box k holds the entry in row k mod 2 + 1, column k div 2 + 1.
  s.boxGrid(QString(), 2, 2, fx::BracketKind::Square,
            {element("Txtch3T17", 0), element("Txtch3T17", 2), element("Txtch3T17", 1), element("Txtch3T17", 3)},
            kEntryBox);
  for (int i = 0; i < 4; ++i) s.hidden(element("T17Matrix", i));
  for (int i = 0; i < 18; ++i) {
    s.hidden(element("T17Figure", i));
    s.hidden(element("T17Image", i));
  }
}

}  // namespace
}  // namespace sheet16to17

void Form30::buildProblems16to17() {
  using namespace sheet16to17;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label5"), QStringLiteral("四、几何题（每小题5分，共10分）"), kSectionGap);
  s.later(QStringLiteral("FrameCh3T16"), kAfterHeading, problem16,
          [this] { sheet().showPicture(QStringLiteral("PictureJHT"), paper_->T16Picture); });
  s.later(QStringLiteral("FrameCh3T17"), kProblemGap, problem17, [this] {
    QWidget* frame = sheet().frame(QStringLiteral("FrameCh3T17"));
    SetPictureCh3T171(*frame->findChild<vb::PictureBox*>(QString::fromLatin1(kBefore)));
    SetPictureCh3T172(*frame->findChild<vb::PictureBox*>(QString::fromLatin1(kAfter)), paper_->T17Matrix);
  });
}

}  // namespace ch3
