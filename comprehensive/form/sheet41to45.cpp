// Bank problems 41, 42, 43, 44, 45 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank41to45() {
  for (int k : {41, 42, 43, 44, 45}) buildStandIn(k);
}

}  // namespace zh
