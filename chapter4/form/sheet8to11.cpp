#include "form40.h"

namespace ch4 {

void Form40::buildProblems8to11() {}

}  // namespace ch4
