#include "form20.h"

namespace ch2 {

void Form20::buildProblems1to8() {}

}  // namespace ch2
