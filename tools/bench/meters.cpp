#include "bench/meters.h"

#include <malloc.h>
#include <sys/resource.h>
#include <cmath>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <stdexcept>

namespace {

thread_local std::size_t allocationCount = 0;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t bytes) {
  ++allocationCount;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*bytes*/) noexcept { std::free(memory); }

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

std::size_t AllocationCount() { return allocationCount; }

double HeapKibibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

double PeakResidentMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace ember
