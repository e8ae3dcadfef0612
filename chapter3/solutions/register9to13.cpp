/*
 * One call registers the solution windows of problems 9 to 13; a layout helper sits beside it.
 */
#include <algorithm>

#include "chapter3/chapter3.h"
#include "platform/controls.h"
#include "platform/formula/matrix_box.h"
#include "shell/solutionframe.h"
#include "chapter3/solutions/solutions9to13.h"
#include "platform/twips.h"

namespace ch3 {

// In twips: a top of 300 and a height of 900 give 1200.
double t9to13::bottom(const fx::MatrixBox* m) { return twips::top(m) + twips::height(m); }

void registerSolutions9to13() {
  registerFrm3T9();
  registerFrm3T10();
  registerFrm3T11();
  registerFrm3T12();
  registerFrm3T13();
}

}  // namespace ch3
