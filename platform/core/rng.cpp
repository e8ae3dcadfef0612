/*
 * Draws uniform doubles from a queue of preset values while it lasts, then from a 64-bit
 * generator. One function-local state holds the queue, the generator and the seed choice, so all
 * entry points act on the same stream. Reseeding leaves queued values in place, and they still
 * come out before the first number of the new seed.
 */
#include "platform/core/rng.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>

namespace rnd {
namespace {

// xoshiro256** seeded through splitmix64: fast, 64-bit, statistically sound.
struct Xoshiro {
  std::uint64_t s[4]{};
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void seed(std::uint64_t v) {
    // Each round adds an odd constant before mixing, so the four words differ even for seed 0; an
    // all-zero state would yield zeros forever.
    for (auto& w : s) {
      v += 0x9E3779B97F4A7C15ULL;
      std::uint64_t z = v;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      w = z ^ (z >> 31);
    }
  }
  std::uint64_t next() {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

struct State {
  Xoshiro gen;
  std::deque<double> scripted;
  std::optional<std::uint64_t> pendingSeed;
  SeedSource source = &clockSeed;
  State() { gen.seed(clockSeed()); }
};

State& state() {
  static State st;
  return st;
}

}  // namespace

double U() {
  State& st = state();
  if (!st.scripted.empty()) {
    double v = st.scripted.front();
    st.scripted.pop_front();
    return v;
  }
  // The top 53 bits fit a double exactly: the largest, 2^53 - 1, gives 1 - 2^-53, never 1.0.
  return static_cast<double>(st.gen.next() >> 11) * 0x1.0p-53;
}

// With w = 6 and lo = 1, U = 0.5 gives 4 and U = 0.99 gives trunc(6.94) = 6.
long long rndInt(double w, double lo) { return static_cast<long long>(std::trunc(w * U() + lo)); }

std::uint64_t randomize() {
  State& st = state();
  const std::uint64_t s = st.pendingSeed ? *st.pendingSeed : st.source();
  st.pendingSeed.reset();
  st.gen.seed(s);
  return s;
}

void setNextSeed(std::uint64_t s) { state().pendingSeed = s; }

void seed(std::uint64_t s) { state().gen.seed(s); }

void script(const std::vector<double>& values) {
  for (double v : values) {
    if (!(v >= 0.0)) v = 0.0;  // also catches NaN
    if (v >= 1.0) v = std::nextafter(1.0, 0.0);
    state().scripted.push_back(v);
  }
}

void clearScript() { state().scripted.clear(); }

void setSeedSource(SeedSource src) { state().source = src ? src : &clockSeed; }

}  // namespace rnd
