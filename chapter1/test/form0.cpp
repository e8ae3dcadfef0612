/*
 * Builds, fills and scores the question sheet of the chapter 1 test. The constructor creates the
 * widgets once and records them in sheet_ as blocks, lines and pieces; layoutSheet turns that
 * record into positions and runs again whenever captions may have changed width. drawPaper
 * generates a paper and writes its captions into the labels, and scorePaper later hands the typed
 * answers to the scoring and colours the boxes. Labels and boxes are found by widget name, so
 * these names tie the sheet to the paper and its keys. A paper must be drawn before it can be
 * scored.
 */
#include "form0.h"

#include <algorithm>

#include "form.h"
#include "formula_view.h"
#include "jht_pictures.h"
#include "matrix_box.h"
#include "sheet_widgets.h"
#include "solutionframe.h"
#include "twips.h"

namespace ch1 {
namespace {

// Columns and spacing of the sheet, in twips. The content is a column of
// kContent twips, centred on wide screens; its top stays clear of the header
// band even at the scroll bar's minimum (the sheet then starts 300 twips
// under the header).
constexpr double kContent = 14400;
constexpr double kSheetTop = 480;
constexpr double kHeadLeft = 240;
constexpr double kProbLeft = 480;
constexpr double kIndent = 840;       // continuation lines of a statement
// Measured from the left of the block, not from the piece before it, so all solution buttons form
// one column. They end at 12840 + 1095 = 13935, inside kContent.
constexpr double kButtonLeft = 12840;
constexpr double kButtonWidth = 1095;
constexpr double kBoxHeight = 495;
// layoutSheet adds this after each line and takes it off again after the last, so it never adds to
// the space between blocks.
constexpr double kLineGap = 150;      // between the lines of one problem
constexpr double kProblemGap = 360;   // between problems
constexpr double kSectionGap = 540;   // before a section heading
constexpr double kAfterHeading = 240;
// Space above the first and below the last line inside a framed block.
constexpr double kFramePad = 60;
constexpr double kPictureWidth = 9900;
constexpr double kPictureHeight = 3150;

// Coordinates of a vector: the pieces' own margins already separate them.
constexpr int kTight = -2;
constexpr int kComma = -4;  // a comma hugs the number before it

// Answer boxes are white until scored; scorePaper then sets one of the two colours below.
const QColor kWhite(255, 255, 255);
const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Names of `count` consecutive elements of a label array: base Label78, first 9 and count 9 give
// Label78(9) to Label78(17).
QStringList names(const QString& base, int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << vb::arrayName(base, first + i);
  return out;
}

}  // namespace

// The layout record that buildSheet fills and layoutSheet reads. It holds plain pointers: the
// widgets belong to their Qt parents, so dropping the record deletes none of them.
struct Form0::Sheet {
  struct Piece {
    QWidget* w;
    Line::Align align;
    int gap;      // px, Line::kAuto: from the neighbours
    double at;    // twips from the block's left, -1: none
  };
  struct LineSpec {
    double indent;
    std::vector<Piece> pieces;
    std::vector<QWidget*> stacked;  // placed where the line's first piece is
  };
  // One problem or heading. The widgets of a framed block are children of the frame, so their
  // positions count from its corner and not from the sheet's.
  struct Block {
    vb::Frame* frame;  // nullptr: straight on the sheet
    double before;
    std::vector<LineSpec> lines;
  };
  QFont text, sub, head;
  std::vector<Block> blocks;
};

// Runs while the base class is still being constructed, before the members of Form0 exist, so it
// must not use any of them.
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
  s.test = alg::TestId::Ch1;
  return s;
}

// The one table that links buttons to solution windows: buildSheet looks up the target of a button
// here, and windowsToUnload lists the same windows. Button and window numbers do not follow the
// problem numbers; problem 11, for example, has Command3 and opens Form10. Problems 16 to 18 have
// no entry and no button.
const std::vector<Form0::Solution>& Form0::solutions() {
  static const std::vector<Solution> s = {
      {"Command5", "Form1"},   {"Command6", "Form2"},    {"Command7", "Form3"},    {"Command8", "Form4"},
      {"Command9", "Form5"},   {"Command4", "Form6"},    {"Command10", "Form7"},   {"Command11", "Form8"},
      {"Command12", "Form9"},  {"Command16", "Frm1T10"}, {"Command3", "Form10"},   {"Command13", "Form11"},
      {"Command14", "Form12"}, {"Command17", "Frm1T14"}, {"Command18", "Frm1T15"},
  };
  return s;
}

