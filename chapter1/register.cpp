#include "chapter1/chapter1.h"

namespace ch1 {
void registerForms() {
  registerTestWindow();
  registerSolutionForms();
  registerComputationSolutionForms();
  registerReportForms();
}
}  // namespace ch1
