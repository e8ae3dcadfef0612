#include "descriptor.h"

#include "ch4variants.h"

namespace proof {

const std::vector<Descriptor>& descriptors() {
  using alg::TestId;
  static const std::vector<Descriptor> all{
      {"Frmch2t18", TestId::Ch2, "Form20", "TxtCh2T18(0)", 7, true, 1800, 11000},
      {"Frmch3t18_1", TestId::Ch3, "Form30", "TxtCh3T18_1", 19, false, 1800, 20855},
      {"Frmch3t182", TestId::Ch3, "Form30", "TxtCh3T18_2", 19, false, 2540, 20855},
      {"Frmch3t18_3", TestId::Ch3, "Form30", "TxtCh3T18_3(0)", 7, true, 1600, 11000},
      {.window = "Frmch4T18_1", .test = TestId::Ch4, .testForm = "Form40", .answerBox = "TxtCh4T18_1",
       .steps = 19, .reversedMirrors = false, .startTop = 3200, .areaHeight = 28840,
       .numbers = ch4::relationMatrix},
      {"Frmch4T18_2", TestId::Ch4, "Form40", "TxtCh4T18_2", 25, true, 2540, 28855},
      {"Frmch4T18_3", TestId::Ch4, "Form40", "TxtCh4T18_3", 19, false, 1600, 20855},
      {.window = "Frmch4T18_4", .test = TestId::Ch4, .testForm = "Form40", .answerBox = "TxtCh4T18_4",
       .steps = 20, .reversedMirrors = false, .startTop = 2300, .areaHeight = 30855,
       .numbers = ch4::solutionIndexes, .statement = ch4::indexStatement},
      {.window = "Frmch4T18_5", .test = TestId::Ch4, .testForm = "Form40", .answerBox = "TxtCh4T18_5",
       .steps = 19, .reversedMirrors = false, .startTop = 1920, .areaHeight = 20855, .previewLeft = 7920,
       .numbers = ch4::rankNumbers, .statement = ch4::variantStatement, .answerBoxes = ch4::variantBoxes},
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
