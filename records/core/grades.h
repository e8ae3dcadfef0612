#pragma once
// Overall grades of a class. Four schemes weigh the course's parts with or
// without the paper exam and the experiments; each has a weight window that
// collects one weight per part and a grade table that lists every student of
// the class with his best score per part and the weighted, rounded sum.
// The weight window checks its boxes with checkWeights(); the grade table
// calls gradeTable() once, with the class and the weights as values, and
// shows the grid it returns.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "records/core/database.h"
#include "records/core/reportgrid.h"
#include "records/core/rights.h"

namespace rec {

struct GradeColumn {
  std::string_view caption;
  int width;  // twips
};

struct GradeScheme {
  std::string_view weightWindow;  // "FrmPSCJ"
  std::string_view caption;       // shared by both windows
  // The weighed parts in box order: result tables, the weight window's
  // labels above the boxes, the grade table's part names above the grid.
  std::span<const std::string_view> tables;
  std::span<const std::string_view> boxLabels;
  std::span<const std::string_view> partNames;
  int firstRowBoxes;             // the rest (the experiments) form a second row
  int clientWidth, clientHeight;  // the weight window, twips
  std::string_view gradeWindow;
  int widthMargin;  // the grade table is the screen's width less this
  bool classColumn;  // "班级" after the name
  std::span<const GradeColumn> columns;
};

std::span<const GradeScheme> gradeSchemes();
// By the name of either of its windows; nothing for any other name.
const GradeScheme* gradeScheme(const QString& window);

// Whether a box's text begins with a number (what OK waits for in every box).
bool holdsNumber(const QString& typed);

struct WeightCheck {
  bool ok = false;
  QString message;              // the refusal, which gives the sum
  std::vector<double> weights;  // the value of each box, in box order
  double sum = 0;
  int box = -1;  // the box at fault, when one is
};
// Every box's whole text one number (no control characters, nothing after
// the number), each within [0, 1], their sum within 0.0001 of 1; the first
// box that fails is named in the refusal.
WeightCheck checkWeights(const GradeScheme& s, const QStringList& typed);

// The weighted sum rounded half up; empty when a part with a weight above 0
// has no score.
QString overallGrade(std::span<const std::optional<double>> scores, std::span<const double> weights);

struct GradeTable {
  bool ok = false;
  QString message;  // why there is no table
  ReportGrid grid;  // header, the empty row 1, one row per student
  bool expired = false;  // the actor's login no longer holds (see confirmActor)
};
// One row per student of the class the actor reaches, in ID order, with the
// best score of each part.
GradeTable gradeTable(Database& db, const Actor& a, const GradeScheme& s, const QString& typedClass,
                      std::span<const double> weights);

}  // namespace rec
