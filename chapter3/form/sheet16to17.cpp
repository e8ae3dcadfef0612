#include "form30.h"

namespace ch3 {

void Form30::buildProblems16to17() {}
void Form30::loadProblems16to17() {}
void Form30::drawProblems16to17() {}

}  // namespace ch3
