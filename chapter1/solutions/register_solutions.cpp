/*
 * Registers the solution windows of the chapter through three group functions.
 */
#include "chapter1/chapter1.h"
#include "chapter1/solutions/solution_common.h"

namespace ch1 {
void registerSolutionForms() {
  sol::registerProblems1to5();
  sol::registerProblems6to9();
  sol::registerProblems10to15();
}
}  // namespace ch1
