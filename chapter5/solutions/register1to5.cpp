#include "chapter5.h"

namespace ch5 {

void registerSolutions1to5() {}

}  // namespace ch5
