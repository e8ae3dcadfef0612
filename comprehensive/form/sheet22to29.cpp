// Bank problems 22 to 29 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank22to29() {
  for (int k = 22; k <= 29; ++k) buildStandIn(k);
}

}  // namespace zh
