// Bank problems 34, 35, 36, 37 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank34to37() {
  for (int k : {34, 35, 36, 37}) buildStandIn(k);
}

}  // namespace zh
