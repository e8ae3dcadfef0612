/*
 * Registers the forms of chapter 4 by calling each group's registration function.
 */
#include "chapter4/chapter4.h"

namespace ch4 {
void registerForms() {
  registerTestWindow();
  registerSolutions1to7();
  registerSolutions8to11();
  registerSolutions12to14();
  registerSolutions15();
  registerReport();
}
}  // namespace ch4
