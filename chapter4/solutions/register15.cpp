#include "chapter4.h"

namespace ch4 {

void registerSolutions15() {}

}  // namespace ch4
