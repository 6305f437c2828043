#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ease.h"

namespace ember {

class Node;
class Reader;

/// A number that changes with time. Before its first key and after its last it holds their values. Copies share the
/// keys. Content writes a constant, values spread evenly over 0 to 1, or keys:
///
///     0.5        [0, 1, 0]        {0: 0, 0.3 outBack: 1, 1: 0, ease: smooth}
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// How the value arrives here from the key before.
    Ease ease = Ease::Linear;
  };

  Curve() = default;
  explicit Curve(float constant) : constant_(constant) {}
  explicit Curve(std::vector<Key> keys);
  void Read(const Node& node, const Reader& reader);

  float Evaluate(float time) const { return keys_ ? Interpolate(time) : constant_; }
  /// The time of the last key.
  float Length() const { return keys_ ? keys_->back().time : 0; }

 private:
  float Interpolate(float time) const;

  std::shared_ptr<const std::vector<Key>> keys_;
  float constant_ = 0;
};

}  // namespace ember
