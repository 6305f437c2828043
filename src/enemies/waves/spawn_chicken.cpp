/*
 * Spawns a list of enemies one by one and sets each up before it flies. OnCreate turns a squad, if
 * there is one, into the same list that a hand-written wave uses, OnEnable starts the first wait,
 * and OnStart scales speed and health. From then on WaitForEntry and OnFrame take turns: the
 * routine sets i and raises check_NextWave, and OnFrame lowers the flag, spawns entry i and starts
 * the next wait. The last entry may report the end of spawning.
 */
#include "enemies/waves/spawn_chicken.h"

#include "battle/levels/level_manager.h"
#include "enemies/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(SpawnChicken);

void Wave::Describe(Schema<Wave>& schema) {
  schema.Required("enemyPrefab", &Wave::enemyPrefab).Required("numberWave", &Wave::numberWave);
}

void SpawnChicken::Describe(Schema<SpawnChicken>& schema) {
  schema.Field("waves", &SpawnChicken::waves)
      .Field("squad", &SpawnChicken::squad)
      .Field("waypoints", &SpawnChicken::waypoints)
      .Field("waypoints2", &SpawnChicken::waypoints2)
      .Field("waypoints3", &SpawnChicken::waypoints3)
      .Field("waypoints4", &SpawnChicken::waypoints4)
      .Field("waypoints5", &SpawnChicken::waypoints5)
      .Field("waypoints6", &SpawnChicken::waypoints6)
      .Field("waypoints7", &SpawnChicken::waypoints7)
      .Field("isBoss", &SpawnChicken::isBoss)
      .Field("bossExtension", &SpawnChicken::bossExtension)
      .Field("timeBeginWaves", &SpawnChicken::timeBeginWaves, NonNegative)
      .Field("timeSpawn", &SpawnChicken::timeSpawn, Positive)
      .Field("speedChicken", &SpawnChicken::speedChicken, Positive)
      .Field("teleportChicken", &SpawnChicken::teleportChicken, NonNegative)
      .Field("HeathChicken", &SpawnChicken::HeathChicken, Positive)
      .Field("curveResolution", &SpawnChicken::curveResolution, Positive)
      .Field("loop", &SpawnChicken::loop)
      .Field("huntAlone", &SpawnChicken::huntAlone)
      .Field("huntWaitTime", &SpawnChicken::huntWaitTime, NonNegative)
      .Field("lastSpawnChicken", &SpawnChicken::lastSpawnChicken)
      .Check(&SpawnChicken::CheckEntries);
}

const std::vector<Ref<Object>>* SpawnChicken::WaypointSet(int number) const {
  const std::array sets = {&waypoints, &waypoints2, &waypoints3, &waypoints4, &waypoints5, &waypoints6, &waypoints7};
  return number >= 1 && number <= std::ssize(sets) ? sets[number - 1] : nullptr;
}

int SpawnChicken::EntryCount() const {
  return static_cast<int>(squad ? squad->Routes().size() : waves.enemyPrefab.size());
}

// With the default times, four entries give 0.5 + 3 * 0.3 = 1.4 seconds plus three frames.
// EntryCount asks the squad itself, so this also works before OnCreate has filled the list.
float SpawnChicken::SecondsToLastEntry() const {
  // An entry appears in the frame after its wait has ended.
  return timeBeginWaves + (timeSpawn + Time::kFrameSeconds) * static_cast<float>(EntryCount() - 1);
}

void SpawnChicken::OnCreate() {
  // Filled in before Scale multiplies both speeds, so a teleport speed left at 0 gets the same
  // factor as speedChicken.
  if (teleportChicken == 0) teleportChicken = speedChicken;
  if (squad) LayOutSquad();
}

void SpawnChicken::LayOutSquad() {
  for (const Route& route : squad->Routes()) {
    // The size of squadPaths_ is the index of the current entry only until emplace_back below adds
    // its path. With two templates, entries 0, 1 and 2 take templates 0, 1 and 0.
    waves.enemyPrefab.push_back(squad->enemies[squadPaths_.size() % squad->enemies.size()]);
    std::vector<Ref<Object>>& path = squadPaths_.emplace_back();
    for (const Vec2 point : route.points) {
      // Waypoints are children of the spawner, so the route's points count from its position.
      path.emplace_back(Object::Create("waypoint", &object()))->SetLocalPosition(point);
    }
    for (const int index : route.teleports) path.at(index)->SetTag("wTeleport");
  }
}

void SpawnChicken::OnEnable() {
  check_NextWave = false;
  i = 0;
  if (!controller) controller = object().InParents<ChickenControl>();
  Run(WaitForEntry(0, timeBeginWaves));
}

