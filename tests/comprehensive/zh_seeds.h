#pragma once
// Seeds of comprehensive papers: the paper a seed makes (as the window makes
// it: the token drawn before the reseed leaves the paper alone) and the first
// seed whose paper draws a given bank problem.
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace zhtest {

inline zh::Paper paperOf(unsigned long long seed) {
    rnd::setNextSeed(seed);
    rnd::randomize();
    return zh::generate();
}

// The first seed from `from` on whose paper draws bank problem k.
inline unsigned long long seedDrawing(int k, unsigned long long from = 1) {
    for (unsigned long long seed = from;; ++seed)
        if (paperOf(seed).zhSel[static_cast<std::size_t>(k)]) return seed;
}

}  // namespace zhtest
