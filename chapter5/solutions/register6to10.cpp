/*
 * Registers the worked-solution windows of problems 6 to 10 in order.
 */
#include "chapter5/chapter5.h"
#include "chapter5/solutions/solutions6to10.h"

namespace ch5 {

void registerSolutions6to10() {
  registerFrm5T6();
  registerFrm5T7();
  registerFrm5T8();
  registerFrm5T9();
  registerFrm5T10();
}

}  // namespace ch5
