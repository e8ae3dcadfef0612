/*
 * Registers the windows of problems 6 to 10, one call each.
 */
#include "chapter1/chapter1.h"
#include "chapter1/solutions/solution_common.h"

namespace ch1 {
void registerSolutions6to10() {
  sol::registerForm6();
  sol::registerForm7();
  sol::registerForm8();
  sol::registerForm9();
  sol::registerFrm1T10();
}
}  // namespace ch1
