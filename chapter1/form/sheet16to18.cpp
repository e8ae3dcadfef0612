// Section 四 of the sheet: the geometry problems 16 to 18.
#include "chapter1/form/jht_pictures.h"
#include "chapter1/form/form0.h"
#include "chapter1/window_text.h"

namespace ch1 {
namespace sheet16to18 {
namespace {

using Align = shell::Sheet::Align;

// The pictures of problem 18, in twips.
constexpr double kPictureWidth = 9900;
constexpr double kPictureHeight = 3150;

// Coordinates of a vector: their own margins already separate them.
constexpr int kTight = -2;
constexpr int kComma = -4;  // a comma hugs the number before it

// 16. Two plane vectors: collinear?, the area they span.
void problem16(shell::Sheet& s) {
  s.formula(QStringLiteral("16. 设平面向量 \\alpha = ("), QStringLiteral("OLECh1T16"));
  for (int i = 0; i < 4; ++i) {
    s.param(element("Labch1t16", i), Align::Baseline, kTight);
    const bool comma = i == 0 || i == 2;
    s.formula(i == 3 ? QStringLiteral(")。") : comma ? QStringLiteral(",\\ ") : QStringLiteral(")，\\beta = ("),
              QString(), comma ? kComma : kTight);
  }
  s.line();
  s.formula(QStringLiteral("(1) \\alpha、\\beta\\ 是否线性相关（即是否共线）？是填“1”，否填“0”："));
  s.answer(element("Txtch1T16", 0), 615);
  s.line();
  s.formula(QStringLiteral("(2) 以 \\alpha、\\beta\\ 为邻边的平行四边形的面积（即以 \\alpha、\\beta\\ 为行的二阶行列式的绝对值）为"));
  s.answer(element("Txtch1T16", 1), 1095);
}

// 17. Three space vectors: coplanar?, the volume they span.
void problem17(shell::Sheet& s) {
  s.formula(QStringLiteral("17. 设空间向量 \\alpha = ("), QStringLiteral("OLECh1T17"));
  for (int i = 0; i < 9; ++i) {
    s.param(element("Labch1t17", i), Align::Baseline, kTight);
    const bool comma = i % 3 != 2;
    s.formula(i == 8   ? QStringLiteral(")。")
              : i == 2 ? QStringLiteral(")，\\beta = (")
              : i == 5 ? QStringLiteral(")，\\gamma = (")
                       : QStringLiteral(",\\ "),
              QString(), comma ? kComma : kTight);
  }
  s.line();
  s.formula(QStringLiteral("(1) \\alpha、\\beta、\\gamma\\ 是否线性相关（即是否共面）？是填“1”，否填“0”："));
  s.answer(element("Txtch1T17", 0), 615);
  s.line();
  s.formula(QStringLiteral("(2) 以 \\alpha、\\beta、\\gamma\\ 为棱的平行六面体的体积（即以 \\alpha、\\beta、\\gamma\\ 为行的三阶行列式的绝对值）为"));
  s.answer(element("Txtch1T17", 1), 1095);
}

// 18. Whether the statement of a picture is true: the eight pictures stacked
// at one place, PictureJHT(0..8).
void problem18(shell::Sheet& s) {
  s.formula(QStringLiteral("18. 判断下图所述结论是否正确（正确填“1”，错误填“0”）："), QStringLiteral("OLECh1T18"));
  s.answer(QStringLiteral("Txtch1T18"), 615);
  s.stackPictures(QStringLiteral("PictureJHT"), kJhtPictures, kPictureWidth, kPictureHeight,
                  [](int k, QWidget* parent) { return new JhtPicture(k, parent); });
}

}  // namespace
}  // namespace sheet16to18

void Form0::buildProblems16to18() {
  using namespace sheet16to18;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label11"), QStringLiteral("四、几何题（每小题5分，共15分）"), kSectionGap);
  s.later(QStringLiteral("FrameChiT16"), kAfterHeading, problem16);
  s.later(QStringLiteral("FrameCh1T17"), kProblemGap, problem17);
  s.later(QStringLiteral("FrameCh1T18"), kProblemGap, problem18,
          [this] { sheet().showPicture(QStringLiteral("PictureJHT"), paper_->picture); });
}

}  // namespace ch1
