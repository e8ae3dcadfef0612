#pragma once
// Chapter-2 problems 16 to 18: parameters, generators, keys and scoring.
//
// Problems 16 and 17 have no key to copy: the student builds a parallelogram
// and the scorer judges that figure, the edge matrix B typed for it and the
// area of its image under the drawn P. Problem 18 is a proof answered as an
// ordered list of step numbers (judged by the premises of the proof window's
// content, proof/content) and the line onto which a drawn singular A maps
// the plane. The rules below take plain texts and numbers, so a window or
// another test can call them with its own boxes and labels.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "proof/model/descriptor.h"

namespace ch2 {

struct Paper;

// A 2x2 matrix by columns: m11, m21, m12, m22 (the order of its labels).
using Mat2 = std::array<long long, 4>;

// The parameters of problems 16 to 18 as drawn.
struct Problems16to18 {
    Mat2 T17P{};  // P of problem 17, invertible
    Mat2 T18A{};  // A of problem 18, singular and not zero
    // StepOrder[p], p = 1..7: the proof step (0..6) shown at display position p.
    std::array<int, 8> StepOrder{};
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT18(Paper& p);
// What the proof window of problem 18 is handed.
proof::ProofInput proofInput(const Paper& p);
void setT16_17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int ch2T16_17score(const Paper& p, const ans::Answers& a, ans::Score& s);
int ch2T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 to 18 by box name.
void keyAnswers16to18(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problems 16, 17
namespace t16 {

struct Vertex {
    long long x = 0, y = 0;
};
using Figure = std::array<Vertex, 4>;

// The figure typed as eight box texts (vertex k = 1..4: x in text 2k-2, y in
// text 2k-1) when it is a parallelogram the problem asks for: every text a
// whole number, no vertex at the origin, and with u, z the sides at vertex 1
// (to vertices 2 and 4) none parallel to an axis, no right angle, u and z
// not on one line, and vertex 3 = vertex 1 + u + z. Exact for any 64-bit
// coordinates; a figure whose arithmetic leaves 128 bits is none.
std::optional<Figure> parallelogram(const std::array<std::string, 8>& vertexTexts);

// B is the two edge vectors from one vertex to its neighbours, in either
// order (eight matrices per figure).
bool edgeMatrix(const Figure& f, const Mat2& b);

// The area of the image parallelogram PB: |det B| * |det P|; none beyond
// the 64-bit range.
std::optional<long long> imageArea(const Mat2& b, const Mat2& p);

struct Verdict {
    bool figure = false;  // problem 16 right; when not, every box is wrong
    bool matrix = false;  // B admissible
    bool area = false;    // judged only for an admissible B
    int points() const { return figure ? 5 + (matrix ? 3 + (area ? 2 : 0) : 0) : 0; }
};
// Box texts as ans::answer gives them: the eight vertex boxes, then B by
// columns and the area.
Verdict judge(const std::array<std::string, 8>& vertexTexts, const std::array<std::string, 5>& t17Texts,
              const Mat2& p);

// A figure that passes, for the key answers: (1,1), (3,2), (4,4), (2,3).
const Figure& sampleFigure();

}  // namespace t16

// ------------------------------------------------------------ problem 18
namespace t18 {

// The number of steps of the proof, as its window's content has them.
int steps();

// The keys of the proof (orders of step numbers 1..7), from the proof
// window's content, and the same as the key label's text "1,2,...#...".
const std::vector<std::vector<int>>& keys();
std::string key();

// A typed item of the step list that is no step number 1..steps; an empty
// item is none of these (it only makes the list wrong).
bool outOfRange(std::string_view item, int steps);

enum class StepList { Invalid, Wrong, Right };
// Invalid: an item is out of range, which costs the whole problem. Right:
// the display numbers, mapped through the order (step = order[p] + 1), give
// steps that prove the statement by the premises of the window's content.
StepList judgeSteps(std::string_view list, const std::array<int, 8>& order);

// The line of the image as the problem writes it: "x=0", "y=0", "y=x",
// "y=-x", or "y=" k "x" with the slope k rounded to three decimals
// ("y=-0.667x", "y=4.5x").
std::string expectedLine(const Mat2& a);
// The typed line (blanks anywhere ignored) is the column space of A: the
// problem's own text, or an equation of the line with exact coefficients
// (integers, decimals, fractions): "y=2/3x", "2x-3y=0", "x=0".
bool lineRight(std::string_view typed, const Mat2& a);


}  // namespace t18

}  // namespace ch2
