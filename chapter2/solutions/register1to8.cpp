#include "chapter2.h"
#include "frm2t1to8.h"

namespace ch2 {
void registerSolutions1to8() {
  sol::registerTrueFalse();
  sol::registerFillIn();
}
}  // namespace ch2
