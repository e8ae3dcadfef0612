#include "platform/appsetup.h"

#include <malloc.h>
#include <sys/mman.h>

#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/fonts.h"

namespace vb {
void initApplication() {
  initFonts();
  // The raster engine splits large fills among pool threads. For windows of
  // this size, starting and waking those threads costs more than the fills
  // (about a seventh of opening a test window), and nothing else here uses
  // the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

// The first touch of a page costs a fault, and on virtual machines a fault
// costs about ten microseconds: opening the first test window (two window
// buffers, the sheet's widgets) would touch some three thousand pages one by
// one. Mapped beforehand as huge pages, 2 MB at a time, the same memory costs
// well under a millisecond in all when the machine has such pages at hand,
// and no more than page by page when it has not. Mapped pages the program
// never uses are memory held for nothing, so the start window maps what it
// needs and a test window the rest when it opens. Window buffers stay on
// the heap, so a buffer freed and allocated again reuses mapped pages
// instead of a fresh mapping.
void prepareStartupMemory(int megabytes) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // A thread's own arena would be fresh memory, page by page; the few
  // threads here allocate seldom enough to share the prepared heap.
  mallopt(M_ARENA_MAX, 1);
  prepareHeap(megabytes);
}

void prepareHeap(int megabytes) {
  if (megabytes <= 0) return;
  constexpr std::uintptr_t kPage = 4096, kHugePage = 2 << 20;
  // Only whole huge pages can be mapped as such, and the heap's free top
  // seldom starts on a boundary. Unless the top still lies in pages mapped
  // before, the block reaches past the next boundary and maps from there.
  static std::uintptr_t mappedBegin = 0, mappedEnd = 0;
  const std::size_t bytes = std::size_t(megabytes) << 20, blockBytes = bytes + kHugePage + kPage;
  auto* block = static_cast<char*>(std::malloc(blockBytes));
  if (!block) return;
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const bool onMapped = at >= mappedBegin && at < mappedEnd;
  const std::uintptr_t begin = onMapped ? mappedEnd : (at + kPage + kHugePage - 1) & ~(kHugePage - 1);
  const std::size_t length = std::min<std::size_t>(bytes, (at + blockBytes - begin) & ~(kHugePage - 1));
  // Refused where huge pages are off; the pages are then mapped one by one.
  madvise(reinterpret_cast<void*>(begin), length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  // Kernels before 5.14 refuse it; the pages then come by faults, as before.
  madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE);
#endif
  if (!onMapped) mappedBegin = begin;
  mappedEnd = begin + length;
  if (onMapped) {
    std::free(block);
    return;
  }
  // The part below the boundary stays allocated and untouched, so it holds
  // no memory; shrunk in place, the block gives the rest back to the free
  // top, where the next allocations are carved from the mapped pages.
  static auto* heads = new std::vector<void*>;
  heads->push_back(std::realloc(block, begin - at - 2 * sizeof(void*)));
}
}  // namespace vb
