// What a window allocates right after its memory was prepared lies in pages
// already mapped, and preparing maps no more than was asked for.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/appsetup.h"

namespace {

constexpr std::size_t kMb = 1 << 20;

// Pages of [p, p + n) not yet mapped.
std::size_t unmappedPages(const void* p, std::size_t n) {
  const std::size_t page = sysconf(_SC_PAGESIZE);
  const auto begin = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(p) + n + page - 1) & ~(page - 1);
  std::vector<unsigned char> in((end - begin) / page);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0) return in.size();
  std::size_t missing = 0;
  for (unsigned char c : in) missing += !(c & 1);
  return missing;
}

std::size_t residentBytes() {
  long size = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return std::size_t(resident) * sysconf(_SC_PAGESIZE);
}

TEST(PreparedHeap, WindowBuffersAndWidgetsLandOnMappedPages) {
  const std::size_t before = residentBytes();
  vb::prepareStartupMemory(4, 2);
  const std::size_t grown = residentBytes() - before;
  EXPECT_GE(grown, 4 * kMb);
  EXPECT_LE(grown, 5 * kMb) << "only the start's share is mapped at once, and no part below the boundary";

  // The start window: its buffer, then its widgets' small allocations.
  void* buffer = std::malloc(3 * kMb);
  EXPECT_EQ(unmappedPages(buffer, 3 * kMb), 0u);
  std::vector<void*> small;
  for (int i = 0; i < 2000; ++i) small.push_back(std::malloc(200));
  std::size_t missing = 0;
  for (void* p : small) missing += unmappedPages(p, 200);
  EXPECT_EQ(missing, 0u);

  // A test window: its reserve, mapped on a thread, follows on.
  vb::useHeapReserve(2);
  void* second = std::malloc(2 * kMb);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (unmappedPages(second, 2 * kMb) != 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(unmappedPages(second, 2 * kMb), 0u);

  // Later windows map their own share on top.
  vb::prepareHeap(2);
  void* third = std::malloc(2 * kMb);
  EXPECT_EQ(unmappedPages(third, 2 * kMb), 0u);

  for (void* p : small) std::free(p);
  std::free(third);
  std::free(second);
  std::free(buffer);
}

}  // namespace
