#include "chapter5.h"
#include "solutions1to5.h"

namespace ch5 {

void registerSolutions1to5() { registerTrueFalseSolutions(); }

}  // namespace ch5