void SpawnChicken::OnStart() {
  const Ref<RandomBulletEnemy> house =
      RandomBulletEnemy::instance ? RandomBulletEnemy::instance : FindOfType<RandomBulletEnemy>();
  if (house) ChickenHouse = house->object();
  // Rounded to the nearest whole number, while Scale cuts the fraction off: health 3 at strength
  // 1.5 becomes 5, and a health factor of 1.5 then makes it 7.
  if (controller) HeathChicken = static_cast<int>(std::lround(static_cast<float>(HeathChicken) * controller->strength));

  const Ref<LevelManager>& director = LevelManager::instance;
  if (!director || LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer)) return;
  if (LevelManagerBase::Is(&LevelManagerBase::IsQuickBattle)) {
    Scale(director->surv_SpeedMultiply, director->surv_HealtMultiply);
  } else {
    Scale(RandomBulletEnemy::actualEnemySpeedMultyply, RandomBulletEnemy::actualEnemyHealthMultyply);
  }
}

// Changes the fields in place, so a second call would compound the factors.
void SpawnChicken::Scale(float speedFactor, float healthFactor) {
  speedChicken *= speedFactor;
  teleportChicken *= speedFactor;
  HeathChicken = static_cast<int>(healthFactor * static_cast<float>(HeathChicken));
}

Routine SpawnChicken::WaitForEntry(int entry, float seconds) {
  co_await Seconds(seconds);
  // The index moves only after the wait, together with the flag, so SpawnEntry and GivePath read
  // the entry that is due.
  i = entry;
  check_NextWave = true;
}

void SpawnChicken::OnFrame() {
  const auto entries = std::ssize(waves.enemyPrefab);
  // An empty template leaves the flag up and starts no new wait, so no later entry would come.
  // CheckListedEntry refuses such a list.
  if (!check_NextWave || i >= entries || !waves.enemyPrefab[i]) return;
  check_NextWave = false;
  MoveEnemy& enemy = SpawnEntry();
  if (i + 1 < entries) {
    Run(WaitForEntry(i + 1, timeSpawn));
    // Runs after each entry but the last, which is why CheckEntries refuses a list of this length.
    if (entries == kEarlyReportEntries) LevelManagerBase::BaseInstance->OnSpawnFinished();
  } else if (lastSpawnChicken) {
    FinishSpawning(enemy);
  }
}

MoveEnemy& SpawnChicken::SpawnEntry() {
  auto& enemy = Spawn(*waves.enemyPrefab[i]).Get<MoveEnemy>();
  if (ChickenControl* wave = controller.get()) {
    enemy.OnDamage.Subscribe(*wave, [wave](MoveEnemy& hit) { wave->OnEnemyHit(hit); });
  }
  // These values are set before GivePath, because MakeBoss replaces the speed with that of the
  // boss's first move. Health stays as set here.
  enemy.speed = speedChicken;
  enemy.wTeleportSpeed = teleportChicken;
  enemy.animationDelay = animationDelay;
  enemy.Heath = static_cast<float>(HeathChicken);
  enemy.curveResolution = curveResolution;
  // The spawner can switch looping and lone hunting on, but not off: a template that has them
  // keeps them.
  enemy.loop |= loop;
  enemy.huntAlone |= huntAlone;
  enemy.huntWaitTime = huntWaitTime;
  enemy.object().SetParent(ChickenHouse.get());
  GivePath(enemy);
  enemy.GenerateSpline();
  return enemy;
}

void SpawnChicken::GivePath(MoveEnemy& enemy) const {
  // A squad has no numberWave entries, so it must return before the lookup below, which would
  // throw.
  if (squad) {
    enemy.waypoints = squadPaths_.at(i);
    return;
  }
  const int number = waves.numberWave.at(i);
  // Set 1 alone decides about the boss flag. Entries with other numbers keep their template's flag
  // and fly ordinary paths, even in a boss spawner.
  if (number == 1) enemy.isBoss = isBoss;
  if (number == 1 && isBoss) {
    MakeBoss(enemy);
  } else if (const auto* set = WaypointSet(number)) {
    enemy.waypoints = *set;
  }
}

void SpawnChicken::MakeBoss(MoveEnemy& enemy) const {
  // The first move group is the boss's entry. The boss is put on its first waypoint, and speed and
  // waypoints are in place before it starts to move.
  const BossExtension::BossMove& entry = bossExtension.moveList.BossData.at(0);
  enemy.bossExtension = bossExtension;
  enemy.speed = entry.moveSpeed;
  enemy.bossWaypoints = entry.waypoints;
  enemy.SetPosition(entry.waypoints.at(0)->Position());
  enemy.StartBossMoving();
}

void SpawnChicken::FinishSpawning(MoveEnemy& lastEnemy) {
  // The enemy is marked before the level manager and the controller are told that spawning is
  // over.
  lastEnemy.lastSpawnChicken = true;
  if (Find("LevelManager")) LevelManagerBase::BaseInstance->OnSpawnFinished();
  if (controller) controller->MakeArrayWithChicken();
}

}  // namespace ember
