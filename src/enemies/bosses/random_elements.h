#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/random.h"

namespace ember {

/// Up to `count` distinct elements of the list, in random order.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, size_t count) {
  std::vector<T> distinct;
  for (const T& element : list) {
    if (std::find(distinct.begin(), distinct.end(), element) == distinct.end()) distinct.push_back(element);
  }
  Random::Shuffle(distinct);
  distinct.resize(std::min(count, distinct.size()));
  return distinct;
}

}  // namespace ember
