// Bank problems 1 to 7 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank1to7() {
  for (int k = 1; k <= 7; ++k) buildStandIn(k);
}

}  // namespace zh
