/*
 * Swaps the scene's backdrop for the chosen boss's once, at start; outside boss mode, without a
 * selector or with an index off the list, the scene's own stays.
 */
#include "battle/boss_backdrop.h"

#include "battle/game_state.h"
#include "economy/modes/boss_selector.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(BossBackdrop);

void BossBackdrop::Describe(Schema<BossBackdrop>& schema) {
  schema.Required("backdrops", &BossBackdrop::backdrops).Required("shown", &BossBackdrop::shown);
}

void BossBackdrop::OnStart() {
  const Ref<bossSelector> selector = bossSelector::instance;
  if (TrackingSceneController::State() != GameState::BossGame || !selector) return;
  const int boss = selector->selectedBoss;
  if (boss < 0 || boss >= std::ssize(backdrops)) return;
  Object& chosen = Instantiate(*backdrops[boss], {.parent = shown->Parent()});
  // Hides the old backdrop at once, whenever Destroy takes effect.
  shown->SetActive(false);
  Destroy(shown);
  shown = chosen;
}

}  // namespace ember
