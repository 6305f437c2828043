/*
 * Runs the formation attack of a wave. At the start it links the wave to its house, finds the
 * player and arms the move systems in use. While `checkHunt` is off, those systems tick every
 * frame. With it on they rest, and the group hunt takes over once `MakeArrayWithChicken` has
 * filled the roster and `WaitForHunt` has set `beginHunt`: living enemies then dive one by one in
 * slot order. Hits go to the systems in use either way.
 */
#include "enemies/chicken_control.h"

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "enemies/waves/spawn_chicken.h"
#include "engine/core.h"

namespace ember {
namespace {

/// A house with this many children gets no roster.
constexpr int kCrowdedHouse = 60;

bool IsAlive(const Ref<MoveEnemy>& enemy) { return enemy && enemy->IsLive(); }

}  // namespace

REGISTER_COMPONENT(ChickenControl);

void ChickenControl::Describe(Schema<ChickenControl>& schema) {
  schema.Field("strength", &ChickenControl::strength, Positive)
      .Field("finishedLevel", &ChickenControl::finishedLevel, NonNegative)
      .Field("isNewGameSystem", &ChickenControl::isNewGameSystem)
      .Field("willSpawnBullet", &ChickenControl::willSpawnBullet)
      .Field("animationDelay", &ChickenControl::animationDelay, NonNegative)
      .Field("ChickenHouse", &ChickenControl::ChickenHouse)
      .Field("ChickenStartHunt", &ChickenControl::ChickenStartHunt)
      .Field("checkHunt", &ChickenControl::checkHunt)
      .Field("timeHunt", &ChickenControl::timeHunt, Positive)
      .Field("timeBeginHunt", &ChickenControl::timeBeginHunt, NonNegative)
      .Field("delayDeltaTime", &ChickenControl::delayDeltaTime, Positive)
      .Field("HeSovy", &ChickenControl::HeSovy, Positive)
      .Field("HeSoElapse_time", &ChickenControl::HeSoElapse_time, Positive)
      .Field("useChaseSystem", &ChickenControl::useChaseSystem)
      .Field("useCircleSystem", &ChickenControl::useCircleSystem)
      .Field("useLaunchSystem", &ChickenControl::useLaunchSystem)
      .Field("useJumpSystem", &ChickenControl::useJumpSystem)
      .Field("chaseSystemController", &ChickenControl::chaseSystemController)
      .Field("circleSystemController", &ChickenControl::circleSystemController)
      .Field("launchSystemController", &ChickenControl::launchSystemController)
      .Field("jumpSystemController", &ChickenControl::jumpSystemController)
      .Check(&ChickenControl::CheckSpawners);
}

// Returns the objection as text, or nothing for a valid wave. If the spawners end after 10, 12 and
// 14 seconds, `lastSpawnChicken` has to be on the one with 14; equal ends pass.
std::string ChickenControl::CheckSpawners() const {
  if (!isNewGameSystem && !ChickenHouse) return "a wave without isNewGameSystem needs its own ChickenHouse";
  const std::vector<Ref<SpawnChicken>> spawners = object().AllInChildren<SpawnChicken>();
  const auto isLast = [](const Ref<SpawnChicken>& spawner) { return spawner->lastSpawnChicken; };
  // This has to come before the search below, whose result is dereferenced without a test for the
  // end of the list.
  if (std::ranges::count_if(spawners, isLast) != 1) return "a wave needs exactly one spawner with lastSpawnChicken";
  const float end = (*std::ranges::find_if(spawners, isLast))->SecondsToLastEntry();
  for (const Ref<SpawnChicken>& spawner : spawners) {
    if (spawner->SecondsToLastEntry() <= end) continue;
    return fmt::format("\"{}\" is still spawning after the spawner with lastSpawnChicken", spawner->object().Name());
  }
  return {};
}

void ChickenControl::OnStart() {
  // Only a house that is already active is remembered, so this must run before `LinkHouse`
  // activates or replaces it.
  if (ChickenHouse && ChickenHouse->IsActive()) saved_ChickenHouse = ChickenHouse;
  SpawnChicken::animationDelay = animationDelay;
  if (!LinkHouse()) return;
  player = Find("Player");
  if (!player) return;
  for (MoveSystem* system : UsedSystems()) {
    if (system) system->Arm();
  }
}

// False only when a wave with `isNewGameSystem` finds no `RandomBulletEnemy::instance`, which
// would supply its house. Other waves bring their own house, as `CheckSpawners` demands, and can
// do without the shared instance.
bool ChickenControl::LinkHouse() {
  if (!isNewGameSystem) ChickenHouse->SetActive(true);
  const Ref<RandomBulletEnemy>& shared = RandomBulletEnemy::instance;
  if (!shared) return !isNewGameSystem;
  shared->begin = willSpawnBullet;
  if (isNewGameSystem) ChickenHouse = shared->object();
  return true;
}

void ChickenControl::OnDisable() {
  if (!saved_ChickenHouse) return;
  saved_ChickenHouse->SetActive(false);
  saved_ChickenHouse->SetActive(true);
  if (RandomBulletEnemy::instance) RandomBulletEnemy::instance->reInit();
}

std::array<MoveSystem*, 4> ChickenControl::UsedSystems() {
  return {useChaseSystem ? &chaseSystemController : nullptr, useCircleSystem ? &circleSystemController : nullptr,
          useLaunchSystem ? &launchSystemController : nullptr, useJumpSystem ? &jumpSystemController : nullptr};
}

void ChickenControl::OnFrame() {
  if (beginHunt) StepGroupHunt();
  // The move systems rest as soon as `checkHunt` is set, also during the wait in which `beginHunt`
  // is still false.
  if (checkHunt) return;
  for (MoveSystem* system : UsedSystems()) {
    if (system) system->Tick();
  }
}

void ChickenControl::OnEnemyHit(MoveEnemy& enemy) {
  for (const MoveSystem* system : UsedSystems()) {
    if (system) system->OnHit(enemy);
  }
}

// A missing house counts as empty, and one with 60 children or more leaves roster and factors as
// they were. The wait for the hunt starts in either case.
void ChickenControl::MakeArrayWithChicken() {
  const int children = ChickenHouse ? ChickenHouse->ChildCount() : 0;
  for (int i = 0; i < children && children < kCrowdedHouse; ++i) {
    MoveEnemy* enemy = ChickenHouse->Child(i).TryGet<MoveEnemy>();
    if (!enemy) continue;
    enemy->HeSovy = HeSovy;
    enemy->HeSoelapse_time = HeSoElapse_time;
    // Children 35 to 59 get the two factors but no slot. A child without `MoveEnemy` leaves its
    // slot untouched, so the others keep their numbers.
    if (i < kRosterSlots) chicken[i] = enemy;
  }
  Run(WaitForHunt());
}

Routine ChickenControl::WaitForHunt() {
  co_await Seconds(timeBeginHunt);
  if (checkHunt) beginHunt = true;
}

// Takes one step whenever more than `delayDeltaTime` has built up. With living enemies only in
// slots 3 and 8, the first step sends 3, the second sends 8, the third runs through to the end,
// and the fourth clears `elapse_time` and goes back to slot 0.
void ChickenControl::StepGroupHunt() {
  timeCount += Time::delta;
  if (timeCount <= delayDeltaTime || !player) return;
  timeCount = 0;
  if (chickenCount == kRosterSlots) {
    chickenCount = 0;
    for (const Ref<MoveEnemy>& enemy : chicken) {
      if (IsAlive(enemy)) enemy->elapse_time = 0;
    }
    return;
  }
  while (chickenCount < kRosterSlots - 1 && !IsAlive(chicken[chickenCount])) ++chickenCount;
  // The loop stops at the last slot without testing it, which keeps the index in range and makes
  // this second test necessary.
  if (IsAlive(chicken[chickenCount])) SendDiving(*chicken[chickenCount]);
  ++chickenCount;
}

// Needs a live player, which `StepGroupHunt` has tested. The dive aims at where the player is now.
void ChickenControl::SendDiving(MoveEnemy& enemy) {
  enemy.checkInHunt = true;
  enemy.ChickenHouse = ChickenHouse;
  enemy.ChickenStartHunt = ChickenStartHunt;
  enemy.timeHunt = timeHunt;
  enemy.moveparabol(enemy.Position(), player->Position(), timeHunt);
}

}  // namespace ember
