#include "chapter1/form/form0.h"

#include "platform/form.h"
#include "chapter1/form/jht_pictures.h"
#include "platform/twips.h"

namespace ch1 {
namespace {

// Spacing of the sheet, in twips (the column itself is the sheet kit's
// default). Its top stays clear of the header band even at the scroll bar's
// minimum (the sheet then starts 300 twips under the header).
using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;
constexpr double kPictureWidth = 9900;
constexpr double kPictureHeight = 3150;

// Coordinates of a vector: the pieces' own margins already separate them.
constexpr int kTight = -2;
constexpr int kComma = -4;  // a comma hugs the number before it

using Align = shell::Sheet::Align;


}  // namespace

shell::TestFrameConfig Form0::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form0");
  s.caption = QStringLiteral("线性代数第一章测试题");
  s.titleName = QStringLiteral("Label6");
  s.headerHeight = 1800;
  s.totalCaptionName = QStringLiteral("Label4");
  s.totalName = QStringLiteral("Label5");
  s.classCaptionName = QStringLiteral("Label1");
  s.idCaptionName = QStringLiteral("Label2");
  s.nameCaptionName = QStringLiteral("Label3");
  s.confirmTitle = QStringLiteral("线性代数第1章自测题");
  s.scrollName = QStringLiteral("VScroll1");
  s.scrollMin = 0;
  s.scrollSmall = 200;
  s.scrollLarge = 500;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("Form13");
  s.tokenAfterSeed = true;
  s.test = shell::TestId::Ch1;
  return s;
}

const std::vector<Form0::Solution>& Form0::solutions() {
  static const std::vector<Solution> s = {
      {"Command5", "Form1"},   {"Command6", "Form2"},    {"Command7", "Form3"},    {"Command8", "Form4"},
      {"Command9", "Form5"},   {"Command4", "Form6"},    {"Command10", "Form7"},   {"Command11", "Form8"},
      {"Command12", "Form9"},  {"Command16", "Frm1T10"}, {"Command3", "Form10"},   {"Command13", "Form11"},
      {"Command14", "Form12"}, {"Command17", "Frm1T14"}, {"Command18", "Frm1T15"},
  };
  return s;
}


Form0::Form0() : PaperWindow(frameConfig()) {
  buildTrueFalse();
  buildFillIn();
  buildComputation();
  buildGeometry();
}

Form0::~Form0() = default;

void Form0::solution(const QString& button) {
  for (const Solution& s : solutions())
    if (s.button == button) sheet().solution(button, s.window);
}

