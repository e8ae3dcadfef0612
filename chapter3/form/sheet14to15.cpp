#include "form30.h"

namespace ch3 {

void Form30::buildProblems14to15() {}

}  // namespace ch3
