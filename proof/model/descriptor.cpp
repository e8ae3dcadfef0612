#include "descriptor.h"

namespace proof {

const std::vector<Descriptor>& descriptors() {
  using alg::TestId;
  static const std::vector<Descriptor> all{
      {"Frmch2t18", TestId::Ch2, "Form20", "TxtCh2T18(0)", 7, true, 1800, 11000},
      {"Frmch3t18_1", TestId::Ch3, "Form30", "TxtCh3T18_1", 19, false, 1800, 20855},
      {"Frmch3t182", TestId::Ch3, "Form30", "TxtCh3T18_2", 19, false, 2540, 20855},
      {"Frmch3t18_3", TestId::Ch3, "Form30", "TxtCh3T18_3(0)", 7, true, 1600, 11000},
  };
  return all;
}

const Descriptor* descriptor(std::string_view window) {
  for (const Descriptor& d : descriptors())
    if (window == d.window) return &d;
  return nullptr;
}

int mirror(const Descriptor& d, int step) { return d.reversedMirrors ? 2 * d.steps - 1 - step : d.steps + step; }

}  // namespace proof
