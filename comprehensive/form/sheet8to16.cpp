// Bank problems 8 to 16 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank8to16() {
  for (int k = 8; k <= 16; ++k) buildStandIn(k);
}

}  // namespace zh
