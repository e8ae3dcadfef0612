#include <algorithm>

#include "chapter3.h"
#include "controls.h"
#include "matrix_box.h"
#include "solutionframe.h"
#include "solutions9to13.h"
#include "twips.h"

namespace ch3 {

QStringList t9to13::labelNames(const QString& base, int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << vb::arrayName(base, first + i);
  return out;
}

QStringList t9to13::texts(const std::string* v, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << QString::fromStdString(v[i]);
  return out;
}

double t9to13::reductionArrow(shell::SolutionFrame* f, const QString& arrowName, const QString& arrow,
                              const QString& wordsName, double left, double middle) {
  vb::Label* words = f->text(wordsName, QStringLiteral("初等行变换"), left, 0, 9);
  vb::Label* sign = f->text(arrowName, arrow, left, 0);
  const double width = std::max(twips::width(words), twips::width(sign));
  // The words just above the middle, the arrow just below: the pair reads
  // as one sign centred on the matrices beside it.
  const double split = middle + twips::height(sign) / 4;
  twips::move(words, left + (width - twips::width(words)) / 2, split - twips::height(words));
  twips::move(sign, left + (width - twips::width(sign)) / 2, split);
  return left + width;
}

double t9to13::bottom(const fx::MatrixBox* m) { return twips::top(m) + twips::height(m); }

void registerSolutions9to13() {
  registerFrm3T9();
  registerFrm3T10();
  registerFrm3T11();
  registerFrm3T12();
  registerFrm3T13();
}

}  // namespace ch3
