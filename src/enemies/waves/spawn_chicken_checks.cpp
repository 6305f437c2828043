// Refuses, when content is read, the spawner settings with which a wave would hang or end too soon.

#include "enemies/move_enemy.h"
#include "enemies/movement/play_field.h"
#include "enemies/waves/spawn_chicken.h"
#include "engine/core.h"

namespace ember {
namespace {

/// On its way in, a kamikaze heeds only every second waypoint and every second point of its curve.
std::string CheckKamikaze(const MoveEnemy& enemy, size_t points, int resolution) {
  // Four or six points pass, five do not.
  if (points < 4 || points % 2 != 0) return "a kamikaze needs an even number of points, four or more";
  if (resolution % 2 == 0) return "a kamikaze needs an odd curveResolution";
  // The caller admits every enemy of kamikaze kind, but this limit binds only those with the
  // kamikaze flag itself.
  if (enemy.kamikaze && enemy.isGlobalTimer && points != 4) return "a kamikaze on the global timer needs four points";
  return {};
}

// Needs at least one point, since it reads the front and steps back from the end; CheckFlight has
// already refused paths shorter than two.
std::string CheckCourse(const std::vector<Vec2>& points, bool loops) {
  const auto isInReach = [](Vec2 point) { return PlayField::kInReach.Contains(point); };
  const auto isInPlay = [](Vec2 point) { return PlayField::kInsideDestroyBoxes.Contains(point); };
  if (PlayField::kInSight.Contains(points.front())) return "a path must begin out of sight";
  // The last point is left out here, because a path that ends in a destroy box is allowed. An
  // earlier point there is not.
  if (!std::all_of(points.begin(), points.end() - 1, isInPlay)) return "a path may only end in a destroy box";
  // A looping enemy never rests, so one point within reach is enough, wherever the path ends.
  if (loops) return std::ranges::any_of(points, isInReach) ? "" : "a looping path must come within the ship's reach";
  // What remains is an end in play but beyond the ship's reach, where an enemy would stay without
  // the ship getting at it.
  if (isInReach(points.back()) || !isInPlay(points.back())) return {};
  return fmt::format("a path must end within the ship's reach or in a destroy box, not at [{}, {}]", points.back().x,
                     points.back().y);
}

}  // namespace

std::string SpawnChicken::CheckEntries() const {
  // The two sides are equal only for a squad with an empty list or a filled list without a squad.
  // This holds for settings as read: once LayOutSquad has filled enemyPrefab, a squad would fail
  // the test.
  if (squad.has_value() != waves.enemyPrefab.empty()) return "a spawner has either waves or a squad";
  if (waves.enemyPrefab.size() != waves.numberWave.size()) return "numberWave needs a number for each enemyPrefab";
  if (EntryCount() == kEarlyReportEntries) return "a spawner of exactly 35 entries ends its wave too soon";
  for (size_t entry = 0; entry < waves.enemyPrefab.size(); ++entry) {
    if (std::string problem = CheckListedEntry(entry); !problem.empty()) return problem;
  }
  if (!squad) return {};
  // The squad has already smoothed the lap into many points, so the spawner must not refine the
  // curve again, and a lap makes sense only if it is repeated.
  if (!squad->path.lap.empty() && (!loop || curveResolution != 1)) return "a lap needs loop and curveResolution 1";
  const std::vector<Route> routes = squad->Routes();
  for (size_t entry = 0; entry < routes.size(); ++entry) {
    const Route& route = routes[entry];
    // Only the upper bound is tested, since the schema already demands that teleports are not
    // negative.
    const auto isMissing = [&route](int index) { return index >= std::ssize(route.points); };
    if (std::ranges::any_of(route.teleports, isMissing)) return "a teleport names a point that the path lacks";
    // The template is picked as in LayOutSquad, so each route is checked against the enemy that
    // will fly it.
    const Ref<Object>& enemy = squad->enemies[entry % squad->enemies.size()];
    if (std::string problem = CheckFlight(enemy, route.points); !problem.empty()) return problem;
  }
  return {};
}

std::string SpawnChicken::CheckListedEntry(size_t entry) const {
  const Ref<Object>& enemy = waves.enemyPrefab[entry];
  if (!enemy) return "an entry without a template halts the spawner";
  const int number = waves.numberWave[entry];
  if (isBoss && number == 1) {
    const std::vector<BossExtension::BossMove>& groups = bossExtension.moveList.BossData;
    // MakeBoss takes its start from group 0, so that group needs waypoints, and a further group
    // must follow it. Ordinary path rules are not applied to a boss.
    const bool canMove = groups.size() >= 2 && groups[0].waypoints.size() >= 2 && !groups[1].waypoints.empty();
    return canMove ? "" : "a boss needs an entry of two waypoints and a move group after it";
  }
  const std::vector<Ref<Object>>* set = WaypointSet(number);
  // Such an entry keeps its template's waypoints, so there is no set to check here.
  if (!set) return {};
  std::vector<Vec2> points;
  for (const Ref<Object>& waypoint : *set) {
    if (!waypoint) return "a waypoint is missing";
    points.emplace_back(waypoint->Position());
  }
  return CheckFlight(enemy, points);
}

std::string SpawnChicken::CheckFlight(const Ref<Object>& enemyTemplate, const std::vector<Vec2>& points) const {
  const MoveEnemy* enemy = enemyTemplate ? enemyTemplate->TryGet<MoveEnemy>() : nullptr;
  if (!enemy) return "an entry must be a template with a MoveEnemy";
  if (points.size() < 2) return "a path needs two points or more";
  // Combined in the same way as in SpawnEntry, where either the spawner or the template can switch
  // these on.
  const bool loops = loop || enemy->loop;
  const bool hunts = huntAlone || enemy->huntAlone;
  if (hunts && points.size() != 2) return "a lone hunter dives only on a path of two points";
  // Stricter than CheckCourse, which would also accept a loop or an end in a destroy box.
  if ((hunts || enemy->IsKamikazeKind()) && (loops || !PlayField::kInReach.Contains(points.back()))) {
    return "a hunter or kamikaze needs a place to rest within the ship's reach";
  }
  if (enemy->IsKamikazeKind()) {
    if (std::string problem = CheckKamikaze(*enemy, points.size(), curveResolution); !problem.empty()) return problem;
  }
  return CheckCourse(points, loops);
}

}  // namespace ember
