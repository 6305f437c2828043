#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace ember {

/// For loops over thousands of components, which spend most of their time waiting for memory. At `index`, it asks for
/// a component that comes later, and for the object of one that was asked for earlier. `at(i)` may give null.
template <class At>
[[gnu::always_inline]] inline void PrefetchAhead(std::size_t index, std::size_t count, const At& at) {
  constexpr std::size_t kSteps = 6;
  constexpr std::size_t kCacheLine = 64;
  constexpr std::size_t kBytes = 4 * kCacheLine;
  const auto fetch = [](const void* start) __attribute__((always_inline)) {
#pragma GCC unroll 4
    for (std::size_t byte = 0; byte < kBytes; byte += kCacheLine)
      __builtin_prefetch(static_cast<const char*>(start) + byte);
  };
  if (index + 2 * kSteps >= count) return;
  if (const Component* far = at(index + 2 * kSteps)) fetch(far);
  if (const Component* near = at(index + kSteps)) fetch(&near->object());
}

}  // namespace ember
