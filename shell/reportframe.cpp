/*
 * Writes a score-analysis page from one submission. loadReport() puts a copy of it into the form
 * while the form loads; Form_Load() then makes the labels with build(), writes the total, sorts
 * the points into lists, picks the verdicts and ends with fitPage(). Labels are reached by number
 * through labels_, so build() has to come before the steps that write or move them. A label after
 * a variable text is placed by that text's measured end, and empty lists pull up the rows below.
 */
#include "shell/reportframe.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>

#include "platform/placement.h"
#include "shell/line.h"
#include "shell/wraprows.h"
#include "platform/twips.h"

namespace shell {
namespace {

// Rows from Label1(19) on; an empty list lifts the rows below it by one.
constexpr double kRow = 480;
constexpr int kLastRowLabel = 33;

// Takes the first band that `v` reaches, so the order of the list decides. The last band also
// serves a value that reaches none, NaN included, so `bands` must not be empty.
const ReportVerdict& pick(const std::vector<ReportVerdict>& bands, double v) {
  for (const ReportVerdict& b : bands)
    if (b.from.reachedBy(v)) return b;
  return bands.back();
}

double right(const QWidget* w) { return twips::left(w) + twips::width(w); }

QString label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

}  // namespace

// A slot listed twice counts twice, and empty lists give 0. The numbers index the submission's
// arrays directly and must lie inside them.
int RecordSum::of(const shell::Submission& r) const {
  int sum = 0;
  for (int k : tscore) sum += r.TScore[static_cast<size_t>(k)];
  for (int k : zsd) sum += r.ZsdScore[static_cast<size_t>(k)];
  return sum;
}

std::vector<ReportLabel> chapterReportLabels(std::vector<ReportLabel> intro, double left, double indent,
                                             double scoreTop, double verdictTop, const QString& chapter) {
  std::vector<ReportLabel> v = std::move(intro);
  v.push_back({3, left, scoreTop, QStringLiteral("在本次测试中您的成绩为")});
  v.push_back({4, left + 3000, scoreTop, QString()});
  v.push_back({5, left + 3360, scoreTop, QStringLiteral("分。各知识点的得分情况如下：")});
  v.push_back({18, left, verdictTop, QStringLiteral("从测试结果来看，您")});
  const QString lists[] = {QStringLiteral("等知识点掌握较好；"), QStringLiteral("等知识点掌握一般；"),
                           QStringLiteral("等知识点掌握较差，需要加强。")};
  // Row r fills labels 19 + 3r to 21 + 3r: for r = 1 these are 22, 23 and 24 at verdictTop + 960.
  // The middle one stays empty for fillLists() to write.
  for (int r = 0; r < 3; ++r) {
    const double top = verdictTop + 480 * (r + 1);
    v.push_back({19 + 3 * r, left + indent, top, QStringLiteral("对")});
    v.push_back({20 + 3 * r, left + indent + 360, top, QString()});
    v.push_back({21 + 3 * r, left + indent + 5520, top, lists[r]});
  }
  // The last list stands at verdictTop + 1440, so these two rows go on in the same step of 480,
  // the amount by which fillLists() lifts rows.
  v.push_back({28, left + indent, verdictTop + 1920, QStringLiteral("计算能力")});
  v.push_back({29, left + indent + 1080, verdictTop + 1920, QString()});
  v.push_back({30, left, verdictTop + 2400, QStringLiteral("从总体上看，您") + chapter + QStringLiteral("学得")});
  v.push_back({31, left + 3120, verdictTop + 2400, QString()});
  v.push_back({32, left + 3840, verdictTop + 2400, QStringLiteral("希望您")});
  v.push_back({33, left + 4680, verdictTop + 2400, QString()});
  return v;
}

const std::vector<ReportVerdict>& standardAbilityVerdicts() {
  static const std::vector<ReportVerdict> v{
      {{0.9}, QStringLiteral("很棒！！"), {}},
      {{0.8}, QStringLiteral("很好。"), {}},
      {{0.6}, QStringLiteral("一般。"), {}},
      {kAnyValue, QStringLiteral("有待提高！！"), {}},
  };
  return v;
}

const std::vector<ReportVerdict>& standardOverallVerdicts() {
  static const std::vector<ReportVerdict> v{
      {{85}, QStringLiteral("很棒，"), QStringLiteral("再接再励。")},
      {{75}, QStringLiteral("较好，"), QStringLiteral("更加努力。")},
      {{60}, QStringLiteral("一般，"), QStringLiteral("更加努力。")},
      {kAnyValue, QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")},
  };
  return v;
}

ReportFrame::ReportFrame(const ReportConfig& config)
    : SolutionFrame(config.test, config.name, config.caption, config.width, config.height), c_(config) {
  vb::setBackColor(this, palette().color(QPalette::Base));
}

void ReportFrame::Form_Load() {
  SolutionFrame::Form_Load();
  if (c_.fullScreen) {
    // The screen less its panels and the window's frame.
    move(vb::availableArea(this).topLeft());
    resize(vb::roomFor(this));
    // Laid out for a 1024 x 768 screen: on a larger one the page stands
    // where it stood there, around the middle, not in the top left corner.
    offsetCanvas((twips::screenWidth() - twips::kDesignScreenWidth) / 2, (twips::screenHeight() - twips::kDesignScreenHeight) / 2);
  }
  if (!submission_ || submission_->test != c_.test) {
    missingInput(QStringLiteral("a submission of its test"));
    return;
  }
  const shell::Submission& record = *submission_;
  build(record);

  const QString name = record.student.StuName.trimmed();
  setLabel(0, QStringLiteral("亲爱的") + name + QStringLiteral("同学："));

  // One non-empty list makes the report compute its total; TestScore is then left aside, also in
  // the checks for 0 and 100 and in the overall verdict.
  const bool summed = !c_.totalSum.tscore.empty() || !c_.totalSum.zsd.empty();
  const int t = summed ? c_.totalSum.of(record) : record.TestScore;
  setLabel(4, QString::number(t));
  // A total of three digits (or a longer text) would run into the words
  // after it at their designed place.
  twips::setLeft(label(5), std::max(twips::left(label(5)), right(label(4)) + 40));
  // The score tables stay; row 18 takes the one sentence and the rows after it go. The sentence is
  // longer than the lead-in it replaces, so the page is fitted here too.
  if (t == 0 || t == 100) {
    setLabel(18,
             QStringLiteral("亲爱的") + name +
                 (t == 0 ? QStringLiteral("同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。")
                         : QStringLiteral("同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。")));
    for (int i = 19; i <= kLastRowLabel; ++i) label(i)->hide();
    fitPage();
    return;
  }

  fillLists(record);
  setLabel(29, pick(c_.computationVerdicts, c_.computation.of(record) / c_.computationMaximum).text);
  const ReportVerdict& overall = pick(c_.overallVerdicts, t);
  setLabel(31, overall.text);
  setLabel(33, overall.closing);
  // Label 32 moves first because label 33 is placed after its new right edge.
  twips::setLeft(label(32), right(label(31)) + 40);
  twips::setLeft(label(33), right(label(32)) + 40);
  fitPage();
}

void ReportFrame::fillLists(const shell::Submission& record) {
  QStringList lists[3];  // good, fair, poor
  for (const ReportPoint& p : c_.points) {
    const int maximum = p.maximumIn(record);
    if (maximum == 0) continue;  // not on this paper: nothing to master
    const double rate = static_cast<double>(p.points.of(record)) / maximum;
    // With `good` {0.8, false} and `fair` {0.5}, 12 of 15 points give 0.8, which does not pass the
    // exclusive bound and lands in the fair list; 9 of 19 give 0.47 and are poor.
    lists[c_.good.reachedBy(rate) ? 0 : c_.fair.reachedBy(rate) ? 1 : 2] << p.listName;
  }
  for (int j = 0; j < 3; ++j) {
    const int list = 20 + 3 * j;
    setLabel(list, lists[j].join(QStringLiteral("、")));
    if (!lists[j].isEmpty()) {
      twips::setLeft(label(list + 1), right(label(list)) + 40);
    } else {
      for (int i = list - 1; i <= list + 1; ++i) label(i)->hide();
      // Lifts add up, since each starts from the label's present top: with the good and the poor
      // list empty, the fair row rises by 480 and the computation row by 960.
      for (int i = list + 2; i <= kLastRowLabel; ++i) twips::setTop(label(i), twips::top(label(i)) - kRow);
    }
  }
}

void ReportFrame::build(const shell::Submission& record) {
  for (const ReportLabel& d : c_.labels) {
    vb::Label* l = text(label1(d.index), d.caption, d.left, d.top);
    if (d.color.isValid()) vb::setForeColor(l, d.color);
    labels_.set(d.index, l);
  }
  // Done after the loop above, so this blue wins over a colour given in the config.
  for (int i : {20, 23, 26, 29, 31, 33})
    if (vb::Label* l = label(i)) vb::setForeColor(l, vb::rgb(0, 0, 255));

  const size_t n = c_.points.size();
  std::vector<QString> names, maxima;
  std::vector<int> nameLabels, maximaLabels;
  for (size_t k = 0; k < n; ++k) {
    const ReportPoint& p = c_.points[k];
    const int column = static_cast<int>(k);
    centreInCell(c_.scores, column, true, p.headerLabel, p.header);
    centreInCell(c_.scores, column, false, p.pointsLabel, QString::number(p.points.of(record)));
    names.push_back(p.tableName);
    maxima.push_back(QString::number(p.maximumIn(record)));
  }
  drawRules(c_.scores);

  if (!c_.maximaObject.isEmpty()) {
    buildMaximaObject(names, maxima);
  } else if (!c_.maximaTable.columns.empty()) {
    for (size_t k = 0; k < n; ++k) {
      const int column = static_cast<int>(k);
      // Names take the first n numbers and maxima the next n: with 7 points from 34 on, names are
      // 34 to 40 and maxima 41 to 47.
      centreInCell(c_.maximaTable, column, true, c_.maximaFirstLabel + column, names[k]);
      centreInCell(c_.maximaTable, column, false, c_.maximaFirstLabel + static_cast<int>(n) + column, maxima[k]);
    }
    drawRules(c_.maximaTable);
  }
}

// The label is made at 0, 0 first because its size is known only once it has its text. Between
// borders 1000 and 2200, a label 600 wide then goes to 1300.
void ReportFrame::centreInCell(const ReportTable& t, int column, bool headerRow, int index, const QString& caption) {
  vb::Label* l = text(label1(index), caption, 0, 0);
  const double top = headerRow ? t.top : t.middle, bottom = headerRow ? t.middle : t.bottom;
  const auto c = static_cast<size_t>(column);
  twips::move(l, (t.columns[c] + t.columns[c + 1] - twips::width(l)) / 2, (top + bottom - twips::height(l)) / 2);
  labels_.set(index, l);
}

void ReportFrame::drawRules(const ReportTable& t) {
  for (double y : {t.top, t.middle, t.bottom}) hline(y, t.columns.front(), t.columns.back());
  for (double x : t.columns) vline(x, t.top, t.bottom, 1);
}

// The embedded table of the designs: names over maxima in a grid of its own,
// in a smaller plain face.
void ReportFrame::buildMaximaObject(const std::vector<QString>& names, const std::vector<QString>& maxima) {
  const QRectF& r = c_.maximaObject;
  const int n = static_cast<int>(names.size());
  const QFont font = vb::songti(10.5, false);
  const QFontMetrics fm(font);
  // Each column as wide as its name needs; the room left over shared out
  // evenly, so a long name never runs over its rules.
  std::vector<double> widths;
  double needed = 0;
  for (const QString& name : names) {
    widths.push_back(twips::fromPx(fm.horizontalAdvance(name)) + 240);
    needed += widths.back();
  }
  // With 6 names needing 4800 in a rectangle of 6000, each column gains 200. If the names need
  // more than the rectangle, nothing is added and the grid grows to the right.
  for (double& w : widths) w += std::max(0.0, r.width() - needed) / n;
  const double width = std::max(r.width(), needed), h = r.height() / 2;
  auto* table = vb::makeFrame(canvas(), QStringLiteral("OLE1"), r.left(), r.top(), width, r.height());
  const QColor ink = palette().color(QPalette::WindowText);
  for (int row = 0; row <= 2; ++row) (new Line(table, QString(), ink))->setCoords(0, row * h, width, row * h);
  double x = 0;
  // n columns have n + 1 borders, so the last pass draws its rule and leaves before the arrays are
  // indexed.
  for (int k = 0; k <= n; ++k) {
    (new Line(table, QString(), ink))->setCoords(x, 0, x, r.height());
    if (k == n) break;
    const QString texts[2] = {names[static_cast<size_t>(k)], maxima[static_cast<size_t>(k)]};
    for (int row = 0; row < 2; ++row) {
      auto* l = new QLabel(texts[row], table);
      l->setFont(font);
      l->setAlignment(Qt::AlignCenter);
      twips::place(l, x, row * h, widths[static_cast<size_t>(k)], h);
    }
    x += widths[static_cast<size_t>(k)];
  }
}

// The submission is handed over inside the load call, as Form_Load() needs it. A failed report is
// unloaded first, so the caller gets nullptr and not a form without content.
vb::Form* loadReport(const QString& name, const shell::Submission& submission) {
  vb::Form* report = vb::forms::load(name, [&submission](vb::Form* f) {
    if (auto* r = dynamic_cast<ReportFrame*>(f)) r->submission_ = submission;
  });
  if (auto* r = dynamic_cast<ReportFrame*>(report); r && r->failed()) {
    vb::forms::unload(name);
    return nullptr;
  }
  return report;
}

// The width is settled first, the rows are wrapped to it, and the height is measured last, since
// wrapping can add lines.
void ReportFrame::fitPage() {
  const int margin = twips::toPx(360);
  const QSize room = vb::roomFor(this);
  // isVisibleTo() counts widgets that will show with the window even while the window is still
  // hidden. QRect's bottom right lies inside the rectangle: a widget at 10, 5 pixels wide, ends at
  // 14, and the added 1 gives 15.
  auto contentEnd = [this] {
    QRect content;
    for (QWidget* w : canvas()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->isVisibleTo(this)) content |= QRect(canvas()->mapTo(this, w->pos()), w->size());
    return content.bottomRight() + QPoint(1, 1);
  };
  // A window of its design size grows, as far as the screen allows, to show
  // its longest line whole (a list of every knowledge point, a long name in
  // the greeting); lines longer still wrap.
  if (!c_.fullScreen && contentEnd().x() + margin > width())
    resize(std::min(contentEnd().x() + margin, room.width()), height());
  // The limit is a place in the window, turned into canvas coordinates because the canvas may be
  // shifted, as on a full screen.
  wrapRows(canvas(), canvas()->mapFrom(this, QPoint(width() - margin, 0)).x());
  if (!c_.fullScreen && contentEnd().y() + margin > height())
    resize(width(), std::min(contentEnd().y() + margin, room.height()));
}

}  // namespace shell
