/*
 * Registers the chapter's forms by calling one registration function per group.
 */
#include "chapter5/chapter5.h"

namespace ch5 {
void registerForms() {
  registerTestWindow();
  registerSolutions1to5();
  registerSolutions6to10();
  registerSolutions11to13();
  registerSolutions14to15();
  registerReport();
}
}  // namespace ch5
