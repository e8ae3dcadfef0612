#include "form40.h"

namespace ch4 {

void Form40::buildProblems1to7() {}

}  // namespace ch4
