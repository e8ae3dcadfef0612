/*
 * Registers the windows of problems 1 to 5 through registerTrueFalseSolutions.
 */
#include "chapter5/chapter5.h"
#include "chapter5/solutions/solutions1to5.h"

namespace ch5 {

void registerSolutions1to5() { registerTrueFalseSolutions(); }

}  // namespace ch5
