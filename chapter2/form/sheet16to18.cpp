#include "form20.h"

namespace ch2 {

void Form20::buildProblems16to18() {}
void Form20::loadProblems16to18() {}
void Form20::drawProblems16to18() {}

}  // namespace ch2
