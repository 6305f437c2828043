#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Keeps one object at the position of another.
class LockObjTootherObject : public Component {
 public:
  static void Describe(Schema<LockObjTootherObject>& schema);
  void OnFrame() override;

  Ref<Object> follower;
  Ref<Object> followed;
  bool locked = true;
};

/// Brings its object to the height of another whenever it is switched on.
class snapPosition : public Component {
 public:
  static void Describe(Schema<snapPosition>& schema);
  void OnEnable() override;

  Ref<Object> snapYpos;
};

}  // namespace ember
