#include "form40.h"

namespace ch4 {

void Form40::buildProblems12to14() {}

}  // namespace ch4
