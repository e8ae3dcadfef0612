#pragma once
// What sets one proof window apart from the others, as data: its test, its
// step count and mirror rule, its measures and its answer box. The frame
// (ProofWindow) builds every window from one of these.
#include <string_view>
#include <vector>

#include "test_state.h"

namespace proof {

struct Descriptor {
  const char* window;      // "Frmch2t18"
  alg::TestId test;        // whose StepOrder the window reads
  const char* testForm;    // "Form20"
  const char* answerBox;   // "TxtCh2T18(0)"
  int steps;               // N
  bool reversedMirrors;    // mirror of step s at 2N-1-s, else at N+s
  double startTop;         // twips inside the preview area
  double areaHeight;       // both areas
  double bannerHeight = 790;
  double bottomStripHeight = 830;
  double previewLeft = 7800;
};

// Every window built so far.
const std::vector<Descriptor>& descriptors();
// The descriptor of a window; nullptr for another name.
const Descriptor* descriptor(std::string_view window);
// The frame index of the mirror of step s: Frame2(mirror(d, s)).
int mirror(const Descriptor& d, int step);

}  // namespace proof
