#pragma once
// ReportFrame: the frame of the score-analysis reports of the six tests.
//
// A report is a page of labels Label1(i), written once, in Form_Load, from
// the submission its test window hands it when it opens it (loadReport();
// always that test's last one): a greeting with the student's name, the
// table of maxima, the total, the score table, three lists of knowledge
// points by how well they were mastered, a verdict on computation and an
// overall verdict. A total of 0 or 100 replaces the lists and verdicts by one
// sentence in Label1(18). Loading a report that is loaded already shows it
// unchanged; one loaded without a submission is a programming error and
// never shows.
//
// The frame does what all reports share; what differs is data in a
// ReportConfig. The rows the frame fills have the same indexes everywhere:
//   Label1(0)                greeting "亲爱的" name "同学："
//   Label1(3), (4), (5)      before the total, the total, after it
//   Label1(18)               lead-in of the lists; the sentence at 0 and 100
//   Label1(19..21)           "对", good list, tail; (22..24) fair; (25..27) poor
//   Label1(28), (29)         "计算能力", computation verdict
//   Label1(30..33)           lead-in, overall verdict, "希望您", closing words
// They stand 480 twips apart from row 19 on: an empty list hides its row and
// lifts every later row by one. `labels` must give each of 0..5 and 18..33
// at its place after loading (the greeting at 720 in most reports), with its
// design caption; lists and verdicts are blue.
//
// Writing a report (chapter 3; "..." for the rest of its design):
//   const shell::ReportConfig& ch3Config() {
//     static const shell::ReportConfig c{
//         .test = shell::TestId::Ch3, .name = "ch3report", .caption = "成绩分析报告",
//         .width = ..., .height = ...,             // design client size
//         .labels = {{0, 720, 240, "亲爱的"}, ..., {30, 600, 6600, "从总体上看，您第三章学得"}, ...},
//         // list name, header, name in the table of maxima, header and points
//         // labels, points, maximum
//         .points = {{"初等变换", "初等变换", "初等变换", 6, 12, {.zsd = {1}}, 19}, ...,
//                    {"几何题和证明题", "几何题和证明题", "几何题和证明题", 10, 11, {.zsd = {5}}, 15}},
//         .scores = {{..., ...}, ..., ..., ...},   // column borders; header, value, bottom rules
//         .maximaObject = {..., ..., ..., ...},    // the grid object OLE1
//         .good = {0.8, false}, .fair = {0.5},     // above 0.8 good, from 0.5 fair
//         .computation = {.zsd = {4}}, .computationMaximum = 45,
//         .computationVerdicts = shell::standardAbilityVerdicts(),
//         .overallVerdicts = shell::standardOverallVerdicts()};
//     return c;
//   }
//   vb::forms::registerForm("ch3report", [] { return new shell::ReportFrame(ch3Config()); });
// The others differ only in data: chapter 2 keeps its design size
// (.fullScreen = false), computes its total (.totalSum = {.tscore = {1, ...,
// 15}, .zsd = {7}}) and has verdicts of its own, e.g.
// {{{0.8, false}, "较好。"}, {{0.6}, "一般。"}, {shell::kAnyValue, "非常差，有待提高。"}};
// the comprehensive test takes its maxima from the paper (.paperMaximum = a)
// and shows them in a table of labels (.maximaTable, .maximaFirstLabel = 34).
//
// Positions and sizes are twips. Labels are SimSun bold 12 pt and size
// themselves to their text; a table's labels are centred in their cells.
#include <QColor>
#include <QRectF>
#include <QString>
#include <limits>
#include <vector>

#include "platform/controls.h"
#include <optional>

#include "shell/solutionframe.h"
#include "shell/submission.h"

