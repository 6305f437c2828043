#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace ember {
namespace {

/// About what the menu takes. A page that is never touched costs nothing.
constexpr int kFirstStretch = 31 << 20;
constexpr std::size_t kPage = 4096;

}  // namespace

void PrepareHeap() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  // The threads that decode pictures would otherwise each begin a heap of their own.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kFirstStretch + (1 << 20));
  mallopt(M_TRIM_THRESHOLD, 2 * kFirstStretch);
  void* stretch = std::aligned_alloc(kPage, kFirstStretch);
  if (stretch) madvise(stretch, kFirstStretch, MADV_HUGEPAGE);
  std::free(stretch);
}

}  // namespace ember
