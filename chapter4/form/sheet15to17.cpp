#include "form40.h"

namespace ch4 {

void Form40::buildProblems15to17() {}

}  // namespace ch4

namespace ch4 {
void Form40::loadProblems15to17() {}
void Form40::drawProblems15to17() {}
}  // namespace ch4
