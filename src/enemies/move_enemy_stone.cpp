// Stones that burst into fragments.

#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

/// Fragments head for the lower half of a circle of this radius around the origin.
constexpr float kFragmentReach = 7;

}  // namespace

// Needs a BoxCollider on the same object, as Get hands back a reference.
void MoveEnemy::meteorColliderEnable() { Get<BoxCollider>().SetEnabled(true); }

void MoveEnemy::Burst() {
  EMBER_LOG_DEBUG("### EXPLOSION .....");
  if (EF_PlayerDie) Instantiate(*EF_PlayerDie, Position());
  const bool isMatch = TrackingSceneController::State() == GameState::PvP;
  // The multiplier counts in a PvP match; elsewhere a factor of 1 leaves the rolled speed as it
  // is.
  const float speedFactor = isMatch ? gameSkills::Factor(&gameSkills::actualEnemySpeedMultiplier) : 1;
  for (int i = 0; i < meteorCount; ++i) {
    Object& fragment = Spawn(*Random::Pick(meteorPrefabs), Position());
    auto& shot = fragment.Get<BulletEnemy>();
    // BulletEnemy::OnStart measures the distance between startPosition and targetPosition, so both
    // must be set before it runs.
    shot.startPosition = Position();
    fragment.SetLocalScale(fragment.LocalScale() * Random::Float(0.75F, 1.5F));
    // The target does not depend on where the stone burst: an angle of -90 gives (0, -7) even for
    // a stone at x = 3.
    shot.targetPosition = WithZ(kFragmentReach * Direction(Random::Float(-180, 0)));
    shot.speed = Random::Float(m_SpeedMin, m_SpeedMax) * speedFactor;
    if (isMatch) EMBER_LOG_DEBUG("### Enemy Meteor Speed: {}", speed * speedFactor);
  }
}

}  // namespace ember
