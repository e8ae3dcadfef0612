// 四、几何题: problems 16 to 18 of Form20. Problem 16 asks for a figure of
// the student's own, 17 for its edge matrix and the area of its image, 18 for
// a proof picked in the proof window and the line a singular map sends the
// plane to.
#include "platform/form.h"
#include "chapter2/form/form20.h"
#include "chapters/window_helpers.h"
#include "proof/window/proofhost.h"
#include "platform/formula/matrix_box.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

namespace ch2 {
namespace sheet16to18 {
namespace {

using chapters::element;
using Align = shell::Sheet::Align;

constexpr double kMatrixBox = 735;
constexpr double kAreaBox = 1095;
constexpr double kListBox = 2415;
constexpr double kLineBox = 1695;
constexpr double kProofButton = 1815;

// A 2x2 matrix written by columns ((0), (1) the first column), laid out
// row by row.
QStringList byColumns(const char* base) { return {element(base, 0), element(base, 2), element(base, 1), element(base, 3)}; }

void boxMatrix(shell::Sheet& s, int rows, int cols, const QStringList& boxes) {
  s.boxGrid(QString(), rows, cols, fx::BracketKind::Square, boxes, kMatrixBox);
}

}  // namespace
}  // namespace sheet16to18

void Form20::buildProblems16to18() {
  using namespace sheet16to18;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label13"), QStringLiteral("四、几何题（每小题5分，共15分）"), kSectionGap);

  s.later(QStringLiteral("FrameCh2T16"), kAfterHeading, [this, &s] {
    s.formula(QStringLiteral("16. 在平面上构造一个平行四边形，使它的顶点都不在原点，各边都不与坐标轴平行，并且它不是矩形。"),
              QStringLiteral("OLECh2T16"));
    s.line();
    s.formula(QStringLiteral("把它的四个顶点沿图形依次作为 2 \\times 4 矩阵 A 的第 1 至第 4 列（第一行为横坐标，第二行为纵坐标）："));
    s.line();
    s.formula(QStringLiteral("A ="));
    QStringList vertices;
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 4; ++k) vertices << element("TxtCh2T16", 2 * k + row);
    boxMatrix(s, 2, 4, vertices);
  });

  s.later(QStringLiteral("FrameCh2T17"), kProblemGap, [this, &s] {
    s.formula(QStringLiteral("17. 把第 16 题的平行四边形写成 2 \\times 2 矩阵 B，使 B 的两列是从它的同一个顶点出发的两条边向量"),
              QStringLiteral("OLECh2T17"));
    s.line();
    s.formula(QStringLiteral("（|det B| 就是它的面积）：B ="));
    boxMatrix(s, 2, 2, byColumns("TxtCh2T17"));
    s.line();
    s.formula(QStringLiteral("设可逆矩阵 P ="));
    s.grid(QString(), 2, 2, fx::BracketKind::Square, byColumns("LabCh2T17"));
    s.formula(QStringLiteral("，则该平行四边形在线性变换 y = Px 下的像（以 PB 的两列为邻边的平行四边形）"));
    s.line();
    s.formula(QStringLiteral("的面积为"));
    s.answer(element("TxtCh2T17", 4), kAreaBox);
    s.formula(QStringLiteral("。"));
  });

  s.later(QStringLiteral("FrameCh2T18"), kProblemGap, [this, &s] {
    s.formula(QStringLiteral("18. 设 A = \\bmat{a&b\\\\c&d}，其中 abcd \\ne 0，且 |A| = 0。"), QStringLiteral("OLECh2T18"));
    s.line();
    s.formula(QStringLiteral("试证：线性变换 y = Ax 把平面上的任一图形都映射到过原点的一条直线上。"));
    s.line();
    s.formula(QStringLiteral("请在“证明题操作区”中选取证明语句并排好顺序，所选语句的序号依次为（用逗号分隔）："));
    s.line();
    vb::TextBox* list = s.answer(element("TxtCh2T18", 0), kListBox);
    auto* proofButton = vb::makeButton(s.parent(), QStringLiteral("CmdCh2ZMT"), QStringLiteral("证明题操作区"), 0, 0,
                                       kProofButton, s.style().boxHeight);
    s.put(proofButton, Align::Centre);
    s.line();
    s.formula(QStringLiteral("对于具体的奇异矩阵 B ="));
    s.grid(QString(), 2, 2, fx::BracketKind::Square, byColumns("LabCh2T18"));
    s.formula(QStringLiteral("，平面上的任一图形在线性变换 y = Bx 下的像都在直线"));
    s.answer(element("TxtCh2T18", 1), kLineBox);
    s.formula(QStringLiteral("上。"));
    s.hidden(QStringLiteral("ch2T18JD"));

    connect(proofButton, &QPushButton::clicked, this, [this] { proof::openProof(*this, QStringLiteral("Frmch2t18")); });
    s.watchStepList(list, t18::steps());
  });
}

// The three problems have no design texts to restore and nothing to draw
// beyond the captions the paper fills.
void Form20::loadProblems16to18() {}
void Form20::drawProblems16to18() {}

}  // namespace ch2
