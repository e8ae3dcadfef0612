#pragma once
// What sets one proof window apart from the others, as data: its test
// window, its mirror rule and its measures, and for the windows that need
// them how the numbers of their documents follow from the paper. The frame
// (ProofWindow) builds every window from one of these and the ProofInput
// the paper that opens it hands over.
#include <functional>
#include <map>
#include <string>
#include <array>
#include <string_view>
#include <vector>

#include "answers/answer.h"

namespace proof {

// What a proof window shows of the paper that opens it: the order its steps
// are shown in (StepOrder[p] is the step, counted from 0, at display position
// p = 1..N), the statement of the window's content it proves, the box its
// list goes to, and the paper's captions its numbers come from. The chapter
// paper gives it for its problem 18 (the chapter's solutionInput under the
// window's name); a window opened without one shows its steps in order and
// hands nothing back.
struct ProofInput {
  std::array<int, 26> order{};
  int statement = 0;
  std::string answerBox;
  ans::Captions captions;
};

// Placeholder name -> text, filled into the window's documents.
using Numbers = std::map<std::string, std::string, std::less<>>;
// The program's random source: uniform in [0, 1).
using Random = std::function<double()>;

struct Descriptor {
  const char* window;      // "Frmch2t18"
  const char* testForm;    // "Form20": the test window that opens it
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
  // The numbers of the paper in the documents, from its captions, read once
  // when the window loads.
  Numbers (*numbers)(const ans::Captions&, const Random&) = nullptr;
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
