#pragma once

#include <vector>

#include "engine/animation/property.h"
#include "engine/animation/state_machine.h"

namespace ember {

/// What each property was before an animator first set it.
class DefaultPose {
 public:
  DefaultPose() = default;
  /// A pose belongs to one animator. It keeps its memory when that is reused from the pool.
  DefaultPose(const DefaultPose& /*other*/) {}
  DefaultPose& operator=(const DefaultPose& /*other*/) {
    order_.clear();
    for (Value& value : values_) value.known = false;
    return *this;
  }

  /// Notes the property's present value unless one is known already, and answers the known one.
  Property::Numbers Remember(const StateMachine& machine, int property);
  /// Puts every known value back and forgets it. Never switches `owner` or one of its ancestors.
  void Restore(const StateMachine& machine, const Object& owner);

 private:
  struct Value {
    Property::Numbers numbers{};
    Property::Stored stored;
    bool known = false;
  };

  std::vector<Value> values_;
  /// Properties may overlap, as `x` and `position` do, so they are put back last first.
  std::vector<int> order_;
};

}  // namespace ember
