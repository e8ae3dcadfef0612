#include "chapter4.h"

namespace ch4 {

void registerSolutions8to11() {}

}  // namespace ch4
