#include "chapter4.h"

namespace ch4 {

void registerSolutions12to14() {}

}  // namespace ch4
