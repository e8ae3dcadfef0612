#include "platform/appsetup.h"

#include <malloc.h>
#include <sys/mman.h>

#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/fonts.h"
#include "platform/translations.h"

namespace vb {
void initApplication() {
  initFonts();
  loadQtTranslations();
  // The raster engine splits large fills among pool threads. For windows of
  // this size, starting and waking those threads costs more than the fills
  // (about a seventh of opening a test window), and nothing else here uses
  // the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

namespace appsetup {
constexpr std::uintptr_t kPage = 4096, kHugePage = 2 << 20;
// The heap mapped so far, in one piece.
std::uintptr_t mappedBegin = 0, mappedEnd = 0;

void mapPages(std::uintptr_t begin, std::size_t length) {
  if (length == 0) return;
  // Refused where huge pages are off; the pages are then mapped one by one.
  madvise(reinterpret_cast<void*>(begin), length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  // Kernels before 5.14 refuse it; the pages then come by faults, as before.
  madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE);
#endif
}

// Makes the heap's free top reach `bytes + later` past where mapping starts,
// maps the first `bytes` and returns where `later` starts. Only whole huge
// pages can be mapped as such, and the top seldom starts on a boundary:
// unless it still lies in pages mapped before, the mapping starts at the
// next boundary.
std::uintptr_t claim(std::size_t bytes, std::size_t later) {
  const std::size_t blockBytes = bytes + later + kHugePage + kPage;
  auto* block = static_cast<char*>(std::malloc(blockBytes));
  if (!block) return 0;
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const bool onMapped = at >= mappedBegin && at < mappedEnd;
  const std::uintptr_t begin = onMapped ? mappedEnd : (at + kPage + kHugePage - 1) & ~(kHugePage - 1);
  const std::size_t length = std::min<std::size_t>(bytes, (at + blockBytes - begin) & ~(kHugePage - 1));
  mapPages(begin, length);
  mappedEnd = begin + length;
  if (onMapped) {
    std::free(block);
  } else {
    mappedBegin = begin;
    // The part below the boundary stays allocated and untouched, so it holds
    // no memory; shrunk in place, the block gives the rest back to the free
    // top, where the next allocations are carved from the mapped pages.
    static auto* heads = new std::vector<void*>;
    heads->push_back(std::realloc(block, begin - at - 2 * sizeof(void*)));
  }
  return mappedEnd;
}

// The heap a test window will touch, mapped on a thread while the student
// looks at the start window. The pages lie in the heap's free top: the
// thread maps them without writing, and whatever it has not reached when the
// window opens is mapped as the window touches it. A process that ends
// first need not wait for it.
struct Reserve {
  std::uintptr_t begin = 0;
  std::size_t length = 0;
  bool started = false;
};
Reserve reserve;
}  // namespace appsetup

// The first touch of a page costs a fault, and on virtual machines a fault
// costs about ten microseconds: opening the first test window (two window
// buffers, the sheet's widgets) would touch some three thousand pages one by
// one. Mapped beforehand as huge pages, 2 MB at a time, the same memory costs
// well under a millisecond in all when the machine has such pages at hand,
// and no more than page by page when it has not. Window buffers stay on the
// heap, so a buffer freed and allocated again reuses mapped pages instead of
// a fresh mapping.
void prepareStartupMemory(int megabytes, int reserveMegabytes) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // A thread's own arena would be fresh memory, page by page; the few
  // threads here allocate seldom enough to share the prepared heap.
  mallopt(M_ARENA_MAX, 1);
  const std::size_t later = std::size_t(std::max(reserveMegabytes, 0)) << 20;
  const std::uintptr_t reserveBegin = appsetup::claim(std::size_t(std::max(megabytes, 0)) << 20, later);
  if (later == 0 || reserveBegin == 0) return;
  appsetup::reserve = {reserveBegin, later, false};
  appsetup::mappedEnd = reserveBegin + later;
}

void startHeapReserve() {
  appsetup::Reserve& r = appsetup::reserve;
  if (r.length == 0 || r.started) return;
  r.started = true;
  try {
    std::thread(appsetup::mapPages, r.begin, r.length).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the window maps the pages as it touches them.
  }
}

void prepareHeap(int megabytes) {
  if (megabytes > 0) appsetup::claim(std::size_t(megabytes) << 20, 0);
}

void useHeapReserve(int megabytes) {
  if (appsetup::reserve.length == 0)
    prepareHeap(megabytes);
  else
    startHeapReserve();
}
}  // namespace vb
