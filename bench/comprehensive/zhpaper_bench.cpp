// 100,000 comprehensive papers in a row, as 100,000 generates make them: every
// generator runs with its redraws, so a draw that loops or a key that fails
// shows here. Each paper is checked (the areas make 100 points available),
// and every hundredth is answered with its keys, which must earn 100.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

int main(int argc, char** argv) {
  const long papers = argc > 1 ? std::atol(argv[1]) : 100000;
  long failing = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long seed = 1; seed <= papers; ++seed) {
    rnd::setNextSeed(static_cast<std::uint64_t>(seed));
    rnd::randomize();
    const zh::Paper p = zh::generate();
    int available = 0;
    for (int a = 1; a <= zh::kAreas; ++a) available += p.zhZsdMax[static_cast<std::size_t>(a)];
    bool ok = available == 100;
    if (seed % 100 == 0) {
      const auto keys = p.keyAnswers();
      ok = ok && zh::score(p, ans::Answers(keys.begin(), keys.end())).total == 100;
    }
    if (!ok) {
      ++failing;
      std::fprintf(stderr, "seed %ld fails\n", seed);
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("comprehensive papers: %ld generated in %.0f ms (%.1f us each), %ld failing; target 0 failing\n", papers,
              ms, 1000 * ms / static_cast<double>(papers), failing);
  return failing == 0 ? 0 : 1;
}
