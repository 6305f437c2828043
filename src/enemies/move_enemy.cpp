/*
 * Runs an enemy from being switched on to being destroyed. OnEnable enters it in the shared
 * AllEnemies list and OnDisable takes it out; OnStart looks up its partners and scales its speeds
 * and health to the battle. OnFrame then calls the steps for path, hunt, dive and boss moves in a
 * fixed order, each behind its own flags. Timed actions are called by the names registered in
 * Describe.
 */
#include "enemies/move_enemy.h"

#include <limits>

#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/levels/level_manager.h"
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/guns/bullet_boss_control.h"
#include "enemies/bosses/guns/wait_boss_begin_gun.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/weapons/enemy_shield.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr const char* kHitVfxTemplate = "Prefabs/EnemyHit/vfx_Hit_Fireball04_Orange_Mobile";
// Drawing order becomes depth: order 5 gives z -0.5.
constexpr float kDepthPerOrder = -0.1F;

}  // namespace

REGISTER_COMPONENT(MoveEnemy);

void MoveEnemy::Describe(Schema<MoveEnemy>& schema) {
  schema.Field("Heath", &MoveEnemy::Heath, NonNegative)
      .Field("scoreBonus", &MoveEnemy::scoreBonus, NonNegative)
      .Field("ChickenValue", &MoveEnemy::ChickenValue)
      .Field("logMovement", &MoveEnemy::logMovement)
      .Field("optimizeRenderers", &MoveEnemy::optimizeRenderers)
      .Field("standby", &MoveEnemy::standby)
      .Field("EF_PlayerDie", &MoveEnemy::EF_PlayerDie)
      .Field("overridePlayerDieFX", &MoveEnemy::overridePlayerDieFX)
      .Field("BulletHitVfxLifeTime", &MoveEnemy::BulletHitVfxLifeTime, NonNegative);
  schema.Field("waypoints", &MoveEnemy::waypoints)
      .Field("curveResolution", &MoveEnemy::curveResolution)
      .Field("speed", &MoveEnemy::speed, NonNegative)
      .Field("wTeleportSpeed", &MoveEnemy::wTeleportSpeed, NonNegative)
      .Field("beginMove", &MoveEnemy::beginMove)
      .Field("loop", &MoveEnemy::loop)
      .Field("huntAlone", &MoveEnemy::huntAlone)
      .Field("HuntAloneRotateatStart", &MoveEnemy::HuntAloneRotateatStart)
      .Field("huntWaitTime", &MoveEnemy::huntWaitTime, NonNegative);
  schema.Field("kamikaze", &MoveEnemy::kamikaze)
      .Field("kamikazePlayer", &MoveEnemy::kamikazePlayer)
      .Field("isGlobalTimer", &MoveEnemy::isGlobalTimer)
      .Field("kamikazeSpeed", &MoveEnemy::kamikazeSpeed, Positive)
      .Field("kamikazeStartTime", &MoveEnemy::kamikazeStartTime, Positive)
      .Field("kamikazeRepeatTimer", &MoveEnemy::kamikazeRepeatTimer, Positive);
  schema.Field("isMeteor", &MoveEnemy::isMeteor)
      .Field("explosionMeteor", &MoveEnemy::explosionMeteor)
      .Field("isMeteorExplosion", &MoveEnemy::isMeteorExplosion)
      .Field("delayTime", &MoveEnemy::delayTime, NonNegative)
      .Field("meteorCount", &MoveEnemy::meteorCount)
      .Field("m_SpeedMin", &MoveEnemy::m_SpeedMin, Positive)
      .Field("m_SpeedMax", &MoveEnemy::m_SpeedMax, Positive)
      .Field("meteorPrefabs", &MoveEnemy::meteorPrefabs);
  schema.Field("isBoss", &MoveEnemy::isBoss)
      .Field("realyBoss", &MoveEnemy::realyBoss)
      .Field("unLockID", &MoveEnemy::unLockID, NonNegative)
      .Field("enemyName", &MoveEnemy::enemyName)
      .Field("normalRewardType", &MoveEnemy::normalRewardType)
      .Field("hardRewardType", &MoveEnemy::hardRewardType)
      .Field("crazyRewardType", &MoveEnemy::crazyRewardType)
      .Field("normalRewValue", &MoveEnemy::normalRewValue, NonNegative)
      .Field("hardRewValue", &MoveEnemy::hardRewValue, NonNegative)
      .Field("crazyRewValue", &MoveEnemy::crazyRewValue, NonNegative)
      .Field("firstShootDelay", &MoveEnemy::firstShootDelay, NonNegative)
      .Field("shotDelay", &MoveEnemy::shotDelay, NonNegative)
      .Field("BossDie_EF", &MoveEnemy::BossDie_EF)
      .Field("bossExtension", &MoveEnemy::bossExtension)
      .Field("bossPartsList", &MoveEnemy::bossPartsList);
  // CallLater finds actions by these strings, as OnEnable does with "meteorColliderEnable" and Die
  // with "DieTimer". A renamed string must be changed at its callers too.
  schema.Action("ResetStandby", &MoveEnemy::ResetStandby)
      .Action("disableAnims", &MoveEnemy::disableAnims)
      .Action("enableAnims", &MoveEnemy::enableAnims)
      .Action("HitVfx", &MoveEnemy::HitVfx)
      .Action("DieTimer", &MoveEnemy::DieTimer)
      .Action("startAnimation", &MoveEnemy::startAnimation)
      .Action("delayedHunt", &MoveEnemy::delayedHunt)
      .Action("delayedKamikaze", &MoveEnemy::delayedKamikaze)
      .Action("renderKamikaze", &MoveEnemy::renderKamikaze)
      .Action("meteorColliderEnable", &MoveEnemy::meteorColliderEnable)
      .Check(&MoveEnemy::CheckSettings);
  DescribeBossActions(schema);
}

