#include "chapter1.h"

namespace ch1 {
void registerForms() {
  registerTestForms();
  registerSolutionForms();
  registerComputationSolutionForms();
  registerReportForms();
}
}  // namespace ch1
