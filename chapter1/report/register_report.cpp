#include "chapter1.h"
#include "form13.h"

namespace ch1 {
void registerReportForms() { registerForm13(); }
}  // namespace ch1
