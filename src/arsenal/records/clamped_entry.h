#pragma once

#include <algorithm>
#include <vector>

namespace ember {

/// The entry at `index`, or the nearest one for an index beyond either end. Null only for an empty list.
template <class T>
const T* ClampedEntry(const std::vector<T>& entries, int index) {
  return entries.empty() ? nullptr : &entries[std::clamp(index, 0, static_cast<int>(entries.size()) - 1)];
}

}  // namespace ember
