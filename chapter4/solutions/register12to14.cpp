/*
 * Registers the solution windows of problems 12 to 14 through one call.
 */
#include "chapter4/chapter4.h"
#include "platform/controls.h"
#include "chapter4/solutions/solutions12to14.h"

namespace ch4 {

void registerSolutions12to14() {
  registerFrm4T12();
  registerFrm4T13();
  registerFrm4T14();
}

}  // namespace ch4
