/*
 * Runs the chapter's registration functions one after another in a fixed order.
 */
#include "chapter1/chapter1.h"

namespace ch1 {
void registerForms() {
  registerTestWindow();
  registerSolutions1to5();
  registerSolutions6to10();
  registerSolutions11to15();
  registerReport();
}
}  // namespace ch1
