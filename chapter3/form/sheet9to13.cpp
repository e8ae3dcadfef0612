#include "form30.h"

namespace ch3 {

void Form30::buildProblems9to13() {}

}  // namespace ch3
