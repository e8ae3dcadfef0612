/*
 * Generates, scores and answers two questions whose keys come from small fixed tables. Each
 * generator stores a draw number in the Paper, and the rest follows from it: the picture number
 * leads through the plane configuration to two ranks, the map number to a 2x2 matrix and the image
 * of the face. Scoring and the key answers start from the same stored values, so a generator must
 * run before them. The rules in t16 and t17 know nothing of the Paper; the functions at the end
 * connect them to box names and captions.
 */
#include "chapter3/paper/problems16to17.h"

#include <cmath>

#include "chapter3/paper/ch3paper.h"
#include "platform/core/rng.h"

namespace ch3 {

// ------------------------------------------------------------ problem 16
namespace t16 {

// Slot 0 of the table is a filler that lets pictures 1..8 index it directly; an out-of-range
// number falls back to it. The result then looks like a real configuration, so a caller that must
// tell "no picture" apart has to test the number itself, as judge does.
Planes planes(int picture) {
    static constexpr Planes kByPicture[] = {Planes::ParallelPairCut, Planes::ParallelPairCut, Planes::CommonPoint,
                                            Planes::CommonLine,      Planes::ParallelPairCut, Planes::ParallelPairCut,
                                            Planes::CommonPoint,     Planes::CommonLine,      Planes::Prism};
    return kByPicture[picture >= 1 && picture <= kPictures ? picture : 0];
}

// The system has a solution exactly when both ranks agree, and the solutions then have 3 - rank
// free parameters: rank 3 gives a point, rank 2 a line.
Ranks ranks(Planes planes) {
    switch (planes) {
        case Planes::CommonPoint:
            return {3, 3};
        case Planes::CommonLine:
            return {2, 2};
        case Planes::ParallelPairCut:
        case Planes::Prism:
            break;
    }
    // No point lies on all three planes, and no two normals span them all.
    return {2, 3};
}

Verdict judge(int picture, std::string_view rankA, std::string_view rankB) {
    if (picture < 1 || picture > kPictures) return {};
    const Ranks key = ranks(planes(picture));
    return {ans::isWhole(ans::boxText(rankA), key.a), ans::isWhole(ans::boxText(rankB), key.b)};
}

}  // namespace t16

// ------------------------------------------------------------ problem 17
namespace t17 {

// Entries are written by rows, so draw 7 is (1 1; 0 1) and sends (x, y) to (x + y, y). A number
// outside 1..12 yields the zero matrix.
Mat2 matrix(int draw) {
    static constexpr Mat2 kMaps[] = {
        {{{0, 1}, {1, 0}}},  {{{1, 0}, {0, -1}}}, {{{-1, 0}, {0, 1}}}, {{{2, 0}, {0, 1}}},
        {{{1, 0}, {0, 2}}},  {{{2, 0}, {0, 2}}},  {{{1, 1}, {0, 1}}},  {{{1, -1}, {0, 1}}},
        {{{1, 0}, {1, 1}}},  {{{1, 0}, {-1, 1}}}, {{{-1, 0}, {0, -1}}}, {{{0, -1}, {-1, 0}}},
    };
    if (draw < 1 || draw > 12) return {};
    return kMaps[draw - 1];
}

// Entry (2, 1) is box 1 and entry (1, 2) is box 2. Captions, scoring and keys all go through this
// function, which keeps the column order the same in each.
int boxIndex(int row, int col) { return 2 * (col - 1) + (row - 1); }

const Face& figure() {
    static const Face face = [] {
        Face f;
        // The curves come from a running angle, as the drawing has always
        // stepped it: 361 points, the last one just short of a full turn.
        const double s = 3.141592 / 180;
        // 360 steps of s add up to the loop's bound except for rounding, so whether the last point
        // is included depends on the accumulated error. Other constants or another way of stepping
        // could change the number of points.
        for (double t = 0; t <= 6.283184; t += s) {
            const double c = std::cos(t), n = std::sin(t);
            f.leftEye.push_back({kUnit * (0.75 + 0.125 * c), kUnit * (1.4 + 0.08 * n)});
            f.rightEye.push_back({kUnit * (1.25 + 0.125 * c), kUnit * (1.4 + 0.08 * n)});
            f.mouth.push_back({kUnit * (1 + 0.25 * c), kUnit * (0.5 + 0.125 * n)});
            f.outline.push_back({kUnit * (1 + c), kUnit * (1 + n)});
        }
        f.pupils = {{{0.75, 1.4}, {1.25, 1.4}}};
        f.nose = {{{0.75, 0.8}, {1.25, 0.8}, {1, 1.25}}};
        f.brows = {{{0.55, 1.7}, {0.95, 1.6}, {1.05, 1.6}, {1.45, 1.7}}};
        return f;
    }();
    return face;
}

// The map is linear with no shift, so it applies equally to the curves, which are scaled by kUnit,
// and to the unscaled single points.
Face image(const Face& f, const Mat2& m) {
    // The point comes in by value, so both new coordinates are computed from the old pair even
    // though the result overwrites the source.
    const auto map = [&m](Point p) -> Point {
        return {m[0][0] * p.x + m[0][1] * p.y, m[1][0] * p.x + m[1][1] * p.y};
    };
    Face out = f;
    for (auto* curve : {&out.leftEye, &out.rightEye, &out.mouth, &out.outline})
        for (Point& p : *curve) p = map(p);
    for (Point& p : out.pupils) p = map(p);
    for (Point& p : out.nose) p = map(p);
    for (Point& p : out.brows) p = map(p);
    return out;
}

std::array<Point, 9> marks(const Face& f) {
    return {f.pupils[0], f.pupils[1], f.nose[0], f.nose[1], f.nose[2],
            f.brows[0], f.brows[1], f.brows[2], f.brows[3]};
}

// The first box that fails ends the check; an empty box cannot stand for an entry 0 unless isWhole
// accepts it.
bool judge(const Mat2& m, const std::array<std::string, 4>& boxTexts) {
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            if (!ans::isWhole(ans::boxText(boxTexts[boxIndex(i, j)]), m[i - 1][j - 1])) return false;
    return true;
}

}  // namespace t17

// ------------------------------------------------------------ the paper

namespace {

std::string box16(int i) { return arrayName("Txtch3T16", i); }
std::string box17(int i) { return arrayName("Txtch3T17", i); }

// The hidden labels of the face's single points: x, y of each in turn.
void markCaptions(Paper& p, const char* name, const t17::Face& f) {
    // Point number q takes indices 2q and 2q + 1: the first nose corner is point 2 and lands in 4
    // and 5. Each i++ has its own statement, so x always precedes y.
    int i = 0;
    for (const t17::Point& q : t17::marks(f)) {
        p.setCaption(arrayName(name, i++), ans::numberText(q.x));
        p.setCaption(arrayName(name, i++), ans::numberText(q.y));
    }
}

}  // namespace

void set3T16(Paper& p) {
    p.T16Picture = static_cast<int>(rnd::rndInt(8, 1));
    p.setCaption("T16Picture", plain(p.T16Picture));
}

void set3T17(Paper& p) {
    p.T17Draw = static_cast<int>(rnd::rndInt(12, 1));
    p.T17Matrix = t17::matrix(p.T17Draw);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            p.setCaption(arrayName("T17Matrix", t17::boxIndex(i, j)), plain(p.T17Matrix[i - 1][j - 1]));
    markCaptions(p, "T17Figure", t17::figure());
    markCaptions(p, "T17Image", t17::image(t17::figure(), p.T17Matrix));
}

int ch3T16score(const Paper& p, const Answers& a, Score& s) {
    const t16::Verdict v = t16::judge(p.T16Picture, ans::answer(a, box16(0)), ans::answer(a, box16(1)));
    s.mark(box16(0), v.a);
    s.mark(box16(1), v.b);
    return v.points();
}

// The test of T17Draw is needed because the matrix of an undrawn paper is all zeros, which four
// typed zeros would otherwise match.
int ch3T17score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 4> texts;
    for (int k = 0; k < 4; ++k) texts[k] = ans::answer(a, box17(k));
    // The matrix is judged as a whole: one wrong entry makes all four red.
    const bool right = p.T17Draw != 0 && t17::judge(p.T17Matrix, texts);
    for (int k = 0; k < 4; ++k) s.mark(box17(k), right);
    return right ? 5 : 0;
}

void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out) {
    const t16::Ranks r = t16::ranks(t16::planes(p.T16Picture));
    out[box16(0)] = plain(r.a);
    out[box16(1)] = plain(r.b);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) out[box17(t17::boxIndex(i, j))] = plain(p.T17Matrix[i - 1][j - 1]);
}

}  // namespace ch3
