#pragma once
// What sets one proof window apart from the others, as data: its test, its
// step count and mirror rule, its measures and its answer box, and for the
// windows that need them the numbers of the current paper, the choice of
// statement and the choice of answer box. The frame (ProofWindow) builds
// every window from one of these.
#include <functional>
#include <map>
#include <string>
#include <array>
#include <string_view>
#include <vector>

#include "algebra/test_state.h"

namespace proof {

// What a window reads of its test window: label captions and whether a
// control is shown. A closed test window reads as empty and hidden.
class TestView {
 public:
  virtual ~TestView() = default;
  virtual std::string caption(std::string_view label) const = 0;
  virtual bool visible(std::string_view control) const = 0;
};

// Placeholder name -> text, filled into the window's documents.
using Numbers = std::map<std::string, std::string, std::less<>>;
// The program's random source: uniform in [0, 1).
using Random = std::function<double()>;

struct Descriptor {
  const char* window;      // "Frmch2t18"
  alg::TestId test;        // whose StepOrder the window reads
  const char* testForm;    // "Form20"
  const char* answerBox;   // "TxtCh2T18(0)"
  bool reversedMirrors;    // mirror of step s at 2N-1-s, else at N+s
  double startTop;         // twips inside the preview area
  double areaHeight;       // both areas
  double bannerHeight = 790;
  double bottomStripHeight = 830;
  double previewLeft = 7800;
  // The captions of the selection and the preview area (none when null).
  // The steps and the statement stand over the caption's corner, so it
  // names the area rather than being read.
  std::array<const char*, 2> areaCaptions{};
  // The numbers of the paper, read once when the window loads.
  Numbers (*numbers)(const TestView&, const Random&) = nullptr;
  // The statement shown (an index into the content's statements); the first
  // when not given.
  int (*statement)(const TestView&) = nullptr;
  // The boxes a hand-back writes, chosen at the hand-back; answerBox when
  // not given.
  std::vector<std::string> (*answerBoxes)(const TestView&) = nullptr;
};

// Every window built so far.
const std::vector<Descriptor>& descriptors();
// The descriptor of a window; nullptr for another name.
const Descriptor* descriptor(std::string_view window);
// The number of steps N of the window's proof: its content's.
int steps(const Descriptor& d);
// The frame index of the mirror of step s: Frame2(mirror(d, s)).
int mirror(const Descriptor& d, int step);

}  // namespace proof
