#pragma once
// Chapter-3 problems 16 and 17: parameters, generators, keys and scoring.
//
// Problem 16 shows one of eight pictures of three planes and asks for the
// ranks of the coefficient and the augmented matrix; the key follows from the
// picture alone. Problem 17 draws a face before and after a map y = Ax of the
// plane and asks for A. The rules below take plain numbers and texts, so the
// window and any other test call them with their own boxes.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"

namespace ch3 {

struct Paper;

namespace t17 {
// A 2x2 integer matrix, m[i][j] = entry (i + 1, j + 1).
using Mat2 = std::array<std::array<int, 2>, 2>;
}  // namespace t17

// The parameters of problems 16 and 17 as drawn.
struct Problems16to17 {
    int T16Picture = 0;      // PictureJHT(1..8) shown; 0 before the draw
    int T17Draw = 0;         // the row of the map table, 1..12
    t17::Mat2 T17Matrix{};   // the map y = Ax of problem 17
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T16(Paper& p);
void set3T17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int ch3T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int ch3T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 and 17 by box name.
void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 16
namespace t16 {

inline constexpr int kPictures = 8;

// How the three planes of a picture lie.
enum class Planes {
    ParallelPairCut,  // two parallel planes, both cut by the third
    CommonPoint,      // exactly one point in common
    CommonLine,       // one line in common
    Prism,            // meeting pairwise in three parallel lines
};
// The configuration picture k (1..8) shows.
Planes planes(int picture);

// R(A) and R(B) of a system whose planes lie that way.
struct Ranks {
    int a = 0;
    int b = 0;
};
Ranks ranks(Planes planes);

// The box texts (as ans::answer gives them) against the ranks: each box is
// right when its whole text is the rank as a whole number; 5 points for
// both, 2 for one. Picture 0 (none shown) has no key: both wrong.
struct Verdict {
    bool a = false;
    bool b = false;
    int points() const { return a && b ? 5 : a || b ? 2 : 0; }
};
Verdict judge(int picture, std::string_view rankA, std::string_view rankB);

}  // namespace t16

// ------------------------------------------------------------ problem 17
namespace t17 {

// Row d (1..12) of the table of maps.
Mat2 matrix(int draw);

// The box of entry (i, j) (1-based): Txtch3T17(2(j - 1) + (i - 1)), so the
// boxes run down the columns.
int boxIndex(int row, int col);

struct Point {
    double x = 0, y = 0;
};

// The face: four curves of 361 points in drawing units (500 to a figure
// unit), and the pupils, the nose triangle and the two eyebrows in figure
// units (the drawing multiplies them by 500).
struct Face {
    std::vector<Point> leftEye, rightEye, mouth, outline;
    std::array<Point, 2> pupils;
    std::array<Point, 3> nose;
    std::array<Point, 4> brows;  // left from, left to, right from, right to
};
inline constexpr double kUnit = 500;

// The face before the map (the same at every draw), and its image under m:
// every point p becomes m p.
const Face& figure();
Face image(const Face& f, const Mat2& m);

// The nine single points of a face (pupils, nose, eyebrows) in that order,
// figure units: what the hidden labels T17Figure / T17Image hold, x then y.
std::array<Point, 9> marks(const Face& f);

// All four boxes hold their entries of m as whole numbers.
bool judge(const Mat2& m, const std::array<std::string, 4>& boxTexts);

}  // namespace t17

}  // namespace ch3
