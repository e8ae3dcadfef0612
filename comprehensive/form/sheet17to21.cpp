// Bank problems 17 to 21 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank17to21() {
  for (int k = 17; k <= 21; ++k) buildStandIn(k);
}

}  // namespace zh
