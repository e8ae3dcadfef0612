#include "form50.h"

namespace ch5 {

void Form50::buildProblems1to5() {}

}  // namespace ch5
