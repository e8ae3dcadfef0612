#include "form50.h"

namespace ch5 {

void Form50::buildProblems16to17() {}
void Form50::loadProblems16to17() {}
void Form50::drawProblems16to17() {}

}  // namespace ch5
