#include "form20.h"

namespace ch2 {

void Form20::buildProblems12to15() {}

}  // namespace ch2
