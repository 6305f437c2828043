// The attack moves that a wave's move systems start, and the flash that announces them.

#include "battle/player/player.h"
#include "enemies/move_enemy.h"
#include "enemies/movement/catmull_rom.h"
#include "enemies/movement/play_field.h"
#include "engine/core.h"
#include "engine/render/renderer.h"

namespace ember {
namespace {

constexpr float kSamePlace = 0.02F;
constexpr int kChaseResolution = 6;
constexpr int kCircleResolution = 4;
constexpr Vec2 kDown{0, -1};

/// An enemy outside this box has left the screen.
Box ExtendedView() {
  const Box view = PlayField::View();
  // Adds 1 unit on the left and right and half a unit at the top and bottom.
  return Box::Around(view.Centre(), view.Size() + Vec2{2, 1});
}

/// Hangs from its top point, and sets off towards the middle of the screen.
std::vector<Vec3> CircleBelow(Vec3 top, float radius) {
  constexpr float kDiagonal = 0.707F;
  constexpr Vec2 kClockwise[] = {{0, 1},  {kDiagonal, kDiagonal},   {1, 0},  {kDiagonal, -kDiagonal},
                                 {0, -1}, {-kDiagonal, -kDiagonal}, {-1, 0}, {-kDiagonal, kDiagonal}};
  // A negative width mirrors the circle: an enemy at x = -1 sets off to the right, one at x = 2 to
  // the left.
  const Vec2 size{top.x < 0 ? radius : -radius, radius};
  std::vector<Vec3> points;
  // Adding kDown moves the circle's first point from (0, 1) to (0, 0), which is the top itself.
  // With a radius of 2 the lowest point then lies 4 below it.
  for (const Vec2 point : kClockwise) points.push_back(top + WithZ((point + kDown) * size));
  return points;
}

}  // namespace

void MoveEnemy::TryStartChase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration,
                              float peakHeight, bool decelerateToPeak, bool flashBeforeStart, float flashInterval,
                              float flashRate) {
  TryStartMove({flashBeforeStart, flashInterval, flashRate},
               Chase(startSpeed, peakSpeed, returnSpeed, acceleration, peakHeight, decelerateToPeak));
}

void MoveEnemy::TryStartCircle(float circleSpeed, float radius, bool flashBeforeStart, float flashInterval,
                               float flashRate) {
  TryStartMove({flashBeforeStart, flashInterval, flashRate}, Circle(circleSpeed, radius));
}

void MoveEnemy::TryStartLaunch(float launchSpeed, float stopTime, float returnDelay, bool flashBeforeStart,
                               float flashInterval, float flashRate) {
  TryStartMove({flashBeforeStart, flashInterval, flashRate}, Launch(launchSpeed, stopTime, returnDelay));
}

void MoveEnemy::TryStartJump(float startSpeed, float returnSpeed, float acceleration, float returnDelay,
                             bool flashBeforeStart, float flashInterval, float flashRate) {
  TryStartMove({flashBeforeStart, flashInterval, flashRate}, Jump(startSpeed, returnSpeed, acceleration, returnDelay));
}

// One attack at a time: a move that comes while the enemy is busy or inactive is dropped, not
// queued.
void MoveEnemy::TryStartMove(Warning warning, Routine move) {
  if (!IsFreeForMoveRoutine() || !object().IsActive()) return;
  const RoutineHandle started = Run(Attack(warning, std::move(move)));
  // An attack can be over before Run returns, as a chase without a player may be. Attack has then
  // cleared moveRoutine already, and storing the handle would put a finished routine back.
  if (started.IsRunning()) moveRoutine = started;
}

Routine MoveEnemy::Attack(Warning warning, Routine move) {
  if (warning.flashes) {
    TryStartFlash(warning.interval, warning.rate);
    co_await Until([this] { return !IsFlashing(); });
  }
  co_await move;
  // StepPath does not steer along the spline while moveRoutine is set, so this gives the enemy
  // back to its path.
  moveRoutine = {};
  // The attack may have left its own curve here. An empty spline makes StepPath build the path's
  // curve again.
  spline.clear();
}

// Flies over a peak halfway to the ship, down to where the ship was at the start, and home. The
// ship's place is read once, so a ship that moves away is not followed. The curve is in world
// coordinates but home is local, so the way back still fits if the parent has moved meanwhile.
Routine MoveEnemy::Chase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration, float peakHeight,
                         bool decelerateToPeak) {
  if (!Player::instance) co_return;
  const Vec3 home = LocalPosition();
  const Vec3 from = Position();
  const Vec3 ship = WithZ(Player::instance->object().Position(), from.z);
  const Vec3 peak{(from.x + ship.x) / 2, from.y + peakHeight, from.z};
  // Three points make two open segments, so 12 points at a resolution of 6.
  spline = CatmullRom(std::vector{from, peak, ship}, kChaseResolution, false).GetPoints();
  const float peakDistance = DistanceToFirstPeak(spline);
  float travelled = 0;
  float pace = startSpeed;
  for (size_t i = 0; i < spline.size(); ++i) {
    const Vec3 point = WithZ(spline[i]);
    do {
      co_await NextFrame();
      const Vec3 before = Position();
      MoveToward(point, pace);
      travelled += glm::distance(before, Position());
      // After the peak the pace grows from whatever it was there. A peakDistance of 0 takes this
      // branch from the first frame, which keeps the division below from ever seeing it.
      if (travelled >= peakDistance) {
        pace += acceleration * Time::delta;
      } else if (decelerateToPeak) {
        // Follows the distance flown, not time: from 4 to a peakSpeed of 1, the pace is 2.5
        // halfway up. Without decelerateToPeak the climb stays at startSpeed.
        pace = Lerp(startSpeed, peakSpeed, travelled / peakDistance);
      }
    } while (!IsAtPosition(Position(), point));
  }
  co_await ReturnTo(home, returnSpeed);
}

