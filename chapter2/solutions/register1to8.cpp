#include "chapter2.h"

namespace ch2 {
void registerSolutions1to8() {}
}  // namespace ch2