namespace shell {

// Points of the submission: the sum of these TScore slots and ZsdScore
// entries.
struct RecordSum {
  std::vector<int> tscore{};
  std::vector<int> zsd{};
  int of(const shell::Submission& s) const;
};

// The lower end of a band: a value reaches it above `at`, and at `at` itself
// when `inclusive`.
struct Bound {
  double at = 0;
  bool inclusive = true;
  bool reachedBy(double v) const { return v > at || (inclusive && v == at); }
};
inline constexpr Bound kAnyValue{-std::numeric_limits<double>::infinity(), true};

// One band of a verdict: where it starts and what it writes (an overall
// verdict writes Label1(31) and the closing words Label1(33)). Verdicts are
// listed highest band first; the first band a value reaches is taken.
struct ReportVerdict {
  Bound from;
  QString text;
  QString closing{};
};
// The four computation bands and the four overall bands most reports use.
const std::vector<ReportVerdict>& standardAbilityVerdicts();
const std::vector<ReportVerdict>& standardOverallVerdicts();

// A fixed-index label as designed; an invalid colour leaves the frame's.
struct ReportLabel {
  int index;
  double left, top;
  QString caption;
  QColor color{};
};

// A chapter report's labels: its own `intro`, then those every chapter
// report lays out alike, 3 to 5 and 18 to 33: the score line at `scoreTop`,
// from `verdictTop` the three lists of points (indented by `indent`), the
// computation verdict and the closing sentence naming `chapter` ("第二章").
std::vector<ReportLabel> chapterReportLabels(std::vector<ReportLabel> intro, double left, double indent,
                                             double scoreTop, double verdictTop, const QString& chapter);

// A knowledge point, in the order of the lists and of the tables' columns.
struct ReportPoint {
  QString listName;   // in the lists
  QString header;     // over its points in the score table
  QString tableName;  // in the table of maxima
  int headerLabel;    // Label1 indexes in the score table
  int pointsLabel;
  RecordSum points{};
  int maximum = 0;
  // When not 0, the maximum is the paper's: ZsdMax(paperMaximum) of the
  // submission. A point the paper leaves out (maximum 0) is in no list.
  int paperMaximum = 0;
  int maximumIn(const shell::Submission& s) const {
    return paperMaximum > 0 ? s.ZsdMax[static_cast<size_t>(paperMaximum)] : maximum;
  }
};

// Two rows of labels under rules: column borders (one more than the points)
// and the tops of the header row, the value row and the bottom rule.
struct ReportTable {
  std::vector<double> columns{};
  double top = 0, middle = 0, bottom = 0;
};

struct ReportConfig {
  shell::TestId test = shell::TestId::Ch1;  // whose submissions it shows
  QString name;                         // "Form13"
  QString caption;
  double width = 0, height = 0;  // design client size
  bool fullScreen = true;        // else it keeps its design size
  // The total as the report computes it; without sums, the submission's.
  RecordSum totalSum{};

  std::vector<ReportLabel> labels{};
  std::vector<ReportPoint> points{};
  ReportTable scores{};
  // The table of maxima: a grid object "OLE1" of table names over maxima in
  // this rectangle, or (rectangle empty) a table of labels, table names in
  // Label1(maximaFirstLabel + k) over maxima in Label1(maximaFirstLabel + n + k)
  // for n points.
  QRectF maximaObject{};
  ReportTable maximaTable{};
  int maximaFirstLabel = 0;

  // The lists: a rate reaching `good` is good, else one reaching `fair` fair,
  // else poor.
  Bound good{}, fair{};
  RecordSum computation{};
  double computationMaximum = 45;
  std::vector<ReportVerdict> computationVerdicts{};  // by computation / maximum
  std::vector<ReportVerdict> overallVerdicts{};      // by the total
};

class ReportFrame : public SolutionFrame {
  Q_OBJECT
 public:
  explicit ReportFrame(const ReportConfig& config);
  void Form_Load() override;

 private:
  friend vb::Form* loadReport(const QString& name, const shell::Submission& submission);
  vb::Label* label(int i) const { return labels_[i]; }
  void setLabel(int i, const QString& text) { vb::setCaption(labels_[i], text); }
  void build(const shell::Submission& s);
  void centreInCell(const ReportTable& t, int column, bool headerRow, int index, const QString& caption);
  void drawRules(const ReportTable& t);
  void buildMaximaObject(const std::vector<QString>& names, const std::vector<QString>& maxima);
  void fillLists(const shell::Submission& s);
  // Fits the page to the window and the window to the screen.
  void fitPage();

  ReportConfig c_;
  std::optional<shell::Submission> submission_;
  vb::ControlArray<vb::Label> labels_;
};

// Loads the report `name` of this submission, which must be of the report's
// own test; a loaded one is returned as it is. nullptr for an unknown name or
// a report that failed on its submission (unloaded again).
vb::Form* loadReport(const QString& name, const shell::Submission& submission);

}  // namespace shell
