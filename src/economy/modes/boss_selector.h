#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class ChickenControl;

/// The menu in which a boss and its difficulty are chosen. It lives on into the boss battle.
class bossSelector : public Component {
 public:
  static inline Ref<bossSelector> instance;
  /// 0 Normal, 1 Hard, 2 Crazy.
  static inline PerRun<int> actualBossDificulty{0};

  Ref<ChickenControl> actualBossWave;
};

}  // namespace ember
