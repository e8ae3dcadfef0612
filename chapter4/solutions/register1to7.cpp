#include <QWidget>
#include <algorithm>

#include "chapter4.h"
#include "solutions1to7.h"
#include "twips.h"

namespace ch4 {

void t1to7::fitClient(shell::SolutionFrame* f, double margin) {
  double right = twips::width(f), bottom = twips::height(f);
  for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    right = std::max(right, twips::left(w) + twips::width(w) + margin);
    bottom = std::max(bottom, twips::top(w) + twips::height(w) + margin);
  }
  twips::resize(f, right, bottom);
}

void registerSolutions1to7() {
  registerTrueFalseSolutions();
  registerCombinationSolution();
  registerDependenceSolution();
}

}  // namespace ch4
