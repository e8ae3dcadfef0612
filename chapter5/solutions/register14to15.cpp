/*
 * Registers the worked-solution windows of problems 14 and 15 in one call.
 */
#include <algorithm>

#include "chapter5/chapter5.h"
#include "platform/controls.h"
#include "chapter5/solutions/solutions14to15.h"
#include "platform/twips.h"

namespace ch5 {

void registerSolutions14to15() {
  registerFrm5T14();
  registerFrm5T15();
}

}  // namespace ch5