// Each rule covers something used later without a test: OnEnable fetches the BoxCollider with Get,
// and OnStart takes Child(0) of a kamikaze.
std::string MoveEnemy::CheckSettings() const {
  if (explosionMeteor && meteorPrefabs.empty()) return "an exploding stone needs meteorPrefabs";
  if (explosionMeteor && !TryGet<BoxCollider>()) return "an exploding stone needs a BoxCollider";
  if (IsKamikazeKind() && object().ChildCount() == 0) return "a kamikaze needs a first child to blink with";
  return {};
}

MoveEnemy* MoveEnemy::GetClosestEnemy(Vec3 referencePoint) {
  MoveEnemy* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Ref<MoveEnemy>& enemy : *AllEnemies) {
    // Squared lengths sort like plain ones and save the root: enemies 3 and 4 away compare as 9
    // and 16.
    const float distance = SquaredLength(enemy->Position() - referencePoint);
    // Skipping equal distances is what lets the earlier list entry win a tie.
    if (distance >= least) continue;
    least = distance;
    closest = enemy.get();
  }
  return closest;
}

void MoveEnemy::OnEnable() {
  AllEnemies->emplace_back(this);
  if (!explosionMeteor) return;
  // An exploding stone starts with its collider off each time it is enabled; the action follows
  // after delayTime, 2 seconds by default.
  Get<BoxCollider>().SetEnabled(false);
  CallLater("meteorColliderEnable", delayTime);
}

void MoveEnemy::OnDisable() {
  // Empty references go too, since GetClosestEnemy uses each entry without testing it.
  std::erase_if(*AllEnemies, [this](const Ref<MoveEnemy>& enemy) { return !enemy || enemy == this; });
  if (realyBoss && FXSound::THIS) FXSound::THIS->BossComing.Stop();
  // IsFreeForMoveRoutine reads a set handle as busy, so a reused enemy must not keep an old one.
  moveRoutine = {};
  // An enemy that goes back to the pool is never destroyed, and would leave its target point behind.
  if (!object().IsActiveSelf()) Recycle(Dot);
}

void MoveEnemy::OnDestroy() {
  Recycle(Dot);
  // OnContactEnter clears isMeteorExplosion when the stone touches a DestroyBox, so such a stone
  // ends without bursting.
  if (explosionMeteor && isMeteorExplosion) Burst();
}

void MoveEnemy::OnStart() {
  if (optimizeRenderers) FlattenDrawOrder();
  // The template is shared, so the lookup happens only while no enemy has filled it.
  if (!hitVfxPrefab) hitVfxPrefab = Template(kHitVfxTemplate);
  // HasMoveGroup also guards the call to front on the list of groups.
  if (bossExtension.MovePatternOrder == BossExtension::WaveOrderType::Random && HasMoveGroup()) {
    bossWaypoints = bossExtension.moveList.BossData.front().waypoints;
    OrderRandomizator();
  }
  gameManager = FindOn<GameManagerBehavior>("GameManager");
  if (isBoss) {
    FXSound::Play(&FXSound::BossComing);
    EMBER_LOG_DEBUG("Play Boss SoundFx");
  } else if (!waypoints.empty()) {
    SetPosition(waypoints.front()->Position());
  }
  if (WaitBossBeginGun::instance) WaitBossBeginGun::instance->firstShootDelay = firstShootDelay;
  ScaleToBattle();
  player = Find("Player");
  if (IsKamikazeKind()) {
    mySprite = object().Child(0);
    myShield = object().InChildren<enemyShield>();
  }
  // The list is gathered once, so animators added to the enemy later are not reached by
  // disableAnims and enableAnims.
  enemyAnims = object().AllInChildren<Animator>();
  if (kamikaze) {
    firstStart = true;
    // The dive time is a point on the clock, not a countdown: a wave that began at 10 with a start
    // time of 4 gives 14.
    timerEvent = *GameManagerBehavior::waweStartTime + kamikazeStartTime;
  }
}

