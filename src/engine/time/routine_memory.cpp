/*
 * Coroutine frames come from free lists, one for each 64-byte size class, and a freed frame
 * becomes the head of its list for the next routine of that class. The lists are shared by all
 * routines and have no lock, so routines must be created and destroyed on one thread.
 */
#include <array>
#include <new>
#include <utility>

#include "engine/time/routine.h"

namespace ember {
namespace {

constexpr size_t kSizeStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSizeClasses = 0;  // Recycling would hide a use after free from the sanitizer.
#else
constexpr size_t kSizeClasses = 16;
#endif

struct SpareBlock {
  SpareBlock* next;
};

std::array<SpareBlock*, kSizeClasses> spareBlocks{};

// A 100-byte frame is in class 1 and gets a block of 128 bytes. From 1024 bytes on, the class is
// 16, past the last list, and the heap serves the frame directly.
size_t SizeClass(size_t size) { return size / kSizeStep; }

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
  const size_t sizeClass = SizeClass(size);
  if (sizeClass >= spareBlocks.size()) return ::operator new(size);
  SpareBlock*& first = spareBlocks[sizeClass];
  return first ? std::exchange(first, first->next) : ::operator new((sizeClass + 1) * kSizeStep);
}

void Routine::promise_type::operator delete(void* memory, size_t size) {
  const size_t sizeClass = SizeClass(size);
  if (sizeClass >= spareBlocks.size()) {
    ::operator delete(memory);
  } else {
    spareBlocks[sizeClass] = new (memory) SpareBlock{spareBlocks[sizeClass]};
  }
}

void Routine::promise_type::ReleaseSpareFrames() {
  for (SpareBlock*& first : spareBlocks) {
    while (first) ::operator delete(std::exchange(first, first->next));
  }
}

}  // namespace ember
