// Bank problems 38, 39, 40, 46 on the sheet (stand-ins until they are built).
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildBank38to46() {
  for (int k : {38, 39, 40}) buildStandIn(k);
}

void Frmzonghe::buildBank46() { buildStandIn(46); }

}  // namespace zh
