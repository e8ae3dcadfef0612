#pragma once
// What the chapter-1 paper tests share: a paper with chosen parameters, the
// paper of a seed as the window draws it, and the scripted-draw fixture.
#include <gtest/gtest.h>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace p1test {

using ch1::Answers;
using ch1::Paper;

// A paper with chosen keys, among them the awkward ones (keys of 0). In
// variant A problems 1 to 9 have the keys 0, 1, 0, 1, 0, 0, 24, +, -12,
// problem 11 has 0, problem 12 1/2, 0, -3 and problem 13 4, -6; the hidden
// keys of problems 10, 14 and 15 are 12, -5 and 3,-2,4. Variant B flips every
// two-way key of variant A (problems 1, 2, 8, 16, 17 and 18).
inline Paper fixture(bool variantB) {
    Paper p;
    p.t1Perm = variantB ? std::array<int, 5>{0, 1, 2, 3, 4} : std::array<int, 5>{0, 2, 1, 3, 4};
    p.t2N = variantB ? 5 : 3;
    p.t3R = 1;
    p.t3S = 2;
    p.t4Coef = {};  // D = 0
    p.t5D = 2;
    p.t5E = 2;
    p.t6N = 5;
    p.t6Perm = {0, 1, 2, 3, 4, 5};
    p.t7N = 4;
    p.setCaption("Label62", " 4");
    p.t8Perm = variantB ? std::array<int, 4>{0, 2, 1, 3} : std::array<int, 4>{0, 1, 2, 3};
    // A_12 = -(3 * 4).
    p.t9Mat = {{{0, 0, 0}, {3, 0, 0}, {0, 0, 4}}};
    p.t9R = 1;
    p.t9S = 2;
    p.setCaption("Lab10Jd", "12");
    p.t11Mat = {};  // D = 0
    // 2x = 1, y = 0, z = -3.
    p.t12Aug = {{{}, {0, 2, 0, 0, 1}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, -3}}};
    // x on the diagonal only: the one term x^4 with 1 * 2 * 3 * (-1).
    p.t13Coef = {{{}, {0, 1, 5, 5, 5}, {0, 5, 2, 5, 5}, {0, 5, 5, 3, 5}, {0, 5, 5, 5, -1}}};
    p.t13Mask = {{{}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
    p.setCaption("Lab14Jd", "-5");
    p.setCaption("Lab15Jd(12)", "3,-2,4");
    // Problem 16: collinear in A (det 0), not in B (det -2).
    const char* v16[2][4] = {{" 2", " 4", "1", "2"}, {" 1", " 2", " 3", " 4"}};
    for (int n = 0; n < 4; ++n) p.setCaption(ch1::arrayName("Labch1t16", n), v16[variantB][n]);
    // Problem 17: det -12 in A, coplanar in B.
    const char* v17[2][9] = {{" 2", " 0", " 0", " 0", " 3", " 0", " 0", " 0", "-2"},
                             {" 1", " 2", " 3", " 4", " 5", " 6", "-2", "-1", "0"}};
    for (int n = 0; n < 9; ++n) p.setCaption(ch1::arrayName("Labch1t17", n), v17[variantB][n]);
    p.picture = variantB ? 3 : 2;
    return p;
}

// The paper of a seed as the window draws it.
inline Paper paperFor(unsigned long long seed) {
    rnd::setNextSeed(seed);
    rnd::randomize();
    rnd::rndInt(10000, 0);  // the token, drawn by the window first
    return ch1::generate();
}

// Points of each problem at full marks.
inline int pointsOf(int problem) { return problem <= 5 ? 3 : problem <= 10 ? 5 : problem <= 15 ? 9 : 5; }

// Generators on scripted draws, on top of seed 5.
using Scripted = scripted::Draws<5>;
using scripted::u;

// What the paper hands a solution window.
using scripted::inputOf;

}  // namespace p1test