// sheet_ is allocated first because buildSheet writes through it at once.
Form0::Form0() : shell::TestFrame(frameConfig()), sheet_(std::make_unique<Sheet>()) { buildSheet(); }

// Defined here because Sheet is complete only in this file, and deleting it through the unique_ptr
// needs the full type.
Form0::~Form0() = default;

// Describes the paper from top to bottom with the local helpers below. They append to the last
// line of the last block, so the order of the calls is the order on the sheet. Widgets are created
// without a useful position; layoutSheet supplies it.
void Form0::buildSheet() {
  Sheet& s = *sheet_;
  s.text = vb::songti(12);
  s.sub = vb::songti(9);
  s.head = vb::songti(12, true);
  Frame1->setFont(s.text);

  // Parent of the widgets made next. block() resets it, so a block without a frame also ends the
  // frame before it.
  QWidget* parent = Frame1;
  using A = Line::Align;
  // Needs an open block with a line: on an empty list back() would be undefined behaviour. Each
  // section therefore begins with heading, block or frame.
  auto put = [&](QWidget* w, A a = A::Baseline, int gap = Line::kAuto, double at = -1) {
    s.blocks.back().lines.back().pieces.push_back({w, a, gap, at});
  };
  auto line = [&](double indent = kProbLeft) { s.blocks.back().lines.push_back({indent, {}, {}}); };
  // Opens the first line as well, so only continuation lines need a call to line().
  auto block = [&](double before, vb::Frame* frame = nullptr) {
    s.blocks.push_back({frame, before, {}});
    parent = frame ? static_cast<QWidget*>(frame) : Frame1;
    line();
  };
  auto frame = [&](const QString& name, double before) {
    // The height of 1000 is provisional; layoutSheet sets the real one once the lines inside have
    // been placed.
    vb::Frame* f = vb::makeFrame(Frame1, name, 0, 0, kContent, 1000);
    f->setFrameShape(QFrame::NoFrame);
    focusOnClick(f);
    block(before, f);
  };
  auto heading = [&](const QString& name, const QString& caption, double before) {
    block(before);
    // block() opened the line at the indent of a problem; a heading stands further left.
    s.blocks.back().lines.back().indent = kHeadLeft;
    vb::Label* l = vb::makeLabel(Frame1, name, caption, 0, 0);
    l->setFont(s.head);
    vb::autoSize(l);
    focusOnClick(l);
    put(l);
  };
  // Fixed captions, parameter labels (filled at generate) and subscripts.
  auto text = [&](const QString& caption, const QString& name = QString()) {
    MathLabel* l = makeMath(parent, name, caption, s.text);
    put(l);
    return l;
  };
  auto param = [&](const QString& name, A a = A::Baseline, int gap = Line::kAuto) {
    // Starts empty and gets its caption from the paper through labels_. A name used twice would
    // replace the earlier entry, and only the later label would ever be filled.
    MathLabel* l = makeMath(parent, name, QString(), a == A::Sub ? s.sub : s.text);
    l->setTrimmedDisplay(true);
    labels_.insert(name, l);
    put(l, a, gap);
  };
  auto sub = [&](const QString& caption) { put(makeMath(parent, QString(), caption, s.sub), A::Sub); };
  auto formula = [&](const QString& markup, const QString& name = QString(), int gap = Line::kAuto) {
    auto* f = new fx::FormulaView(markup, parent);
    if (!name.isEmpty()) f->setObjectName(name);
    f->setFont(s.text);
    put(f, A::Baseline, gap);
  };
  auto grid = [&](const QString& name, int rows, int cols, bool bars, const QStringList& cells) {
    fx::MatrixBox* g = makeGrid(parent, name, rows, cols, bars, cells, s.text);
    for (const QString& c : cells) {
      // makeGrid creates the cells as children of the grid under the names passed in; they are
      // looked up again to be filled by name like the other parameters. The result is used
      // unchecked, so each name must exist in the grid.
      auto* l = g->findChild<MathLabel*>(c);
      l->setTrimmedDisplay(true);
      labels_.insert(c, l);
    }
    put(g, A::Centre);
  };
  auto answer = [&](const QString& name, double width, double at = -1) {
    vb::TextBox* t = vb::makeTextBox(parent, name, 0, 0, width, kBoxHeight);
    t->setFont(s.text);
    // The name is also the key under which scorePaper passes on the typed text.
    boxes_.insert(name, t);
    put(t, A::Centre, Line::kAuto, at);
  };
  auto solution = [&](const QString& name) {
    vb::CommandButton* b = vb::makeButton(parent, name, QStringLiteral("解　答"), 0, 0, kButtonWidth, kBoxHeight);
    // Found once, while the sheet is being built, and copied into the click handler, which
    // outlives this call. A button missing from solutions() would leave the name empty.
    QString window;
    for (const Solution& sol : solutions())
      if (sol.button == name) window = sol.window;
    // The chapter paper is the source, also for a window last built for the
    // comprehensive test.
    connect(b, &QPushButton::clicked, this, [window] { shell::openSolution(window, alg::Source::Chapter1); });
    solutionButtons_.push_back(b);
    put(b, A::Centre, Line::kAuto, kButtonLeft);
  };
  auto hidden = [&](const QString& name, const QString& caption = QString()) {
    // Not added to a line, so it takes no room on the sheet, but entered in labels_ so that the
    // paper can write to it by name.
    vb::Label* l = vb::makeLabel(parent, name, caption, 0, 0);
    l->hide();
    labels_.insert(name, l);
  };

  // 一、判断题
  heading(QStringLiteral("Label14"), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"), 0);

  block(kAfterHeading);
  text(QStringLiteral("1.  排列"));
  param(QStringLiteral("Label16"));
  text(QStringLiteral("是偶排列"));
  answer(QStringLiteral("Text6"), 615);
  solution(QStringLiteral("Command5"));

  block(kProblemGap);
  text(QStringLiteral("2."));
  param(QStringLiteral("Label19"));
  text(QStringLiteral("阶行列式可以用对角线法则计算　"));
  answer(QStringLiteral("Text7"), 615);
  solution(QStringLiteral("Command6"));

  block(kProblemGap);
  text(QStringLiteral("3. 设 3 阶行列式 D = det(a"));
  sub(QStringLiteral("ij"));
  text(QStringLiteral(") = 1，则"));
  // Letters with the label of their subscripts. The loop sets each letter and then its subscript,
  // which reads as three products aA joined by plus signs.
  const char* const t3[][2] = {{"a", "Label25"}, {"A", "Label29"}, {"+ a", "Label27"},
                               {"A", "Label31"}, {"+ a", "Label33"}, {"A", "Label35"}};
  for (const auto& [letter, label] : t3) {
    text(QString::fromUtf8(letter));
    param(QString::fromLatin1(label), A::Sub);
  }
  text(QStringLiteral("= 1"));
  answer(QStringLiteral("Text8"), 615);
  solution(QStringLiteral("Command7"));

  block(kProblemGap);
  text(QStringLiteral("4. 齐次线性方程组"));
  grid(QString(), 3, 1, false, {QStringLiteral("Label38"), QStringLiteral("Label39"), QStringLiteral("Label40")});
  text(QStringLiteral("有非零解"));
  answer(QStringLiteral("Text9"), 615);
  solution(QStringLiteral("Command8"));

  block(kProblemGap);
  text(QStringLiteral("5. 设 4 阶行列式 D = det(a"));
  sub(QStringLiteral("ij"));
  text(QStringLiteral(") ＝"));
  param(QStringLiteral("Label45"));
  text(QStringLiteral("，把 D 的第"));
  param(QStringLiteral("Label47"));
  text(QStringLiteral("行的"));
  param(QStringLiteral("Label49"));
  text(QStringLiteral("倍加到第"));
  param(QStringLiteral("Label51"));
  text(QStringLiteral("行上去得到行列式 D1，"));
  // The statement is too long for one line; the answer box and the button follow on this second
  // line.
  line(kIndent);
  text(QStringLiteral("再交换 D1 的第"));
  param(QStringLiteral("Label55"));
  text(QStringLiteral("列与第"));
  param(QStringLiteral("Label57"));
  text(QStringLiteral("列得到行列式 D2，则 D2 ="));
  param(QStringLiteral("Label58"));
  answer(QStringLiteral("Text10"), 615);
  solution(QStringLiteral("Command9"));

  // 二、填空题
  heading(QStringLiteral("Label59"), QStringLiteral("二、填空题（每小题5分，共25分）"), kSectionGap);

  block(kAfterHeading);
  text(QStringLiteral("6. 排列"));
  param(QStringLiteral("Label9"));
  text(QStringLiteral("的逆序数为"));
  answer(QStringLiteral("Text5"), 615);
  solution(QStringLiteral("Command4"));

  block(kProblemGap);
  text(QStringLiteral("7."));
  param(QStringLiteral("Label62"));
  text(QStringLiteral("阶行列式的定义中有"));
  answer(QStringLiteral("Text11"), 1215);
  text(QStringLiteral("项"));
  solution(QStringLiteral("Command10"));

  block(kProblemGap);
  text(QStringLiteral("8. 3 阶行列式 D = det(a"));
  sub(QStringLiteral("ij"));
  text(QStringLiteral(") 中"));
  for (const char* label : {"Label66", "Label69", "Label71"}) {
    text(QStringLiteral("a"));
    param(QString::fromLatin1(label), A::Sub);
  }
  text(QStringLiteral("前面的符号是"));
  answer(QStringLiteral("Text12"), 615);
  solution(QStringLiteral("Command11"));

  block(kProblemGap);
  text(QStringLiteral("9. 设 3 阶行列式"));
  text(QStringLiteral("D = det(a"));
  sub(QStringLiteral("ij"));
  text(QStringLiteral(") ="));
  // Label78 is shared by two problems: 0 to 8 are the cells here, 9 to 17 the determinant of
  // problem 10, and 18 its equals sign.
  grid(QString(), 3, 3, true, names(QStringLiteral("Label78"), 0, 9));
  text(QStringLiteral("则元素"));
  text(QStringLiteral("a"));
  param(QStringLiteral("Label80"), A::Sub);
  text(QStringLiteral("的代数余子式"));
  text(QStringLiteral("A"));
  param(QStringLiteral("Label83"), A::Sub);
  text(QStringLiteral("＝"));
  answer(QStringLiteral("Text13"), 855);
  solution(QStringLiteral("Command12"));

  frame(QStringLiteral("Frame4"), kProblemGap);
  text(QStringLiteral("10.  行列式"));
  grid(QString(), 3, 3, true, names(QStringLiteral("Label78"), 9, 9));
  text(QStringLiteral("="), vb::arrayName(QStringLiteral("Label78"), 18));
  answer(QStringLiteral("Text19"), 855);
  solution(QStringLiteral("Command16"));
  hidden(QStringLiteral("Lab10Jd"));

  // 三、计算题
  heading(QStringLiteral("Label86"), QStringLiteral("三、计算题（每小题9分，共45分）"), kSectionGap);

  block(kAfterHeading);
  text(QStringLiteral("11.  行列式"), QStringLiteral("Label13"));
  // The three 4x4 determinants share the array Label7: 0 to 15 here, 16 to 31 in problem 13 and 32
  // to 47 in problem 14.
  grid(QString(), 4, 4, true, names(QStringLiteral("Label7"), 0, 16));
  text(QStringLiteral("="));
  answer(QStringLiteral("Text1"), 1215);
  solution(QStringLiteral("Command3"));

  block(kProblemGap);
  text(QStringLiteral("12.  方程组"), vb::arrayName(QStringLiteral("Label87"), 0));
  // The cells are named from the top down, and here the label numbers fall from 91 to 89; swapping
  // them would swap the equations on the sheet.
  grid(vb::arrayName(QStringLiteral("OLE2"), 0), 3, 1, false,
       {vb::arrayName(QStringLiteral("Label91"), 0), vb::arrayName(QStringLiteral("Label90"), 0),
        vb::arrayName(QStringLiteral("Label89"), 0)});
  text(QStringLiteral("的解是"), vb::arrayName(QStringLiteral("Label88"), 0));
  text(QStringLiteral("x = "), vb::arrayName(QStringLiteral("Label95"), 0));
  answer(QStringLiteral("Text14"), 1095);
  text(QStringLiteral("y ="), vb::arrayName(QStringLiteral("Label94"), 0));
  answer(QStringLiteral("Text15"), 1095);
  text(QStringLiteral("z ="), QStringLiteral("Label93"));
  answer(QStringLiteral("Text16"), 1095);
  solution(QStringLiteral("Command13"));

  block(kProblemGap);
  text(QStringLiteral("13.  行列式"), vb::arrayName(QStringLiteral("Label92"), 0));
  grid(QString(), 4, 4, true, names(QStringLiteral("Label7"), 16, 16));
  text(QStringLiteral("是 x 的"), vb::arrayName(QStringLiteral("Label96"), 0));
  answer(QStringLiteral("Text17"), 615);
  text(QStringLiteral("次多项式，最高次幂项的系数是"), QStringLiteral("Label97"));
  answer(QStringLiteral("Text18"), 1215);
  solution(QStringLiteral("Command14"));

  frame(QStringLiteral("Frame5"), kProblemGap);
  text(QStringLiteral("14.  四阶行列式"), vb::arrayName(QStringLiteral("Label92"), 1));
  grid(QString(), 4, 4, true, names(QStringLiteral("Label7"), 32, 16));
  text(QStringLiteral("的第"), vb::arrayName(QStringLiteral("Label92"), 2));
  param(vb::arrayName(QStringLiteral("Label92"), 3));
  text(QStringLiteral("行各元素余子式之和的值为"), vb::arrayName(QStringLiteral("Label92"), 4));
  answer(QStringLiteral("Text20"), 1095);
  solution(QStringLiteral("Command17"));
  hidden(QStringLiteral("Lab14Jd"));

  frame(QStringLiteral("Frame6"), kProblemGap);
  text(QStringLiteral("15.  设方程组"), vb::arrayName(QStringLiteral("Label87"), 1));
  grid(vb::arrayName(QStringLiteral("OLE2"), 1), 3, 1, false,
       {vb::arrayName(QStringLiteral("Label94"), 1), vb::arrayName(QStringLiteral("Label95"), 1),
        vb::arrayName(QStringLiteral("Label96"), 1)});
  text(QStringLiteral("有非零解，则 a ="), vb::arrayName(QStringLiteral("Label88"), 1));
  answer(QStringLiteral("Text21"), 615);
  text(QStringLiteral("、"), vb::arrayName(QStringLiteral("Label88"), 2));
  answer(QStringLiteral("Text22"), 615);
  text(QStringLiteral("或"), vb::arrayName(QStringLiteral("Label88"), 3));
  answer(QStringLiteral("Text23"), 615);
  solution(QStringLiteral("Command18"));
  for (int i = 0; i <= 12; ++i) hidden(vb::arrayName(QStringLiteral("Lab15Jd"), i), QStringLiteral("Label100"));

  // 四、几何题
  heading(QStringLiteral("Label11"), QStringLiteral("四、几何题（每小题5分，共15分）"), kSectionGap);

  frame(QStringLiteral("FrameChiT16"), kAfterHeading);
  formula(QStringLiteral("16. 设平面向量 \\alpha = ("), QStringLiteral("OLECh1T16"));
  // Four coordinates for two plane vectors. A comma follows 0 and 2, the piece after 1 closes the
  // first vector and opens the second, and the one after 3 closes the sentence.
  for (int i = 0; i < 4; ++i) {
    param(vb::arrayName(QStringLiteral("Labch1t16"), i), A::Baseline, kTight);
    const bool comma = i == 0 || i == 2;
    formula(i == 3 ? QStringLiteral(")。") : comma ? QStringLiteral(",\\ ") : QStringLiteral(")，\\beta = ("), QString(),
            comma ? kComma : kTight);
  }
  line(kIndent);
  formula(QStringLiteral("(1) \\alpha、\\beta\\ 是否线性相关（即是否共线）？是填“1”，否填“0”："));
  answer(vb::arrayName(QStringLiteral("Txtch1T16"), 0), 615);
  line(kIndent);
  formula(QStringLiteral("(2) 以 \\alpha、\\beta\\ 为邻边的平行四边形的面积（即以 \\alpha、\\beta\\ 为行的二阶行列式的绝对值）为"));
  answer(vb::arrayName(QStringLiteral("Txtch1T16"), 1), 1095);

  frame(QStringLiteral("FrameCh1T17"), kProblemGap);
  formula(QStringLiteral("17. 设空间向量 \\alpha = ("), QStringLiteral("OLECh1T17"));
  // Nine coordinates, three to a vector. Those with i % 3 equal to 2 end a vector: after 2 and 5
  // the next one opens, after 8 the list closes. The others are followed by a comma.
  for (int i = 0; i < 9; ++i) {
    param(vb::arrayName(QStringLiteral("Labch1t17"), i), A::Baseline, kTight);
    const bool comma = i % 3 != 2;
    formula(i == 8   ? QStringLiteral(")。")
            : i == 2 ? QStringLiteral(")，\\beta = (")
            : i == 5 ? QStringLiteral(")，\\gamma = (")
                     : QStringLiteral(",\\ "),
            QString(), comma ? kComma : kTight);
  }
  line(kIndent);
  formula(QStringLiteral("(1) \\alpha、\\beta、\\gamma\\ 是否线性相关（即是否共面）？是填“1”，否填“0”："));
  answer(vb::arrayName(QStringLiteral("Txtch1T17"), 0), 615);
  line(kIndent);
  formula(QStringLiteral("(2) 以 \\alpha、\\beta、\\gamma\\ 为棱的平行六面体的体积（即以 \\alpha、\\beta、\\gamma\\ 为行的三阶行列式的绝对值）为"));
  answer(vb::arrayName(QStringLiteral("Txtch1T17"), 1), 1095);

  frame(QStringLiteral("FrameCh1T18"), kProblemGap);
  formula(QStringLiteral("18. 判断下图所述结论是否正确（正确填“1”，错误填“0”）："), QStringLiteral("OLECh1T18"));
  answer(QStringLiteral("Txtch1T18"), 615);
  line(kIndent);
  // All pictures share one place. Picture 0 is the piece that reserves the room in the line; the
  // others are stacked and take over its geometry. They start hidden, and drawPaper shows the one
  // the paper asks for.
  for (int k = 0; k <= kJhtPictures; ++k) {
    auto* p = new JhtPicture(k, parent);
    p->setObjectName(vb::arrayName(QStringLiteral("PictureJHT"), k));
    p->setFont(s.text);
    twips::resize(p, kPictureWidth, kPictureHeight);
    p->hide();
    focusOnClick(p);
    PictureJHT.set(k, p);
    if (k == 0)
      put(p);
    else
      s.blocks.back().lines.back().stacked.push_back(p);
  }
}

// Places the blocks from top to bottom in pixels, y being the running position on the sheet. It
// depends only on the record and the current captions, so it can be repeated at any time.
void Form0::layoutSheet() {
  Sheet& s = *sheet_;
  // Centres the column; on a sheet narrower than kContent it starts at the left edge instead of at
  // a negative position.
  const int x0 = std::max(0, (Frame1->width() - twips::toPx(kContent)) / 2);
  const int lineGap = twips::toPx(kLineGap);
  int y = twips::toPx(kSheetTop);
  bool first = true;
  for (Sheet::Block& b : s.blocks) {
    // The first block starts at kSheetTop whatever its own distance says.
    if (!first) y += twips::toPx(b.before);
    first = false;
    // Inside a frame the lines start from its left edge, since the frame itself is moved to x0
    // below; adding x0 here too would shift them twice.
    const int ox = b.frame ? 0 : x0;
    int top = b.frame ? twips::toPx(kFramePad) : y;
    for (Sheet::LineSpec& l : b.lines) {
      Line line(ox + twips::toPx(l.indent), s.text);
      // A fixed position is relative to the block and needs its left edge added; the marker -1
      // must pass through unchanged.
      for (const Sheet::Piece& p : l.pieces) line.add(p.w, p.align, p.gap, p.at < 0 ? -1 : ox + twips::toPx(p.at));
      top = line.place(top) + lineGap;
      // Possible only after place(), which gives the first piece its final geometry.
      for (QWidget* w : l.stacked) w->setGeometry(l.pieces.front().w->geometry());
    }
    top -= lineGap;
    if (b.frame) {
      // At this point top is the bottom of the last line measured inside the frame and already
      // includes the upper padding, so only the lower one is added.
      const double height = twips::fromPx(top) + kFramePad;
      twips::place(b.frame, twips::fromPx(x0), twips::fromPx(y), kContent, height);
      y += twips::toPx(height);
    } else {
      // Without a frame, top already counts from the sheet, so it replaces y; the height of a
      // frame has to be added instead.
      y = top;
    }
  }
}

// Sets the state shown before the first paper. The names used here must be among those registered
// by buildSheet, because the lookups are used without a check for null.
void Form0::Form_Load() {
  shell::TestFrame::Form_Load();
  for (int n = 0; n <= 3; ++n) labels_.value(vb::arrayName(QStringLiteral("Labch1t16"), n))->setText(QString());
  for (int n = 0; n <= 8; ++n) labels_.value(vb::arrayName(QStringLiteral("Labch1t17"), n))->setText(QString());
  for (const char* b : {"Txtch1T16(0)", "Txtch1T16(1)", "Txtch1T17(0)", "Txtch1T17(1)", "Txtch1T18"})
    box(QString::fromLatin1(b))->setText(QString());
  for (const auto& [k, p] : PictureJHT) p->hide();
  // Design texts of problem 15, under the cover until the first paper.
  for (const char* l : {"Label94(1)", "Label95(1)", "Label96(1)"})
    labels_.value(QString::fromLatin1(l))->setText(QStringLiteral("x - 2y + 4z = 0"));
  for (const char* b : {"Text21", "Text22", "Text23"}) box(QString::fromLatin1(b))->setText(QStringLiteral("-4"));
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
  // Last, because the texts set above change the widths of the labels.
  layoutSheet();
}

// Gives nullptr for an unknown name. scorePaper relies on that; the loops over fixed names do not
// test for it.
vb::TextBox* Form0::box(const QString& name) const { return boxes_.value(name); }

// Resets the boxes of problems 1 to 15 only. Those of the geometry problems are cleared by
// drawPaper.
void Form0::SetNull() {
  for (const char* n : {"Text1", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12",
                        "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21",
                        "Text22", "Text23"}) {
    vb::TextBox* t = box(QString::fromLatin1(n));
    t->setText(QString());
    vb::setBackColor(t, kWhite);
  }
  setSolutionButtons(false, false);
  reportButton->setEnabled(false);
}

void Form0::drawPaper() {
  // Replaces and frees the paper drawn before. It is kept for scorePaper, which must compare the
  // answers with this same paper.
  paper_ = std::make_unique<Paper>(ch1::generate());
  for (const char* n : {"Txtch1T16(0)", "Txtch1T16(1)", "Txtch1T17(0)", "Txtch1T17(1)", "Txtch1T18"}) {
    vb::TextBox* t = box(QString::fromLatin1(n));
    vb::setBackColor(t, kWhite);
    t->setText(QString());
  }
  // A caption whose name has no label on the sheet is skipped.
  for (const auto& [name, caption] : paper_->labels())
    if (QLabel* l = labels_.value(qs(name))) l->setText(qs(caption));
  // Shows the picture with the index of this paper and hides the others; an index that matches
  // none leaves them all hidden.
  for (const auto& [k, p] : PictureJHT) p->setVisible(k == paper_->picture);
  // Must follow the captions: a longer permutation or number moves everything to its right and may
  // change the height of a line.
  layoutSheet();
}

// Needs a drawn paper, as paper_ is dereferenced without a check. The text of every box goes to
// the scoring as typed, empty ones included.
int Form0::scorePaper() {
  Answers answers;
  for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) answers[it.key().toStdString()] = it.value()->text().toStdString();
  const Score s = score(*paper_, answers);
  // Only boxes named in the result change colour; a name without a box on the sheet is passed
  // over.
  for (const auto& [name, right] : s.boxes)
    if (vb::TextBox* t = box(qs(name))) vb::setBackColor(t, right ? kRight : kWrong);
  // TScore goes into the record, while the caller receives the total.
  record().TScore = s.TScore;
  return s.total;
}

// Visibility and use are separate: Form_Load shows the buttons disabled, and SetNull hides and
// disables them.
void Form0::setSolutionButtons(bool visible, bool enabled) {
  for (vb::CommandButton* b : solutionButtons_) {
    b->setVisible(visible);
    b->setEnabled(enabled);
  }
}

// Lists the window of each entry in the table, whether or not it was ever opened.
QStringList Form0::windowsToUnload() const {
  QStringList w;
  for (const Solution& s : solutions()) w << s.window;
  return w;
}

}  // namespace ch1
