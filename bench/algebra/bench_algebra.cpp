// Costs of the routines that drawing and scoring a paper call most; each is
// meant to stay well under 20 microseconds.
#include <benchmark/benchmark.h>

#include "algebra/algebra.h"

namespace {

// Builds a matrix counted from 1: rows[0][0] lands in M[1][1]. The width is taken from the first
// row, so there must be at least one row and none longer than the first.
alg::FracMatrix from(const std::vector<std::vector<const char*>>& rows) {
    alg::FracMatrix M = alg::makeFracMatrix(static_cast<int>(rows.size()),
                                            static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) M[i + 1][j + 1] = rows[i][j];
    return M;
}

void BM_fracAddMul(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(alg::fracAddMul("-7/12", "5/18", "-3/4"));
}
BENCHMARK(BM_fracAddMul);

// The copy is made inside the loop so that each pass reduces the same untouched rows; its cost is
// therefore part of the figure.
void BM_rref(benchmark::State& state, const alg::FracMatrix& M0, int a, int b) {
    for (auto _ : state) {
        alg::FracMatrix M = M0;
        alg::rref(M, a, b);
        benchmark::DoNotOptimize(M);
    }
}
// The 3x4 is only the label of the case; the size that counts is the 3, 4 after the matrix. The
// matrix is built when the benchmark function is entered, outside the timed loop.
BENCHMARK_CAPTURE(BM_rref, 3x4,
                  from({{"2", "-1", "3", "7"}, {"4", "1", "-2", "5"}, {"-3", "5", "1", "-6"}}), 3, 4);
BENCHMARK_CAPTURE(BM_rref, 4x5,
                  from({{"3", "-2", "5", "1", "4"},
                        {"-4", "7", "2", "-3", "1"},
                        {"6", "1", "-5", "2", "-7"},
                        {"2", "5", "3", "-6", "9"}}),
                  4, 5);

void BM_detFrac4x4(benchmark::State& state) {
    // Written out directly, so its first entry is at M0[0][0], without the shift by one that
    // from() makes.
    const alg::FracMatrix M0 = {{"3", "-7", "2", "5"},
                                {"-4", "9", "1", "-6"},
                                {"8", "2", "-5", "3"},
                                {"1", "-3", "7", "-2"}};
    for (auto _ : state) {
        alg::FracMatrix M = M0;
        benchmark::DoNotOptimize(alg::detFrac(M));
    }
}
BENCHMARK(BM_detFrac4x4);

void BM_polyMul5x5(benchmark::State& state) {
    // Both are parsed before the loop, so only the product is timed: five terms by five, 25 pairs.
    const alg::duoxiangshi p = alg::polyParse("a^2-3ab+2b^2-5a+7");
    const alg::duoxiangshi q = alg::polyParse("2a^2+ab-b^2+4b-1/2");
    for (auto _ : state) benchmark::DoNotOptimize(alg::polyMul(p, q));
}
BENCHMARK(BM_polyMul5x5);

}  // namespace
