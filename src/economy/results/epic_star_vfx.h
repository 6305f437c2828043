#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Stars that appear one after another.
struct StarRow {
  enum class Step { Waiting, StarShown, Ended };

  static void Describe(Schema<StarRow>& schema);
  Step Advance(float seconds);

  std::vector<Ref<Object>> StarFX;
  int starNumber = 0;
  int currentStarNumber = 0;
  float delay = 0;
  float currentDelay = 0;
  bool isEnd = false;
};
using BlackStar = StarRow;
using YellowStar = StarRow;

/// The stars of a result screen: first the empty sockets, then the stars earned.
class EpicStarVfx_customScript : public Component {
 public:
  static inline Ref<EpicStarVfx_customScript> epicStarVfx_customScript;

  static void Describe(Schema<EpicStarVfx_customScript>& schema);
  void OnCreate() override { epicStarVfx_customScript = this; }
  void OnFrame() override;

  void CheckStarNumber();
  void StartYellowStarAdding() { enabledYellowStars = true; }

  bool start = false;
  int levelStarNumber = 0;
  float yellowStarStartDelay = 0.5F;
  BlackStar black;
  YellowStar yellow;
  bool enabledBlackStars = false;
  bool enabledYellowStars = false;
};

}  // namespace ember
