/*
 * Registers problems 1 to 8 through their two group functions.
 */
#include "chapter2/chapter2.h"
#include "chapter2/solutions/frm2t1to8.h"

namespace ch2 {
void registerSolutions1to8() {
  sol::registerTrueFalse();
  sol::registerFillIn();
}
}  // namespace ch2