// Meant to run once per sprite: the order is set to 0 as it is read, so a second pass would put
// the sprites back at depth 0. The new depth replaces the local z instead of adding to it.
void MoveEnemy::FlattenDrawOrder() {
  object().ForEachInChildren<Sprite>([](Sprite& sprite) {
    const float depth = static_cast<float>(std::exchange(sprite.order, 0)) * kDepthPerOrder;
    sprite.object().SetLocalPosition(WithZ(sprite.object().LocalPosition(), depth));
  });
}

// The factors are multiplied into the fields themselves, so a second call would apply them twice:
// a factor of 1.5 would become 2.25.
void MoveEnemy::ScaleToBattle() {
  const float skillFactor = gameSkills::Factor(&gameSkills::actualEnemySpeedMultiplier);
  speed *= skillFactor;
  wTeleportSpeed *= skillFactor;
  kamikazeSpeed *= skillFactor;
  // Only survival levels go further. There a speed of 2 with factors 1.5 and 1.2 ends at 3.6,
  // while kamikazeSpeed gets the first factor alone.
  if (!LevelManagerBase::Is(&LevelManagerBase::IsSurvival)) return;
  speed *= LevelManager::instance->surv_SpeedMultiply;
  wTeleportSpeed *= LevelManager::instance->surv_SpeedMultiply;
  Heath *= LevelManager::instance->surv_HealtMultiply;
}

void MoveEnemy::OnFrame() {
  // Standby holds back everything, the boss entry included.
  if (standby) return;
  // Stands before the activity test so that a boss can fly in while enemies are still inactive.
  if (isBossEntry) StepBossEntry();
  if (!*isEnemyActive) {
    // animOff limits this to the first inactive frame.
    if (!animOff) disableAnims();
    return;
  }
  if (const Ref<BulletBossControl>& gun = BulletBossControl::instance; gun && !gun->isContainer) {
    // Computed afresh from the enemy's own shotDelay, so the factor does not pile up from frame to
    // frame.
    gun->shotDelay = shotDelay * gameSkills::Factor(&gameSkills::actualBossShotDelay);
  }
  if (huntAlone) TurnLoneHunter();
  if (isGlobalTimer && firstStart) StepKamikazeTimetable();
  // When StepPath returns false, the hunts, dives and boss moves below are skipped for this frame.
  if (!isBoss && beginMove && !StepPath()) return;
  if (!huntAlone && !IsKamikazeKind()) StepGroupHunt();
  if (huntAlone && beginHuntAlone && player) StartLoneHunt();
  if (IsKamikazeKind() && beginKamikaze && player) StartKamikazeDive();
  if (kamikazeRender) BlinkKamikaze();
  // Without a current move group the health bar is not updated from here either.
  if (!HasMoveGroup()) return;
  StepBossMoves();
  ShowHealthOnBar();
}

void MoveEnemy::ShowHealthOnBar() const {
  if (HealthBar::instance) HealthBar::instance->currentHealth = Heath;
}

void MoveEnemy::disableAnims() {
  for (const Ref<Animator>& animator : enemyAnims) {
    if (animator) animator->SetEnabled(false);
  }
  animOff = true;
}

void MoveEnemy::enableAnims() {
  for (const Ref<Animator>& animator : enemyAnims) {
    if (animator) animator->SetEnabled(true);
  }
  animOff = false;
}

void MoveEnemy::SetPosition(Vec3 position) {
  if (logMovement) EMBER_LOG_DEBUG("MOVE (Position)");
  object().SetPosition(position);
}

void MoveEnemy::SetLocalPosition(Vec3 position) {
  if (logMovement) EMBER_LOG_DEBUG("MOVE (LocalPosition)");
  object().SetLocalPosition(position);
}

// Only x and y turn with the enemy; z is added as it is. For an enemy turned by 90 degrees, a
// sideways step becomes a vertical one in the world.
void MoveEnemy::Translate(float x, float y, float z) {
  if (logMovement) EMBER_LOG_DEBUG("MOVE (Translate xyz)");
  object().SetPosition(Position() + WithZ(Rotated({x, y}, object().Angle()), z));
}

void MoveEnemy::Translate(Vec3 translation) {
  if (logMovement) EMBER_LOG_DEBUG("MOVE (Translate vector)");
  object().SetPosition(Position() + WithZ(Rotated(translation, object().Angle()), translation.z));
}

// The speed is per second, so 6 with a frame of 0.02 seconds allows a step of 0.12.
void MoveEnemy::MoveToward(Vec3 target, float unitsPerSecond) {
  SetPosition(MoveTowards(Position(), target, unitsPerSecond * Time::delta));
}

}  // namespace ember
