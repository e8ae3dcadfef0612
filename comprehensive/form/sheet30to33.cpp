// Bank problems 30, 31, 32, 33 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank30to33() {
  for (int k : {30, 31, 32, 33}) buildStandIn(k);
}

}  // namespace zh
