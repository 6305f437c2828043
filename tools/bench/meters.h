#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

/// The processor time of all threads of a process so far; 0 means this one. A busy machine hardly changes it.
double WorkMilliseconds(pid_t process = 0);
double WallMilliseconds();

template <class Work>
double WorkOf(const Work& work) {
  const double before = WorkMilliseconds();
  work();
  return WorkMilliseconds() - before;
}

/// The value that so large a share of the samples does not exceed.
double Quantile(std::vector<double> samples, double share);

/// The heap allocations of all threads so far.
std::size_t AllocationCount();
/// What the heap has handed out and not got back. A block counts its usable size, which is up to a few bytes more
/// than was asked for when the C library does not split off a remainder too small to keep.
double HeapKibibytes();
/// The number of blocks the heap has handed out and not got back.
std::int64_t HeapBlocks();
double PeakResidentMebibytes();

}  // namespace ember
