#include "bench/meters.h"

#include <malloc.h>
#include <sys/resource.h>
#include <cmath>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace {

std::atomic<std::size_t> allocationCount = 0;
/// The C library's own sum would count the freed blocks that each thread keeps at hand as in use.
std::atomic<std::int64_t> liveBytes = 0;
/// Unlike the bytes, this does not depend on how the C library happens to split its free blocks.
std::atomic<std::int64_t> liveBlocks = 0;

void* Counted(void* memory) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
  if (memory) liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

void Uncount(void* memory) {
  if (memory) liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
}

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Every allocation of the process comes here: the game's, its libraries' and their threads', and `operator new` too.
// The C library's own functions do the work.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own names for its functions.
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
void __libc_free(void* memory);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t bytes) { return Counted(__libc_malloc(bytes)); }
void* calloc(std::size_t count, std::size_t bytes) { return Counted(__libc_calloc(count, bytes)); }
void* realloc(void* memory, std::size_t bytes) {
  Uncount(memory);
  void* moved = __libc_realloc(memory, bytes);
  // A failed move leaves the old block in place.
  return Counted(moved || bytes == 0 ? moved : memory);
}
void* aligned_alloc(std::size_t alignment, std::size_t bytes) { return Counted(__libc_memalign(alignment, bytes)); }
void* memalign(std::size_t alignment, std::size_t bytes) { return Counted(__libc_memalign(alignment, bytes)); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t bytes) {
  *memory = Counted(__libc_memalign(alignment, bytes));
  return *memory ? 0 : ENOMEM;
}
void free(void* memory) {
  Uncount(memory);
  __libc_free(memory);
}
}

namespace ember {

double WorkMilliseconds(pid_t process) {
  clockid_t clock = CLOCK_PROCESS_CPUTIME_ID;
  if (process != 0 && clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("the game has ended");
  return Milliseconds(clock);
}

double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }

double Quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size() - 1))));
}

std::size_t AllocationCount() { return allocationCount.load(); }

std::int64_t HeapBlocks() { return liveBlocks.load(); }

double HeapKibibytes() { return static_cast<double>(liveBytes.load()) / 1024; }

double PeakResidentMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace ember
