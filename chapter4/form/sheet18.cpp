#include "form40.h"

namespace ch4 {

void Form40::buildProblem18() {}
void Form40::loadProblem18() {}
void Form40::drawProblem18() {}

}  // namespace ch4
