/*
 * Registers the solution windows of problems 9, 10 and 11.
 */
#include "chapter2/chapter2.h"
#include "platform/controls.h"
#include "chapter2/solutions/solutions9to11.h"

namespace ch2 {

void registerSolutions9to11() {
  registerFrm2T9();
  registerFrm2T10();
  registerFrm2T11();
}

}  // namespace ch2
