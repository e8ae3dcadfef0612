#include "chapter5.h"

namespace ch5 {

void registerSolutions6to10() {}

}  // namespace ch5
