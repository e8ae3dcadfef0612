#include "chapter5.h"

namespace ch5 {

void registerSolutions14to15() {}

}  // namespace ch5
