/*
 * Registers the windows of the true/false problems through one call.
 */
#include "chapter1/chapter1.h"
#include "chapter1/solutions/solution_common.h"

namespace ch1 {
void registerSolutions1to5() { sol::registerTrueFalse(); }
}  // namespace ch1
