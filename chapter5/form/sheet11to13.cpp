#include "form50.h"

namespace ch5 {

void Form50::buildProblems11to13() {}

}  // namespace ch5
