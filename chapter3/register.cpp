/*
 * Registers the chapter's test, solution and report forms in one call.
 */
#include "chapter3/chapter3.h"

namespace ch3 {
void registerForms() {
  registerTestWindow();
  registerSolutions1to8();
  registerSolutions9to13();
  registerSolutions14to15();
  registerReport();
}
}  // namespace ch3
