/*
 * Defines three Form30 members whose empty bodies do nothing when called.
 */
#include "form30.h"

namespace ch3 {

void Form30::buildProblems16to18() {}
void Form30::loadProblems16to18() {}
void Form30::drawProblems16to18() {}

}  // namespace ch3
