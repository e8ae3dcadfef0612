#include "chapter3.h"

namespace ch3 {
void registerSolutions9to13() {}
}  // namespace ch3
