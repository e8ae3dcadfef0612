/*
 * Registers the chapter's forms, one call for each group of windows.
 */
#include "chapter2/chapter2.h"

namespace ch2 {
void registerForms() {
  registerTestWindow();
  registerSolutions1to8();
  registerSolutions9to11();
  registerSolutions12to15();
  registerReport();
}
}  // namespace ch2
