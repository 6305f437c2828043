#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/bosses/boss_extension.h"
#include "enemies/waves/squad.h"
#include "engine/scene/per_run.h"

namespace ember {

class ChickenControl;
class MoveEnemy;

/// What a spawner brings, entry by entry.
struct Wave {
  static void Describe(Schema<Wave>& schema);

  std::vector<Ref<Object>> enemyPrefab;
  /// Each entry's waypoint set, 1 to 7. With any other number the enemy keeps the waypoints of its template.
  std::vector<int> numberWave;
};

/// Brings one group of a wave's enemies, one at a time, and gives each its health, speed and path. The entries are
/// either listed in `waves`, with up to seven sets of waypoint objects, or follow from a `squad`.
class SpawnChicken : public Component {
 public:
  static void Describe(Schema<SpawnChicken>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  /// When the last entry appears, counted from the start of the wave.
  float SecondsToLastEntry() const;

  static inline PerRun<float> animationDelay{0.5F};

  Wave waves;
  std::optional<Squad> squad;
  std::vector<Ref<Object>> waypoints, waypoints2, waypoints3, waypoints4, waypoints5, waypoints6, waypoints7;
  bool isBoss = false;
  BossExtension bossExtension;
  float timeBeginWaves = 0.5F;
  float timeSpawn = 0.3F;
  float speedChicken = 4;
  /// 0 takes `speedChicken`.
  float teleportChicken = 0;
  int HeathChicken = 1;
  int curveResolution = 1;
  bool loop = false;
  bool huntAlone = false;
  float huntWaitTime = 2;
  bool lastSpawnChicken = false;

 private:
  /// A list of this length reports the end of spawning after every entry.
  static constexpr int kEarlyReportEntries = 35;

  /// Null for a number outside 1 to 7.
  const std::vector<Ref<Object>>* WaypointSet(int number) const;
  int EntryCount() const;
  std::string CheckEntries() const;
  std::string CheckListedEntry(size_t entry) const;
  std::string CheckFlight(const Ref<Object>& enemyTemplate, const std::vector<Vec2>& points) const;

  void LayOutSquad();
  void Scale(float speedFactor, float healthFactor);
  Routine WaitForEntry(int entry, float seconds);
  MoveEnemy& SpawnEntry();
  void GivePath(MoveEnemy& enemy) const;
  void MakeBoss(MoveEnemy& enemy) const;
  void FinishSpawning(MoveEnemy& lastEnemy);

  Ref<Object> ChickenHouse;
  Ref<ChickenControl> controller;
  /// The waypoints of each entry of the squad.
  std::vector<std::vector<Ref<Object>>> squadPaths_;
  int i = 0;
  bool check_NextWave = false;
};

}  // namespace ember
