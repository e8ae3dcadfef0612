#include "form50.h"

namespace ch5 {

void Form50::buildProblems6to10() {}

}  // namespace ch5
