// Form13: the analysis report of the last submitted chapter-1 paper.
#include "form13.h"

#include <algorithm>
#include <array>

#include "algebra.h"
#include "line.h"
#include "solutionframe.h"
#include "twips.h"

namespace ch1 {
namespace {

struct KnowledgePoint {
  const char* listName;
  const char* header;     // of the score table
  const char* tableName;  // in the table of maxima
  std::array<int, 4> scoreSlots;  // TScore slots summed; 0 ends the list
  int maximum;
};

// Problems 11, 12, 13 and 10 sit in slots 10, 11, 12 and 13.
constexpr std::array<KnowledgePoint, 7> kPoints{{
    {"排列", "排　列", "排　列", {6, 1, 0, 0}, 8},
    {"行列式定义", "行列式定义", "行列式定义", {7, 2, 8, 12}, 22},
    {"行列式性质", "行列式性质", "行列式性质", {5, 3, 0, 0}, 6},
    {"代数余子式", "代数余子式", "代数余子式", {14, 9, 0, 0}, 14},
    {"行列式计算", "行列式计算", "行列式计算", {13, 10, 0, 0}, 14},
    {"克拉默法则", "克莱姆法则", "克拉默法则", {11, 4, 15, 0}, 21},
    {"应用", "应 用", "应 用", {16, 17, 18, 0}, 15},
}};
constexpr std::array<int, 5> kComputationSlots{10, 11, 12, 14, 15};

// Columns of the score table, and the label of each knowledge point's header
// and sum.
constexpr std::array<double, 8> kColumns{600, 1680, 3240, 4800, 6360, 7920, 9600, 10680};
constexpr std::array<int, 7> kHeaderLabel{6, 7, 8, 9, 10, 11, 34};
constexpr std::array<int, 7> kSumLabel{12, 13, 14, 15, 16, 17, 35};

struct Design {
  int index;
  double left, top;
  const char* caption;
};
const char* const kPlaceholder = "排列、行列式定义、行列式性质、代数余子式";
constexpr std::array<Design, 22> kDesign{{
    {0, 720, 600, "亲爱的"},
    {1, 720, 1080, "本次测试的内容有：排列的逆序数的定义及计算、奇偶排列的定义、行列式的定义、性质"},
    {2, 120, 1560, "及计算、代数余子式的计算、克拉默法则、行列式应用等。各知识点的分数分布如下："},
    {3, 720, 3000, "在本次测试中您的成绩为"},
    {4, 3720, 3000, "56"},
    {5, 4080, 3000, "分。各知识点的得分情况如下："},
    {18, 720, 4560, "从测试结果来看，您"},
    {19, 1440, 5040, "对"},
    {20, 1800, 5040, kPlaceholder},
    {21, 6960, 5040, "等知识点掌握较好；"},
    {22, 1440, 5520, "对"},
    {23, 1800, 5520, kPlaceholder},
    {24, 6960, 5520, "等知识点掌握一般；"},
    {25, 1440, 6000, "对"},
    {26, 1800, 6000, kPlaceholder},
    {27, 6960, 6000, "等知识点掌握较差，需要加强。"},
    {28, 1440, 6480, "计算能力"},
    {29, 2520, 6480, "较好。"},
    {30, 720, 6960, "从总体上看，您第一章学得"},
    {31, 3840, 6960, "较好，"},
    {32, 4560, 6960, "希望您"},
    {33, 5400, 6960, "再接再励。"},
}};

class Form13 : public shell::SolutionFrame {
 public:
  Form13() : SolutionFrame(alg::TestId::Ch1, QStringLiteral("Form13"), QStringLiteral("成绩分析报告"), 10905, 8280) {
    vb::setBackColor(this, palette().color(QPalette::Base));
  }

