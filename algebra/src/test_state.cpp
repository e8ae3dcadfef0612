#include "algebra/test_state.h"

#include <algorithm>
#include <vector>

#include "platform/core/rng.h"

namespace alg {

TestRecord& testRecord(TestId test) {
    static std::array<TestRecord, 6> records;
    return records[static_cast<size_t>(test)];
}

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
    std::copy(order.begin() + 1, order.begin() + 1 + n, kept.begin() + 1);
    return order;
}

Ch1Shared& ch1Shared(Source source) {
    static std::array<Ch1Shared, 2> records;
    return records[static_cast<size_t>(source)];
}

Ch2Shared& ch2Shared(Source source) {
    static std::array<Ch2Shared, 2> records;
    return records[static_cast<size_t>(source)];
}

Ch3Shared& ch3Shared(Source source) {
    static std::array<Ch3Shared, 2> records;
    return records[static_cast<size_t>(source)];
}

void initPerm4(Ch1Shared& s) {
    // Rows 5 and 6 are 1432 before 1423; the term order of chapter-1
    // problem 13 and its solution follows this row order.
    static constexpr int kRows[24] = {1234, 1243, 1324, 1342, 1432, 1423, 2134, 2143,
                                      2314, 2341, 2413, 2431, 3124, 3142, 3214, 3241,
                                      3412, 3421, 4123, 4132, 4213, 4231, 4312, 4321};
    s.Ch1T13Terms.fill(0);
    s.Ch1T13TermCount = 0;
    for (int k = 1; k <= 24; ++k) {
        int v = kRows[k - 1];
        for (int j = 4; j >= 1; --j) {
            s.Perm4Table[k][j] = v % 10;
            v /= 10;
        }
    }
}

void initPerm4() { initPerm4(ch1Shared(Source::Chapter)); }


int countItems(const std::string& s) {
    int n = 1;
    for (char c : s)
        if (c == ',') ++n;
    return n;
}

}  // namespace alg
