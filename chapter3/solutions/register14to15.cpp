#include "chapter3.h"

namespace ch3 {
void registerSolutions14to15() {}
}  // namespace ch3
