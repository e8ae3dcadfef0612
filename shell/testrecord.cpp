/*
 * Keeps one mutable record per test, built on first use.
 */
#include "shell/testrecord.h"

namespace shell {

TestRecord& testRecord(TestId test) {
    static std::array<TestRecord, 6> records;
    return records[static_cast<size_t>(test)];
}

}  // namespace shell
