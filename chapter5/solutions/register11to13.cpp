#include "chapter5.h"

namespace ch5 {

void registerSolutions11to13() {}

}  // namespace ch5
