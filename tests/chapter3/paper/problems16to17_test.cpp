// Problems 16 and 17 of the chapter-3 paper: draws, keys and scoring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chapter3/paper/ch3paper.h"
#include "platform/core/rng.h"

namespace ch3 {
namespace {

// rndInt(w, 1) returns k for this uniform draw.
double drawFor(int k, int w) { return (k - 1 + 0.5) / w; }

// Scripts the single uniform draw that makes set3T16 pick picture k: the middle of the k-th of 8
// equal slices, so k = 3 gives 2.5 / 8 = 0.3125. The script is global state, so it is cleared
// before returning and later draws don't depend on it.
Paper withPicture(int k) {
    Paper p;
    rnd::script({drawFor(k, 8)});
    set3T16(p);
    rnd::clearScript();
    return p;
}

// Works as withPicture does, over 12 slices: d = 5 scripts 4.5 / 12 = 0.375.
Paper withMap(int d) {
    Paper p;
    rnd::script({drawFor(d, 12)});
    set3T17(p);
    rnd::clearScript();
    return p;
}

// Keeps the points together with the verdicts on the boxes, so one scoring call can be checked for
// both.
struct Scored {
    int points;
    ans::Score s;
};
Scored score16(const Paper& p, const std::string& a, const std::string& b) {
    Scored r{};
    r.points = ch3T16score(p, {{"Txtch3T16(0)", a}, {"Txtch3T16(1)", b}}, r.s);
    return r;
}
// Takes the entries in box order, which runs down the columns: a11, a21, a12, a22. A matrix
// written row by row needs its two middle entries exchanged first.
Scored score17(const Paper& p, const std::array<std::string, 4>& boxes) {
    ans::Answers a;
    for (int k = 0; k < 4; ++k) a[ans::arrayName("Txtch3T17", k)] = boxes[k];
    Scored r{};
    r.points = ch3T17score(p, a, r.s);
    return r;
}

TEST(Ch3Problem16, EachPictureDrawnAndKeyedAsTabled) {
    // R(A), R(B) of pictures 1..8.
    const int keys[9][2] = {{0, 0}, {2, 3}, {3, 3}, {2, 2}, {2, 3}, {2, 3}, {3, 3}, {2, 2}, {2, 3}};
    // Row 0 of the table is filler, so that the picture number indexes its own keys.
    for (int k = 1; k <= 8; ++k) {
        const Paper p = withPicture(k);
        EXPECT_EQ(p.T16Picture, k);
        EXPECT_EQ(p.caption("T16Picture"), std::to_string(k));
        std::map<std::string, std::string> out;
        keyAnswers16to17(p, out);
        EXPECT_EQ(out["Txtch3T16(0)"], std::to_string(keys[k][0])) << k;
        EXPECT_EQ(out["Txtch3T16(1)"], std::to_string(keys[k][1])) << k;
        EXPECT_EQ(score16(p, out["Txtch3T16(0)"], out["Txtch3T16(1)"]).points, 5);
    }
    // The first and last draws of the range.
    rnd::script({0.0, 0.99999});
    // Both papers draw from the one script, so the order matters: lo takes 0.0 and hi takes
    // 0.99999.
    Paper lo, hi;
    set3T16(lo);
    set3T16(hi);
    EXPECT_EQ(lo.T16Picture, 1);
    EXPECT_EQ(hi.T16Picture, 8);
}

TEST(Ch3Problem16, PartialCredit) {
    // One right rank earns 2 and both earn 5. Ranks count only in their own box: picture 8 has
    // keys 2 and 3, so "3", "2" earns 0. Reading is strict about trailing text ("2abc" is no 2)
    // and doesn't round 2.5, yet takes "2.0" and full-width digits.
    struct Case {
        int picture;
        const char *a, *b;
        int points;
        bool rightA, rightB;
    } cases[] = {
        {2, "3", "3", 5, true, true},   {2, "3", "2", 2, true, false}, {2, "2", "3", 2, false, true},
        {8, "3", "2", 0, false, false}, {3, " 2 ", "2", 5, true, true}, {1, "", "", 0, false, false},
        {1, "2abc", "3", 2, false, true}, {1, "2.5", "3", 2, false, true}, {7, "２", "2.0", 5, true, true},
    };
    for (const Case& c : cases) {
        const Scored r = score16(withPicture(c.picture), c.a, c.b);
        EXPECT_EQ(r.points, c.points) << c.picture << " '" << c.a << "' '" << c.b << "'";
        EXPECT_EQ(r.s.right("Txtch3T16(0)"), c.rightA) << c.a;
        EXPECT_EQ(r.s.right("Txtch3T16(1)"), c.rightB) << c.b;
        // Being scored is separate from being right: even an empty or wrong box must receive a
        // verdict.
        EXPECT_TRUE(r.s.scored("Txtch3T16(0)") && r.s.scored("Txtch3T16(1)"));
    }
    // No picture drawn: nothing is right, both boxes are red.
    const Scored none = score16(Paper{}, "2", "3");
    EXPECT_EQ(none.points, 0);
    EXPECT_TRUE(none.s.scored("Txtch3T16(0)"));
    EXPECT_FALSE(none.s.right("Txtch3T16(0)"));
}

// Texts a student might type, and whether each reads as the number 1 (or 0).
const struct Hostile {
    std::string text;
    // Only the problem 17 test uses this value. Problem 16 needs just that no text here reads as
    // its key, 2.
    int reads;  // -1: no whole number
} kHostile[] = {
    {"", -1},      {"   ", -1},  {"abc", -1}, {"5/0", -1}, {"0/0", -1},          {"1e400", -1},
    {std::string(10000, '9'), -1}, {std::string(10000, 'x'), -1}, {"１", 1}, {"+1", 1}, {"01", 1},
    {"1.0", 1},    {"-0", 0},    {"\t", -1},  {"1/2", -1}, {"0x10", -1},         {"\t1\t", 1},
};

// The 2 points come from R(A) alone, so a higher total would mean that a hostile text had passed
// as 2.
TEST(Ch3Problem16, HostileAnswersNeverEarnWhatTheyDoNotSay) {
    // Picture 3: R(A) = R(B) = 2; R(A) typed right, R(B) hostile.
    const Paper p = withPicture(3);
    for (const Hostile& h : kHostile) {
        const Scored r = score16(p, "2", h.text);
        EXPECT_EQ(r.points, 2) << "'" << h.text.substr(0, 20) << "'";
        EXPECT_FALSE(r.s.right("Txtch3T16(1)"));
    }
}

TEST(Ch3Problem17, TheTwelveMaps) {
    // Each row lists a map as a11, a12, a21, a22, while captions and answer boxes go by column.
    // Caption 1 is therefore compared with entry 2 of the row, and caption 2 with entry 1. Row 0
    // is filler for draws that start at 1.
    const int maps[13][4] = {{},           {0, 1, 1, 0},  {1, 0, 0, -1}, {-1, 0, 0, 1}, {2, 0, 0, 1},
                             {1, 0, 0, 2}, {2, 0, 0, 2},  {1, 1, 0, 1},  {1, -1, 0, 1}, {1, 0, 1, 1},
                             {1, 0, -1, 1}, {-1, 0, 0, -1}, {0, -1, -1, 0}};
    for (int d = 1; d <= 12; ++d) {
        const Paper p = withMap(d);
        const auto& m = p.T17Matrix;
        EXPECT_EQ((std::array{m[0][0], m[0][1], m[1][0], m[1][1]}), (std::array{maps[d][0], maps[d][1], maps[d][2], maps[d][3]}))
            << d;
        // Boxes run down the columns: a11, a21, a12, a22.
        EXPECT_EQ(p.caption("T17Matrix(1)"), std::to_string(maps[d][2]));
        EXPECT_EQ(p.caption("T17Matrix(2)"), std::to_string(maps[d][1]));
        std::map<std::string, std::string> out;
        keyAnswers16to17(p, out);
        EXPECT_EQ(score17(p, {out["Txtch3T17(0)"], out["Txtch3T17(1)"], out["Txtch3T17(2)"], out["Txtch3T17(3)"]}).points, 5);
    }
}

TEST(Ch3Problem17, AllOrNothing) {
    // These papers must outlive the table below, which holds pointers to them. Map 7 is [1 1; 0
    // 1], which reads 1, 0, 1, 1 in box order; typed by rows it becomes 1, 1, 0, 1 and fails.
    const Paper swap = withMap(1), shear = withMap(7);
    struct Case {
        const Paper* p;
        std::array<std::string, 4> boxes;
        int points;
    } cases[] = {
        {&swap, {"0", "1", "1", "0"}, 5},
        // Empty boxes never stand for 0.
        {&swap, {"", "1", "1", ""}, 0},
        {&swap, {" 0", "1 ", "１", "-0"}, 5},
        {&shear, {"1", "0", "1", "1"}, 5},
        // The rows typed in box order.
        {&shear, {"1", "1", "0", "1"}, 0},
        {&shear, {"1", "0", "1/2", "1"}, 0},
        {&shear, {"1", "0", "1.0", "+1"}, 5},
    };
    for (const Case& c : cases) {
        const Scored r = score17(*c.p, c.boxes);
        EXPECT_EQ(r.points, c.points) << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2] << "|" << c.boxes[3];
        // The boxes share one verdict: a single wrong entry marks all four wrong, including those
        // that match the key.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(r.s.right(ans::arrayName("Txtch3T17", k)), c.points == 5);
    }
    EXPECT_EQ(score17(Paper{}, {"0", "0", "0", "0"}).points, 0);  // no map drawn
}

TEST(Ch3Problem17, HostileEntries) {
    // [1 0; 0 2]: box 1 (a21) keys 0, box 0 (a11) keys 1.
    const Paper p = withMap(5);
    for (const Hostile& h : kHostile) {
        // Here the text stands for a21, whose key is 0, so only "-0" earns the points. In the next
        // check it stands for a11, whose key is 1, and forms such as "01" and "1.0" pass.
        EXPECT_EQ(score17(p, {"1", h.text, "0", "2"}).points, h.reads == 0 ? 5 : 0) << "'" << h.text.substr(0, 20) << "'";
        EXPECT_EQ(score17(p, {h.text, "0", "0", "2"}).points, h.reads == 1 ? 5 : 0) << "'" << h.text.substr(0, 20) << "'";
    }
}

TEST(Ch3Problem17, TheFace) {
    const t17::Face& f = t17::figure();
    ASSERT_EQ(f.outline.size(), 361u);
    ASSERT_EQ(f.mouth.size(), 361u);
    // Point 360 nearly repeats point 0.
    EXPECT_NEAR(f.outline[360].x, f.outline[0].x, 0.01);
    // The tolerance is wider in y because the curve starts at the rightmost point of the circle,
    // where it runs vertically: on radius 500, a step of 1 in y moves x by only about 0.001.
    EXPECT_NEAR(f.outline[360].y, f.outline[0].y, 1.0);
    EXPECT_GT(f.outline[0].y - f.outline[360].y, 0);
    // Drawing units: the outline is a circle of radius 500 about (500, 500).
    EXPECT_DOUBLE_EQ(f.outline[0].x, 1000);
    EXPECT_NEAR(f.outline[90].y, 1000, 1e-3);

    // Draw 6 doubles the face: centred at (1000, 1000), radius 1000, up to
    // the right and top edges of the world.
    const t17::Face twice = t17::image(f, withMap(6).T17Matrix);
    double maxX = -1e9, maxY = -1e9;
    for (const t17::Point& q : twice.outline) {
        EXPECT_NEAR(std::hypot(q.x - 1000, q.y - 1000), 1000, 1e-6);
        maxX = std::max(maxX, q.x), maxY = std::max(maxY, q.y);
    }
    // Exact, because the rightmost point has x = 1000 and doubling adds no rounding. The top is
    // only known to be near 1000 before doubling, hence the tolerance on maxY.
    EXPECT_DOUBLE_EQ(maxX, 2000);
    EXPECT_NEAR(maxY, 2000, 1e-6);

    // Every point of the image is M p, curves and single points alike.
    const Paper shear = withMap(8);  // [1 -1; 0 1]
    const t17::Face g = t17::image(f, shear.T17Matrix);
    for (std::size_t i = 0; i < f.leftEye.size(); ++i) {
        EXPECT_DOUBLE_EQ(g.leftEye[i].x, f.leftEye[i].x - f.leftEye[i].y);
        EXPECT_DOUBLE_EQ(g.leftEye[i].y, f.leftEye[i].y);
    }
    // The nose's tip is (1, 1.25), and this map sends x to x - y.
    EXPECT_DOUBLE_EQ(g.nose[2].x, 1 - 1.25);
    EXPECT_EQ(shear.caption("T17Image(8)"), "-0.25");  // the nose's tip, x
    EXPECT_EQ(shear.caption("T17Figure(17)"), "1.7");  // the right eyebrow's end, y
}

// Fixed seeds make a failure repeatable from the number printed. Each scorer gets the keys of the
// whole paper and must pick out its own boxes, and both write into the same Score.
TEST(Ch3Problem16to17, KeysOfWholePapersScoreFull) {
    for (unsigned long long seed = 1; seed <= 200; ++seed) {
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = generate();
        ASSERT_GE(p.T16Picture, 1);
        ASSERT_LE(p.T16Picture, 8);
        ASSERT_GE(p.T17Draw, 1);
        ASSERT_LE(p.T17Draw, 12);
        const auto keys = p.keyAnswers();
        ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(ch3T16score(p, a, s), 5) << seed;
        EXPECT_EQ(ch3T17score(p, a, s), 5) << seed;
    }
}

}  // namespace
}  // namespace ch3
