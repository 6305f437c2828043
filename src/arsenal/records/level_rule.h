#pragma once

namespace ember {

/// How a value of a drone or shield grows: by `increase` for each level above the first.
inline float AtLevel(int level, float first, float increase) {
  return first + increase * static_cast<float>(level - 1);
}

}  // namespace ember
