/*
 * Holds one static table of window descriptors and the functions that read it. A window name leads
 * through descriptor() to its row, and steps() and mirror() derive frame indexes from that row.
 * The step count is not in the table but is looked up by window name, so a row cannot contradict
 * the proof's content. captionNumber and signedText convert between caption text and whole
 * numbers.
 */
#include "proof/model/descriptor.h"

#include "proof/model/captions.h"

#include <algorithm>

#include "answers/answer.h"
#include "proof/model/ch4variants.h"
#include "proof/model/ch5variants.h"
#include "proof/model/variants.h"

namespace proof {

const std::vector<Descriptor>& descriptors() {
  // Built on the first call and constant afterwards, so the pointers descriptor() returns stay
  // valid. Rows written without designators stop at areaHeight and take the defaults for the rest,
  // including a null numbers function.
  static const std::vector<Descriptor> all{
      {"Frmch2t18", "Form20", true, 1800, 11000},
      {"Frmch3t18_1", "Form30", false, 1800, 20855},
      {"Frmch3t182", "Form30", false, 2540, 20855},
      {"Frmch3t18_3", "Form30", true, 1600, 11000},
      {.window = "Frmch4T18_1", .testForm = "Form40", .reversedMirrors = false, .startTop = 3200, .areaHeight = 28840,
       .numbers = ch4::relationMatrix},
      {"Frmch4T18_2", "Form40", true, 2540, 28855},
      {"Frmch4T18_3", "Form40", false, 1600, 20855},
      {.window = "Frmch4T18_4", .testForm = "Form40", .reversedMirrors = false, .startTop = 2300, .areaHeight = 30855,
       .numbers = ch4::solutionIndexes},
      {.window = "Frmch4T18_5", .testForm = "Form40", .reversedMirrors = false, .startTop = 1920, .areaHeight = 20855, .previewLeft = 7920,
       .numbers = ch4::rankNumbers},
      {.window = "Frmch5T18_1", .testForm = "Form50", .reversedMirrors = false, .startTop = 2000, .areaHeight = 20855,
       .numbers = ch5::diagonalisable},
      {.window = "Frmch5T18_2", .testForm = "Form50", .reversedMirrors = false, .startTop = 2000, .areaHeight = 20855,
       .numbers = ch5::positiveDefinite},
      {.window = "Frmch5T18_3", .testForm = "Form50", .reversedMirrors = false, .startTop = 1440, .areaHeight = 29460, .bannerHeight = 795,
       .bottomStripHeight = 825, .areaCaptions = {nullptr, "证明题操作区"}},
      {.window = "Frmch5T18_4", .testForm = "Form50", .reversedMirrors = false, .startTop = 1700, .areaHeight = 29460, .bannerHeight = 795,
       .bottomStripHeight = 825, .areaCaptions = {"证明题选择区", "证明题选择区"}, .numbers = ch5::twoRoots},
      {.window = "Frmch5T18_5", .testForm = "Form50", .reversedMirrors = false, .startTop = 1920, .areaHeight = 29460, .bannerHeight = 795,
       .bottomStripHeight = 825, .areaCaptions = {"证明题选择区", "证明题选择区"}, .numbers = ch5::orthogonal},
  };
  return all;
}

const Descriptor* descriptor(std::string_view window) {
  // The comparison is by exact text: "Frmch4t18_1" finds nothing, because that row is spelled with
  // a capital T.
  for (const Descriptor& d : descriptors())
    if (window == d.window) return &d;
  return nullptr;
}

long long captionNumber(const ans::Captions& t, std::string_view label) {
  const alg::Value v = alg::val(t.caption(label));
  // Rounds before clamping, so a caption of 2500000 comes out as 1000000.
  return std::clamp(alg::nearest(v.num), -1'000'000LL, 1'000'000LL);
}

std::string signedText(long long n) { return (n > 0 ? "+" : "") + ans::plain(n); }

int steps(const Descriptor& d) { return proof::steps(d.window); }

int mirror(const Descriptor& d, int step) {
  const int n = steps(d);
  // For step in 0 .. n-1 both rules land in n .. 2n-1, after the step frames. With n = 5, step 1
  // has its mirror at 8 when reversed and at 6 otherwise. The step is not checked here.
  return d.reversedMirrors ? 2 * n - 1 - step : n + step;
}

}  // namespace proof
