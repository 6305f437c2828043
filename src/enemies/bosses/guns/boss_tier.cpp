#include "enemies/bosses/guns/boss_tier.h"

#include "battle/game_state.h"
#include "battle/levels/level_manager.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr int kTiers = 3;

}  // namespace

int BossTier() {
  const GameState state = TrackingSceneController::State();
  if (state == GameState::EndlessScene) return 0;
  const int value =
      state == GameState::BossGame ? LevelManager::bossDifficultyIndex() : LevelManager::AdventureDifficultyIndex();
  EMBER_LOG_DEBUG("Val: {}", value);
  return std::clamp(value, 0, kTiers - 1);
}

/// Switches on the guns of the battle's tier, for bosses whose guns are not the turns of a container sequencer.
class BossTierSwitch : public Component {
 public:
  static void Describe(Schema<BossTierSwitch>& schema) { schema.Required("tiers", &BossTierSwitch::tiers); }
  void OnEnable() override { tiers.at(BossTier())->SetActive(true); }

 private:
  std::array<Ref<Object>, kTiers> tiers;
};

REGISTER_COMPONENT(BossTierSwitch);

}  // namespace ember
