// Small components that answer a contact.

#include "enemies/shots/enemy_projectile.h"
#include "enemies/shots/ship_contact.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "menu/setup.h"

namespace ember {

/// Makes a blast, a mine or the like hurt the ship.
class enemyBombDamage : public Component {
 public:
  static void Describe(Schema<enemyBombDamage>& schema) {
    schema.Field("EF_PlayerDie", &enemyBombDamage::EF_PlayerDie);
  }

  void OnContactEnter(Collider& other) override {
    if (setup::GM || StopAtShield(object(), other)) return;
    const ShipHit::Result result = StrikeShip(object(), other, {.deathEffect = EF_PlayerDie});
    if (result == ShipHit::Result::Missed) return;
    ShakeCameraIfAny();
    if (result == ShipHit::Result::Defeated) return;
    EMBER_LOG_DEBUG("Bullet life --");
    EMBER_LOG_DEBUG("Bullet recycle!");
  }

 private:
  Ref<Object> EF_PlayerDie;
};

/// The proximity fuse of a bomb.
class playerDetector : public Component {
 public:
  static void Describe(Schema<playerDetector>& schema) { schema.Required("BulletEnemy", &playerDetector::bomb); }

  void OnContactEnter(Collider& other) override {
    if (bomb && other.object().HasTag("Player")) bomb->Boom();
  }

 private:
  Ref<BulletEnemy> bomb;
};

/// Shows an effect for a moment when a player's shot lands.
class playerHitAnim : public Component {
 public:
  static void Describe(Schema<playerHitAnim>& schema) {
    schema.Required("hitFx", &playerHitAnim::hitFx).Action("disableFx", &playerHitAnim::disableFx);
  }

  void OnContactEnter(Collider& other) override {
    if (!other.object().IsOnLayer("playerShot")) return;
    hitFx->SetActive(true);
    CallLater("disableFx", kSeconds);
  }
  void disableFx() { hitFx->SetActive(false); }

 private:
  static constexpr float kSeconds = 0.2F;

  Ref<Object> hitFx;
};

REGISTER_COMPONENT(enemyBombDamage);
REGISTER_COMPONENT(playerDetector);
REGISTER_COMPONENT(playerHitAnim);

}  // namespace ember
