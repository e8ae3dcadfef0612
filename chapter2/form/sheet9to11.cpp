#include "form20.h"

namespace ch2 {

void Form20::buildProblems9to11() {}

}  // namespace ch2
