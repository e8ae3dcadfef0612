#include "form30.h"

namespace ch3 {

void Form30::buildProblems1to8() {}

}  // namespace ch3
