#include "chapter2.h"

namespace ch2 {
void registerSolutions9to11() {}
}  // namespace ch2
