#include "form30.h"

namespace ch3 {

void Form30::buildProblem18() {}
void Form30::loadProblem18() {}
void Form30::drawProblem18() {}

}  // namespace ch3
