#pragma once
// The program's one uniform random source. Every draw of a paper goes through
// U() so that a seed (or a script of exact values) reproduces a whole paper.
#include <cstdint>
#include <vector>

namespace rnd {

// Next uniform number, 0 <= U < 1. Scripted values are used up first.
double U();

// trunc(w * U + lo): the integer draw of the papers. Where the range spans 0
// the value 0 covers two unit widths; lo itself is reached only for U = 0.
long long rndInt(double w, double lo);
// The same draw for the small ranges most generators use.
inline int rndSmall(double w, double lo) { return static_cast<int>(rndInt(w, lo)); }

// Reseed, as each generate handler does: from the seed fixed by
// setNextSeed() when one is pending (used once), otherwise from the clock.
// Returns the seed taken: seed() with it draws the same numbers again.
std::uint64_t randomize();

// The seed that the next randomize() takes (tests and the sheet driver).
void setNextSeed(std::uint64_t seed);

// Seed directly, now.
void seed(std::uint64_t seed);

// Exact values that the next U() calls return, in order, before the generator
// is consulted again. Values outside [0, 1) are clamped into it.
void script(const std::vector<double>& values);
void clearScript();

// Seed source for randomize() without a pending seed; tests replace it.
using SeedSource = std::uint64_t (*)();
void setSeedSource(SeedSource src);

}  // namespace rnd
