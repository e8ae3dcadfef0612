#include "chapter3.h"

namespace ch3 {
void registerSolutions1to8() {}
}  // namespace ch3
