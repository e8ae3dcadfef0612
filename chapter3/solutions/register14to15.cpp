/*
 * One call registers the solution windows of problems 14 and 15, in that order.
 */
#include <algorithm>

#include "chapter3/chapter3.h"
#include "platform/controls.h"
#include "chapter3/solutions/solutions14to15.h"
#include "platform/twips.h"

namespace ch3 {

void registerSolutions14to15() {
  registerFrm3T14();
  registerFrm3T15();
}

}  // namespace ch3