  void Form_Load() override {
    SolutionFrame::Form_Load();
    move(0, 0);
    twips::resize(this, twips::screenWidth(), twips::screenHeight());
    build();

    const QString name = SolutionFrame::trimmedCaptionOf(QStringLiteral("Form0"), QStringLiteral("LblName"));
    setLabel(0, QStringLiteral("亲爱的") + name + QStringLiteral("同学："));
    twips::setLeft(label(0), 720);

    const auto& score = alg::testRecord(alg::TestId::Ch1).TScore;
    std::array<double, 7> ratio{};
    for (size_t k = 0; k < kPoints.size(); ++k) {
      int sum = 0;
      for (int slot : kPoints[k].scoreSlots)
        if (slot > 0) sum += score[static_cast<size_t>(slot)];
      ratio[k] = static_cast<double>(sum) / kPoints[k].maximum;
      setLabel(kSumLabel[k], QString::number(sum));
      centreInCell(label(kSumLabel[k]), k, 3840, 4200);
    }

    const QString totalText = SolutionFrame::trimmedCaptionOf(QStringLiteral("Form0"), QStringLiteral("Label5"));
    setLabel(4, totalText);
    // A total of three digits (or a longer text) would run into the words
    // after it at their designed place.
    twips::setLeft(label(5), std::max(4080.0, twips::left(label(4)) + twips::width(label(4)) + 40));
    const double t = alg::val(totalText.toStdString()).num;
    if (t == 0 || t == 100) {
      setLabel(18, QStringLiteral("亲爱的") + name +
                       (t == 0 ? QStringLiteral("同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。")
                               : QStringLiteral("同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。")));
      for (int i = 19; i <= 33; ++i) label(i)->hide();
      return;
    }

    // Lists. A ratio of exactly 0.8 falls into the lower (fair) band.
    QString lists[3];
    for (size_t k = 0; k < kPoints.size(); ++k) {
      const int band = ratio[k] > 0.8 ? 0 : ratio[k] >= 0.5 ? 1 : 2;
      lists[band] += QString::fromUtf8(kPoints[k].listName) + QStringLiteral("、");
    }
    for (int j = 1; j <= 3; ++j) {
      const QString& list = lists[j - 1];
      vb::Label* items = label(17 + 3 * j);
      if (!list.isEmpty()) {
        setLabel(17 + 3 * j, list.chopped(1));
        twips::setLeft(label(18 + 3 * j), twips::left(items) + twips::width(items) + 40);
      } else {
        setLabel(17 + 3 * j, QString());
        for (int i = 16 + 3 * j; i <= 18 + 3 * j; ++i) label(i)->hide();
        for (int i = 19 + 3 * j; i <= 33; ++i) twips::setTop(label(i), twips::top(label(i)) - 480);
      }
    }

    int computation = 0;
    for (int slot : kComputationSlots) computation += score[static_cast<size_t>(slot)];
    const double c = computation / 45.0;
    setLabel(29, c < 0.6   ? QStringLiteral("有待提高！！")
                 : c < 0.8 ? QStringLiteral("一般。")
                 : c < 0.9 ? QStringLiteral("很好。")
                           : QStringLiteral("很棒！！"));

    if (t < 60) {
      setLabel(31, QStringLiteral("很糟糕！！"));
      setLabel(33, QStringLiteral("迎头赶上。"));
    } else if (t < 75) {
      setLabel(31, QStringLiteral("一般，"));
      setLabel(33, QStringLiteral("更加努力。"));
    } else if (t < 85) {
      setLabel(31, QStringLiteral("较好，"));
      setLabel(33, QStringLiteral("更加努力。"));
    } else {
      setLabel(31, QStringLiteral("很棒，"));
      setLabel(33, QStringLiteral("再接再励。"));
    }
    twips::setLeft(label(32), twips::left(label(31)) + twips::width(label(31)) + 40);
    twips::setLeft(label(33), twips::left(label(32)) + twips::width(label(32)) + 40);
  }

 private:
  vb::Label* label(int i) const { return labels_[static_cast<size_t>(i)]; }
  void setLabel(int i, const QString& text) { vb::setCaption(label(i), text); }

  // Centres a label in column k of the score table, between two of its rules.
  void centreInCell(vb::Label* l, size_t k, double top, double bottom) {
    twips::move(l, (kColumns[k] + kColumns[k + 1] - twips::width(l)) / 2, (top + bottom - twips::height(l)) / 2);
  }

  void build() {
    for (const Design& d : kDesign)
      labels_[static_cast<size_t>(d.index)] =
          text(vb::arrayName(QStringLiteral("Label1"), d.index), QString::fromUtf8(d.caption), d.left, d.top);
    for (size_t k = 0; k < kPoints.size(); ++k) {
      const QString header = QString::fromUtf8(kPoints[k].header);
      vb::Label* h = text(vb::arrayName(QStringLiteral("Label1"), kHeaderLabel[k]), header, 0, 0);
      vb::Label* s = text(vb::arrayName(QStringLiteral("Label1"), kSumLabel[k]), QStringLiteral("12"), 0, 0);
      labels_[static_cast<size_t>(kHeaderLabel[k])] = h;
      labels_[static_cast<size_t>(kSumLabel[k])] = s;
      centreInCell(h, k, 3480, 3840);
      centreInCell(s, k, 3840, 4200);
    }
    for (int i : {20, 23, 26, 29, 31, 33}) vb::setForeColor(label(i), vb::rgb(0, 0, 255));
    vb::setForeColor(label(19), vb::rgb(0, 0, 128));
    vb::setForeColor(label(24), vb::rgb(0, 0, 0));
    for (double y : {3480.0, 3840.0, 4200.0}) hline(y, kColumns.front(), kColumns.back());
    for (double x : kColumns) vline(x, 3480, 4200, 1);
    buildMaxima();
  }

  // The static table of maxima: names over points, seven columns.
  void buildMaxima() {
    // Taller than designed (615) so that its lines clear the text.
    const double height = 720, w = 10245.0 / 7, h = height / 2;
    auto* table = vb::makeFrame(canvas(), QStringLiteral("OLE1"), 570, 2130, 10245, height);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int r = 0; r <= 2; ++r) (new shell::Line(table, QString(), ink))->setCoords(0, r * h, 10245, r * h);
    for (int c = 0; c <= 7; ++c) (new shell::Line(table, QString(), ink))->setCoords(c * w, 0, c * w, height);
    for (size_t k = 0; k < kPoints.size(); ++k) {
      const QString texts[2] = {QString::fromUtf8(kPoints[k].tableName), QString::number(kPoints[k].maximum)};
      for (int r = 0; r < 2; ++r) {
        auto* l = new QLabel(texts[r], table);
        l->setFont(vb::songti(10.5, false));
        l->setAlignment(Qt::AlignCenter);
        twips::place(l, k * w, r * h, w, h);
      }
    }
  }

  std::array<vb::Label*, 36> labels_{};
};

}  // namespace

void registerForm13() { vb::registerFormClass<Form13>(QStringLiteral("Form13")); }

}  // namespace ch1
