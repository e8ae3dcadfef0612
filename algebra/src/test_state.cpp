/*
 * Keeps one record per test and per source for the whole run, handed out by reference so callers
 * share changes, and draws random step orders.
 */
#include "algebra/test_state.h"

#include <algorithm>
#include <vector>

#include "platform/core/rng.h"

namespace alg {

TestRecord& testRecord(TestId test) {
    static std::array<TestRecord, 6> records;
    return records[static_cast<size_t>(test)];
}

// Draws 0..n-1 without repeats into positions 1..n; position 0 stays unused, hence the limit of
// 25.
std::array<int, 26> drawStepOrder(TestId test, int n) {
    n = std::clamp(n, 0, 25);
    std::vector<int> pool(n);
    for (int i = 0; i < n; ++i) pool[i] = i;
    std::array<int, 26> order{};
    for (int left = n, pos = 1; left >= 1; --left, ++pos) {
        const int k = static_cast<int>(rnd::rndInt(left, 1));
        order[pos] = pool[k - 1];
        pool.erase(pool.begin() + (k - 1));
    }
    auto& kept = testRecord(test).StepOrder;
    // Kept entries beyond n retain their earlier values.
    std::copy(order.begin() + 1, order.begin() + 1 + n, kept.begin() + 1);
    return order;
}

Ch2Shared& ch2Shared(Source source) {
    static std::array<Ch2Shared, 2> records;
    return records[static_cast<size_t>(source)];
}

int countItems(const std::string& s) {
    int n = 1;
    for (char c : s)
        if (c == ',') ++n;
    return n;
}

}  // namespace alg