Routine MoveEnemy::Circle(float circleSpeed, float radius) {
  const Vec3 home = LocalPosition();
  // Eight corners at a resolution of 4 give 32 points. The curve is closed, so the last of them is
  // the top again.
  spline = CatmullRom(CircleBelow(home, radius), kCircleResolution, true).GetPoints();
  for (size_t i = 0; i < spline.size(); ++i) co_await FlyTo(WithZ(spline[i]), circleSpeed);
  co_await ReturnTo(home, circleSpeed);
}

Routine MoveEnemy::Launch(float launchSpeed, float stopTime, float returnDelay) {
  if (!Player::instance) co_return;
  spline.clear();
  const Box bounds = ExtendedView();
  const Vec3 home = LocalPosition();
  const Vec3 target = WithZ(Player::instance->object().Position(), Position().z);
  // Taken before the flight, because at the target there would be next to no difference left to
  // give a direction.
  Vec3 direction = Normalized(target - Position());
  // Without a direction the enemy would never leave the screen, and so never come back.
  if (direction == Vec3{}) direction = WithZ(kDown);
  co_await FlyTo(target, launchSpeed);
  if (stopTime > 0) co_await Seconds(stopTime);
  // Flies on along the same line, past the place where the ship was, until it is out of view.
  while (bounds.Contains(Position())) {
    co_await NextFrame();
    SetPosition(Position() + direction * launchSpeed * Time::delta);
  }
  // With a view 10 high the bounds are 11 high, so the enemy comes back in from a local height of
  // 5.5.
  co_await ReturnFromAbove(home, bounds.Size().y / 2, returnDelay, launchSpeed);
}

Routine MoveEnemy::Jump(float startSpeed, float returnSpeed, float acceleration, float returnDelay) {
  spline.clear();
  const Box bounds = ExtendedView();
  const Vec3 home = LocalPosition();
  // The pace grows after each step: a start of 2 with an acceleration of 4 reaches 6 after one
  // second.
  for (float pace = startSpeed; bounds.Contains(Position()); pace += acceleration * Time::delta) {
    co_await NextFrame();
    SetPosition(Position() + WithZ(kDown) * pace * Time::delta);
  }
  co_await ReturnFromAbove(home, bounds.Size().y / 2, returnDelay, returnSpeed);
}

Routine MoveEnemy::FlyTo(Vec3 target, float unitsPerSecond) {
  do {
    co_await NextFrame();
    MoveToward(target, unitsPerSecond);
  } while (!IsAtPosition(Position(), target));
}

Routine MoveEnemy::ReturnFromAbove(Vec3 home, float top, float delay, float unitsPerSecond) {
  if (delay > 0) co_await Seconds(delay);
  // Jumps to a place straight above home, so the way back is a plain descent in the enemy's own
  // column.
  SetLocalPosition({home.x, top, home.z});
  co_await ReturnTo(home, unitsPerSecond);
}

// Works in local coordinates throughout, so an enemy whose parent sways still finds its place in
// the formation.
Routine MoveEnemy::ReturnTo(Vec3 home, float unitsPerSecond) {
  do {
    co_await NextFrame();
    SetLocalPosition(MoveTowards(LocalPosition(), home, unitsPerSecond * Time::delta));
  } while (!IsAtPosition(LocalPosition(), home));
  // The loop ends up to kSamePlace short of home. Setting the exact place keeps that error from
  // adding up over many attacks.
  SetLocalPosition(home);
}

void MoveEnemy::TryStartFlash(float interval, float rate) {
  if (!object().IsActive()) return;
  // A new flash replaces the running one, so that two never switch the same renderers against each
  // other.
  if (flashRoutine) Stop(flashRoutine);
  flashRoutine = Run(Flash(interval, rate));
}

Routine MoveEnemy::Flash(float interval, float rate) {
  const std::vector<Ref<Renderer>> renderers = object().AllInChildren<Renderer>();
  // This wait also lets TryStartFlash store the handle before the last line clears it, even when
  // interval is 0.
  co_await NextFrame();
  // `interval` is the whole length and `rate` the seconds for each state: 1 and 0.25 give hidden,
  // shown, hidden, shown.
  for (bool visible = false; interval > 0; interval -= rate, visible = !visible) {
    ChangeRendererState(renderers, visible);
    co_await Seconds(rate);
  }
  ChangeRendererState(renderers, true);
  flashRoutine = {};
}

void MoveEnemy::ChangeRendererState(const std::vector<Ref<Renderer>>& renderers, bool visible) {
  for (const Ref<Renderer>& renderer : renderers) {
    // A renderer can go away while the flash waits, so each reference is tested again at every
    // switch.
    if (renderer) renderer->SetEnabled(visible);
  }
}

bool MoveEnemy::IsAtPosition(Vec3 a, Vec3 b) { return glm::distance(a, b) <= kSamePlace; }

// Adds up the steps for as long as y rises: heights 0, 2, 3, 1 count the first two steps. A curve
// that does not rise at its start gives 0.
float MoveEnemy::DistanceToFirstPeak(const std::vector<Vec2>& points) {
  float distance = 0;
  for (size_t i = 1; i < points.size() && points[i].y > points[i - 1].y; ++i) {
    distance += glm::distance(points[i - 1], points[i]);
  }
  return distance;
}

}  // namespace ember
