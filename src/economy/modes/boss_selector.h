#pragma once

#include "economy/rewards/spec_offer_setup.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class ChickenControl;

enum class bossMode { Normal, Hard, Crazy };
constexpr const char* EnumNames(bossMode) { return "Normal Hard Crazy"; }

/// The menu in which a boss and its difficulty are chosen. It lives on into the boss battle.
class bossSelector : public Component {
 public:
  static inline Ref<bossSelector> instance;
  /// 0 Normal, 1 Hard, 2 Crazy.
  static inline PerRun<int> actualBossDificulty{0};

  void setItemValue(specOfferEvent item, int value) { specOfferSetup::Grant(item, value); }

  int selectedBoss = 0;
  int actualBossStars = 0;
  bossMode actualBossMode = bossMode::Normal;
  /// The template of the chosen boss, with its `MoveEnemy`.
  std::vector<Ref<Object>> bossPrefabs;
  std::vector<Ref<Object>> textureRenderBossPrefabs;
  Ref<Object> actualBoss;
  Ref<ChickenControl> actualBossWave;
};

}  // namespace ember
