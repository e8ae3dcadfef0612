#include "chapter2.h"

namespace ch2 {
void registerSolutions12to15() {}
}  // namespace ch2
