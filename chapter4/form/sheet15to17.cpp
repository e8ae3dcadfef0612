// Problem 15, the end of section 三 (conditions on a and b), and section 四:
// the two picture problems 16 and 17, answered 0 or 1.
#include "chapter4/form/form40.h"
#include "chapter4/form/geometry_pictures.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/twips.h"

namespace ch4 {
namespace sheet15to17 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;
using Align = shell::Sheet::Align;

constexpr double kBitBox = 615;
constexpr double kPictureWidth = 4800;
constexpr double kPictureHeight = 3600;

// Pictures of one problem lie over each other; the paper shows one.
void pictures(shell::Sheet& s, const char* base, const GeometryScene& (*scene)(int)) {
  s.stackPictures(QString::fromLatin1(base), t16::kPictures, kPictureWidth, kPictureHeight,
                  [scene](int k, QWidget* parent) { return new GeometryPicture(scene(k), parent); }, s.style().indent);
}

// 16. Three vectors in space, PictureJHT4T16(0..).
void problem16(shell::Sheet& s) {
  s.formula(QStringLiteral("16. 在空间直角坐标系 Oxyz 中，向量 \\alpha_1，\\alpha_2，\\alpha_3\\ 的起点都在原点，"
                           "它们的位置如下图所示（阴影部分为 xOy 坐标面）。"),
            QStringLiteral("OLECh3T16"));
  pictures(s, "PictureJHT4T16", vectorsScene);
  s.line();
  s.formula(QStringLiteral("(1) 向量组 \\alpha_1，\\alpha_2，\\alpha_3\\ 是否线性相关？"));
  s.answer(element("Txtch4T16", 0), kBitBox);
  s.text(QStringLiteral("（0表示线性无关，1表示线性相关）"));
  s.line();
  s.formula(QStringLiteral("(2) 向量 \\alpha"));
  s.param(QStringLiteral("Labch4T16"), Align::Sub);
  s.text(QStringLiteral("能否由其余两个向量线性表示？"));
  s.answer(element("Txtch4T16", 1), kBitBox);
  s.text(QStringLiteral("（0表示不能线性表示，1表示能线性表示）"));
  s.hidden(QStringLiteral("T16Picture"));
}

// 17. Three planes of a system in x, y, z, PictureJHT4T17(0..).
void problem17(shell::Sheet& s) {
  s.formula(QStringLiteral("17. 三元线性方程组"), QStringLiteral("OLE1"));
  s.formula(QStringLiteral("\\cases{a_1x + b_1y + c_1z = d_1\\\\a_2x + b_2y + c_2z = d_2\\\\a_3x + b_3y + c_3z = d_3}"));
  s.formula(QStringLiteral("的三个方程依次表示空间中的平面 \\pi_1，\\pi_2，\\pi_3，"));
  s.line();
  s.formula(QStringLiteral("它们的位置关系如下图所示。记 \\alpha_1 = (a_1, a_2, a_3)^T，\\alpha_2 = (b_1, b_2, b_3)^T，\\alpha_3 = (c_1, c_2, c_3)^T，"
                           "\\beta = (d_1, d_2, d_3)^T，则"));
  pictures(s, "PictureJHT4T17", planesScene);
  s.line();
  s.formula(QStringLiteral("(1) 向量 \\beta\\ 能否由向量组 \\alpha_1，\\alpha_2，\\alpha_3\\ 线性表示？"));
  s.answer(element("Txtch4T17", 0), kBitBox);
  s.text(QStringLiteral("（0表示不能线性表示，1表示能线性表示）"));
  s.line();
  s.formula(QStringLiteral("(2) 若能线性表示，表示式是否惟一？"));
  s.answer(element("Txtch4T17", 1), kBitBox);
  s.text(QStringLiteral("（0表示不能表示或表示式不惟一，1表示表示式惟一）"));
  s.hidden(QStringLiteral("T17Picture"));
}

}  // namespace
}  // namespace sheet15to17

void Form40::buildProblems15to17() {
  using namespace sheet15to17;
  shell::Sheet& s = sheet();

  // 15. When beta is a combination of alpha1, alpha2, alpha3, and how.
  s.later(frameT(15), kProblemGap, [](shell::Sheet& s) {
    chapters::representationProblem(s, QStringLiteral("15. 设有向量组 A："),
                                    vb::arrayNames(QStringLiteral("LabT3501"), 109, 12), vb::arrayNames("TxtT2", 85, 3),
                                    [&s] { solution(s, 15); });
    s.line();
    // The typing formats as typed: upright, every character as it is.
    s.formula(QStringLiteral("(注意：\"a = 1 且 b ≠ 2\" 的输入格式为 \\text{a=1 and b<>2}，"
                             "\"a = 1 或 b = 2\" 的输入格式为 \\text{a=1 or b=2}，"),
              QStringLiteral("LabT15Note"));
    s.line();
    vb::setForeColor(s.text(QStringLiteral("不要使用中文输入法！！")), QColor(255, 0, 0));
    s.text(QStringLiteral(")"));
  });

  s.heading(QStringLiteral("Label2"), QStringLiteral("四、几何题（每小题5分，共10分）"), kSectionGap);
  s.later(QStringLiteral("FrameCh4T16"), kAfterHeading, problem16,
          [this] { sheet().showPicture(QStringLiteral("PictureJHT4T16"), paper_->T16Picture); });
  s.later(QStringLiteral("FrameCh4T17"), kProblemGap, problem17,
          [this] { sheet().showPicture(QStringLiteral("PictureJHT4T17"), paper_->T17Picture); });
}

}  // namespace ch4
