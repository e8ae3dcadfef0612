#include "platform/appsetup.h"

#include <malloc.h>
#include <sys/mman.h>

#include <QThreadPool>
#include <cstdint>
#include <cstdlib>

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
// one. Mapped in one call beforehand, a page costs under a microsecond to
// map and about half as much at its first touch. Mapped pages the program
// never uses are memory held for nothing, so the start window maps
// what it needs and a test window the rest when it opens. Window buffers
// stay on the heap, so a buffer freed and allocated again reuses mapped
// pages instead of a fresh mapping.
void prepareStartupMemory(int megabytes) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  prepareHeap(megabytes);
}

void prepareHeap(int megabytes) {
  if (megabytes <= 0) return;
  const std::size_t bytes = std::size_t(megabytes) << 20;
  // Freed at once, the block joins the free top of the heap that the next
  // allocations are carved from.
  void* block = std::malloc(bytes);
  if (!block) return;
  constexpr std::uintptr_t kPage = 4096;
  const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kPage - 1) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kPage - 1);
#ifdef MADV_POPULATE_WRITE
  // Kernels before 5.14 refuse it; the pages then come by faults, as before.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
  std::free(block);
}
}  // namespace vb
