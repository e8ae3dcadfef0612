#include "form50.h"

namespace ch5 {

void Form50::buildProblems14to15() {}

}  // namespace ch5
