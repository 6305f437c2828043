#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Holds a boss's guns back while it comes in.
class WaitBossBeginGun : public Component {
 public:
  static inline Ref<WaitBossBeginGun> instance;

  static void Describe(Schema<WaitBossBeginGun>& schema);
  void OnEnable() override { instance = this; }
  void OnStart() override;

  Ref<Object> shotBoss;
  float firstShootDelay = 4;

 private:
  Routine ReleaseGuns();
};

}  // namespace ember