// 一、判断题: problems 1 to 5.
void Form0::buildTrueFalse() {
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label14"), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"), 0);

  s.problem(kAfterHeading);
  s.text(QStringLiteral("1.  排列"));
  s.param(QStringLiteral("Label16"));
  s.text(QStringLiteral("是偶排列"));
  s.answer(QStringLiteral("Text6"), 615);
  solution(QStringLiteral("Command5"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("2."));
  s.param(QStringLiteral("Label19"));
  s.text(QStringLiteral("阶行列式可以用对角线法则计算　"));
  s.answer(QStringLiteral("Text7"), 615);
  solution(QStringLiteral("Command6"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("3. 设 3 阶行列式 D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") = 1，则"));
  const char* const t3[][2] = {{"a", "Label25"}, {"A", "Label29"}, {"+ a", "Label27"},
                               {"A", "Label31"}, {"+ a", "Label33"}, {"A", "Label35"}};
  for (const auto& [letter, label] : t3) {
    s.text(QString::fromUtf8(letter));
    s.param(QString::fromLatin1(label), Align::Sub);
  }
  s.text(QStringLiteral("= 1"));
  s.answer(QStringLiteral("Text8"), 615);
  solution(QStringLiteral("Command7"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("4. 齐次线性方程组"));
  s.grid(QString(), 3, 1, false, {QStringLiteral("Label38"), QStringLiteral("Label39"), QStringLiteral("Label40")});
  s.text(QStringLiteral("有非零解"));
  s.answer(QStringLiteral("Text9"), 615);
  solution(QStringLiteral("Command8"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("5. 设 4 阶行列式 D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") ＝"));
  s.param(QStringLiteral("Label45"));
  s.text(QStringLiteral("，把 D 的第"));
  s.param(QStringLiteral("Label47"));
  s.text(QStringLiteral("行的"));
  s.param(QStringLiteral("Label49"));
  s.text(QStringLiteral("倍加到第"));
  s.param(QStringLiteral("Label51"));
  s.text(QStringLiteral("行上去得到行列式 D1，"));
  s.line();
  s.text(QStringLiteral("再交换 D1 的第"));
  s.param(QStringLiteral("Label55"));
  s.text(QStringLiteral("列与第"));
  s.param(QStringLiteral("Label57"));
  s.text(QStringLiteral("列得到行列式 D2，则 D2 ="));
  s.param(QStringLiteral("Label58"));
  s.answer(QStringLiteral("Text10"), 615);
  solution(QStringLiteral("Command9"));
}

// 二、填空题: problems 6 to 10.
void Form0::buildFillIn() {
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label59"), QStringLiteral("二、填空题（每小题5分，共25分）"), kSectionGap);

  s.problem(kAfterHeading);
  s.text(QStringLiteral("6. 排列"));
  s.param(QStringLiteral("Label9"));
  s.text(QStringLiteral("的逆序数为"));
  s.answer(QStringLiteral("Text5"), 615);
  solution(QStringLiteral("Command4"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("7."));
  s.param(QStringLiteral("Label62"));
  s.text(QStringLiteral("阶行列式的定义中有"));
  s.answer(QStringLiteral("Text11"), 1215);
  s.text(QStringLiteral("项"));
  solution(QStringLiteral("Command10"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("8. 3 阶行列式 D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") 中"));
  for (const char* label : {"Label66", "Label69", "Label71"}) {
    s.text(QStringLiteral("a"));
    s.param(QString::fromLatin1(label), Align::Sub);
  }
  s.text(QStringLiteral("前面的符号是"));
  s.answer(QStringLiteral("Text12"), 615);
  solution(QStringLiteral("Command11"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("9. 设 3 阶行列式"));
  s.text(QStringLiteral("D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") ="));
  s.grid(QString(), 3, 3, true, vb::arrayNames(QStringLiteral("Label78"), 0, 9));
  s.text(QStringLiteral("则元素"));
  s.text(QStringLiteral("a"));
  s.param(QStringLiteral("Label80"), Align::Sub);
  s.text(QStringLiteral("的代数余子式"));
  s.text(QStringLiteral("A"));
  s.param(QStringLiteral("Label83"), Align::Sub);
  s.text(QStringLiteral("＝"));
  s.answer(QStringLiteral("Text13"), 855);
  solution(QStringLiteral("Command12"));

  s.problem(QStringLiteral("Frame4"), kProblemGap);
  s.text(QStringLiteral("10.  行列式"));
  s.grid(QString(), 3, 3, true, vb::arrayNames(QStringLiteral("Label78"), 9, 9));
  s.text(QStringLiteral("="), vb::arrayName(QStringLiteral("Label78"), 18));
  s.answer(QStringLiteral("Text19"), 855);
  solution(QStringLiteral("Command16"));
  s.hidden(QStringLiteral("Lab10Jd"));
}

// 三、计算题: problems 11 to 15.
void Form0::buildComputation() {
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label86"), QStringLiteral("三、计算题（每小题9分，共45分）"), kSectionGap);

  s.problem(kAfterHeading);
  s.text(QStringLiteral("11.  行列式"), QStringLiteral("Label13"));
  s.grid(QString(), 4, 4, true, vb::arrayNames(QStringLiteral("Label7"), 0, 16));
  s.text(QStringLiteral("="));
  s.answer(QStringLiteral("Text1"), 1215);
  solution(QStringLiteral("Command3"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("12.  方程组"), vb::arrayName(QStringLiteral("Label87"), 0));
  s.grid(vb::arrayName(QStringLiteral("OLE2"), 0), 3, 1, false,
         {vb::arrayName(QStringLiteral("Label91"), 0), vb::arrayName(QStringLiteral("Label90"), 0),
          vb::arrayName(QStringLiteral("Label89"), 0)});
  s.text(QStringLiteral("的解是"), vb::arrayName(QStringLiteral("Label88"), 0));
  s.text(QStringLiteral("x = "), vb::arrayName(QStringLiteral("Label95"), 0));
  s.answer(QStringLiteral("Text14"), 1095);
  s.text(QStringLiteral("y ="), vb::arrayName(QStringLiteral("Label94"), 0));
  s.answer(QStringLiteral("Text15"), 1095);
  s.text(QStringLiteral("z ="), QStringLiteral("Label93"));
  s.answer(QStringLiteral("Text16"), 1095);
  solution(QStringLiteral("Command13"));

  s.problem(kProblemGap);
  s.text(QStringLiteral("13.  行列式"), vb::arrayName(QStringLiteral("Label92"), 0));
  s.grid(QString(), 4, 4, true, vb::arrayNames(QStringLiteral("Label7"), 16, 16));
  s.text(QStringLiteral("是 x 的"), vb::arrayName(QStringLiteral("Label96"), 0));
  s.answer(QStringLiteral("Text17"), 615);
  s.text(QStringLiteral("次多项式，最高次幂项的系数是"), QStringLiteral("Label97"));
  s.answer(QStringLiteral("Text18"), 1215);
  solution(QStringLiteral("Command14"));

  s.problem(QStringLiteral("Frame5"), kProblemGap);
  s.text(QStringLiteral("14.  四阶行列式"), vb::arrayName(QStringLiteral("Label92"), 1));
  s.grid(QString(), 4, 4, true, vb::arrayNames(QStringLiteral("Label7"), 32, 16));
  s.text(QStringLiteral("的第"), vb::arrayName(QStringLiteral("Label92"), 2));
  s.param(vb::arrayName(QStringLiteral("Label92"), 3));
  s.text(QStringLiteral("行各元素余子式之和的值为"), vb::arrayName(QStringLiteral("Label92"), 4));
  s.answer(QStringLiteral("Text20"), 1095);
  solution(QStringLiteral("Command17"));
  s.hidden(QStringLiteral("Lab14Jd"));

  s.problem(QStringLiteral("Frame6"), kProblemGap);
  s.text(QStringLiteral("15.  设方程组"), vb::arrayName(QStringLiteral("Label87"), 1));
  s.grid(vb::arrayName(QStringLiteral("OLE2"), 1), 3, 1, false,
         {vb::arrayName(QStringLiteral("Label94"), 1), vb::arrayName(QStringLiteral("Label95"), 1),
          vb::arrayName(QStringLiteral("Label96"), 1)});
  s.text(QStringLiteral("有非零解，则 a ="), vb::arrayName(QStringLiteral("Label88"), 1));
  s.answer(QStringLiteral("Text21"), 615);
  s.text(QStringLiteral("、"), vb::arrayName(QStringLiteral("Label88"), 2));
  s.answer(QStringLiteral("Text22"), 615);
  s.text(QStringLiteral("或"), vb::arrayName(QStringLiteral("Label88"), 3));
  s.answer(QStringLiteral("Text23"), 615);
  solution(QStringLiteral("Command18"));
  for (int i = 0; i <= 12; ++i) s.hidden(vb::arrayName(QStringLiteral("Lab15Jd"), i), QStringLiteral("Label100"));
}

// 四、几何题: problems 16 to 18.
void Form0::buildGeometry() {
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label11"), QStringLiteral("四、几何题（每小题5分，共15分）"), kSectionGap);

  s.problem(QStringLiteral("FrameChiT16"), kAfterHeading);
  s.formula(QStringLiteral("16. 设平面向量 \\alpha = ("), QStringLiteral("OLECh1T16"));
  for (int i = 0; i < 4; ++i) {
    s.param(vb::arrayName(QStringLiteral("Labch1t16"), i), Align::Baseline, kTight);
    const bool comma = i == 0 || i == 2;
    s.formula(i == 3 ? QStringLiteral(")。") : comma ? QStringLiteral(",\\ ") : QStringLiteral(")，\\beta = ("),
              QString(), comma ? kComma : kTight);
  }
  s.line();
  s.formula(QStringLiteral("(1) \\alpha、\\beta\\ 是否线性相关（即是否共线）？是填“1”，否填“0”："));
  s.answer(vb::arrayName(QStringLiteral("Txtch1T16"), 0), 615);
  s.line();
  s.formula(QStringLiteral("(2) 以 \\alpha、\\beta\\ 为邻边的平行四边形的面积（即以 \\alpha、\\beta\\ 为行的二阶行列式的绝对值）为"));
  s.answer(vb::arrayName(QStringLiteral("Txtch1T16"), 1), 1095);

  s.problem(QStringLiteral("FrameCh1T17"), kProblemGap);
  s.formula(QStringLiteral("17. 设空间向量 \\alpha = ("), QStringLiteral("OLECh1T17"));
  for (int i = 0; i < 9; ++i) {
    s.param(vb::arrayName(QStringLiteral("Labch1t17"), i), Align::Baseline, kTight);
    const bool comma = i % 3 != 2;
    s.formula(i == 8   ? QStringLiteral(")。")
              : i == 2 ? QStringLiteral(")，\\beta = (")
              : i == 5 ? QStringLiteral(")，\\gamma = (")
                       : QStringLiteral(",\\ "),
              QString(), comma ? kComma : kTight);
  }
  s.line();
  s.formula(QStringLiteral("(1) \\alpha、\\beta、\\gamma\\ 是否线性相关（即是否共面）？是填“1”，否填“0”："));
  s.answer(vb::arrayName(QStringLiteral("Txtch1T17"), 0), 615);
  s.line();
  s.formula(QStringLiteral("(2) 以 \\alpha、\\beta、\\gamma\\ 为棱的平行六面体的体积（即以 \\alpha、\\beta、\\gamma\\ 为行的三阶行列式的绝对值）为"));
  s.answer(vb::arrayName(QStringLiteral("Txtch1T17"), 1), 1095);

  s.problem(QStringLiteral("FrameCh1T18"), kProblemGap);
  s.formula(QStringLiteral("18. 判断下图所述结论是否正确（正确填“1”，错误填“0”）："), QStringLiteral("OLECh1T18"));
  s.answer(QStringLiteral("Txtch1T18"), 615);
  const auto pictures = stackPictures(QStringLiteral("PictureJHT"), kJhtPictures, kPictureWidth, kPictureHeight,
                                      [](int k, QWidget* parent) { return new JhtPicture(k, parent); });
  for (int k = 0; k <= kJhtPictures; ++k) PictureJHT.set(k, static_cast<JhtPicture*>(pictures[k]));
}

void Form0::loadSheet() {
  for (int n = 0; n <= 3; ++n) label(vb::arrayName(QStringLiteral("Labch1t16"), n))->setText(QString());
  for (int n = 0; n <= 8; ++n) label(vb::arrayName(QStringLiteral("Labch1t17"), n))->setText(QString());
  for (const auto& [k, p] : PictureJHT) p->hide();
  // Design texts of problem 15, under the cover until the first paper.
  for (const char* l : {"Label94(1)", "Label95(1)", "Label96(1)"})
    label(QString::fromLatin1(l))->setText(QStringLiteral("x - 2y + 4z = 0"));
  for (const char* b : {"Text21", "Text22", "Text23"}) box(QString::fromLatin1(b))->setText(QStringLiteral("-4"));
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void Form0::showPaper() {
  for (const auto& [k, p] : PictureJHT) p->setVisible(k == paper_->picture);
}


}  // namespace ch1
