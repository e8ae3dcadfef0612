/*
 * Registers the solution windows of problems 8 to 11 in one call.
 */
#include "chapter4/chapter4.h"
#include "chapter4/solutions/solutions8to11.h"

namespace ch4 {

void registerSolutions8to11() {
  registerFrm4T8();
  registerFrm4T9();
  registerFrm4T10();
  registerFrm4T11();
}

}  // namespace ch4
