#include "form50.h"

namespace ch5 {

void Form50::buildProblem18() {}
void Form50::loadProblem18() {}
void Form50::drawProblem18() {}

}  // namespace ch5
