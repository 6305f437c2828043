#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class BoxCollider;

/// The ship's parent. A drag that begins on it moves the whole ship group by the finger's motion.
class MovePlayer : public Component {
 public:
  static inline Single<MovePlayer> instance;

  static void Describe(Schema<MovePlayer>& schema);
  void OnStart() override;
  void OnTouchDown() override { firstTouch = false; }
  void OnTouchDrag() override;

  /// For a drag that began on the ship itself.
  void JumpToFinger();

  Ref<BoxCollider> col;
  /// A finger is down.
  bool hold = false;
  /// The offset of the present drag has been taken.
  bool firstTouch = false;
  /// From the finger to the ship.
  Vec2 touchDistance{};
};

}  // namespace ember
