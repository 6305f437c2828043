/*
 * Asks for the level's mode at each call and keeps no answer of its own.
 */
#include "battle/player/boosters.h"

#include "battle/levels/level_manager_base.h"

namespace ember::booster {

bool PickupsAreKept() {
  return LevelManagerBase::Is(&LevelManagerBase::IsSurvival) || LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer);
}

}  // namespace ember::booster
