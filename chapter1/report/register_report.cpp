/*
 * Carries out the chapter's report registration by delegating to registerForm13.
 */
#include "chapter1/chapter1.h"
#include "chapter1/report/form13.h"

namespace ch1 {
void registerReportForms() { registerForm13(); }
}  // namespace ch1
