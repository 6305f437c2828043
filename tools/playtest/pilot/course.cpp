/*
 * Picks the pilot's next destination by weighing a few dozen short moves. A goal comes first: the
 * nearest pickup worth catching, or else a place under a target. If a step straight towards it
 * carries no risk, that step is taken. Otherwise candidates around the ship are costed by
 * simulated risk, distance from the goal and change from the previous choice, and the cheapest
 * wins.
 */
#include "playtest/pilot/course.h"

#include <glm/common.hpp>
#include <limits>

namespace ember {
namespace {

constexpr float kSliceSeconds = 0.15F;
constexpr int kSlices = 6;
// This comes to 0.9 seconds; at a pilot speed of 7, the ship covers up to 1.05 units in each
// slice.
constexpr float kForesightSeconds = kSliceSeconds * kSlices;
constexpr float kComfortGap = 0.3F;
constexpr float kHitCost = 400;
constexpr float kNearMissCost = 25;
constexpr float kChangeOfMindCost = 0.08F;
constexpr float kOwnShotSpeed = 11;
constexpr float kHomeHeight = 0.14F;    ///< As shares of the room's height.
constexpr float kPickupHeight = 0.45F;  ///< Pickups above it are left to fall.
constexpr float kStandOff = 1.8F;
constexpr int kHeadings = 12;
constexpr float kStepLengths[] = {0.25F, 0.7F, 1.5F};

float HeightAt(const Box& room, float share) { return Lerp(room.min.y, room.max.y, share); }

/// From a point, given relative to the shape's centre, to its edge; negative inside.
float DistanceTo(const Shape& shape, Vec2 point) {
  if (shape.IsCircle()) return glm::length(point) - shape.radius;
  // Projects the point onto each half axis, so rotated rectangles work too. With half axes (2, 0)
  // and (0, 1), the point (3, 2) lies 1 beyond both and so 1.41 away, while the centre gives -1.
  const auto beyond = [point](Vec2 half) { return std::abs(glm::dot(point, Normalized(half))) - glm::length(half); };
  const Vec2 outside{beyond(shape.halfWidth), beyond(shape.halfHeight)};
  return glm::length(glm::max(outside, 0.0F)) + std::min(std::max(outside.x, outside.y), 0.0F);
}

float ClosestPass(const Shape& shape, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float nearest = SquaredLength(way) > 0 ? -glm::dot(from, way) / SquaredLength(way) : 0;
  if (shape.IsCircle()) return DistanceTo(shape, Lerp(from, to, nearest));
  float closest = DistanceTo(shape, to);
  // In a rectangle, the point nearest the centre need not be the one nearest the edge, so other
  // shares of the way are sampled as well.
  for (const float share : {0.25F, 0.5F, 0.75F, nearest})
    closest = std::min(closest, DistanceTo(shape, Lerp(from, to, share)));
  return closest;
}

float Risk(const ShipState& ship, Vec2 destination, const std::vector<Sighting>& dangers) {
  float risk = 0;
  Vec2 from = ship.position;
  for (int slice = 0; slice < kSlices; ++slice) {
    const Vec2 to = MoveTowards(from, destination, kPilotSpeed * kSliceSeconds);
    // A short step is over before the slice is, and so can catch up with a shot that has passed.
    const float travelSeconds = glm::distance(from, to) / kPilotSpeed;
    const float time = static_cast<float>(slice) * kSliceSeconds;
    for (const auto& [shape, velocity] : dangers) {
      const Vec2 centre = shape.centre + velocity * time;
      // Relative to the danger, the slice has two legs: the ship travels, then waits at `to` while
      // the danger moves on for the rest of it.
      const Vec2 onArrival = to - centre - velocity * travelSeconds;
      const float gap = std::min(ClosestPass(shape, from - centre, onArrival),
                                 ClosestPass(shape, onArrival, to - centre - velocity * kSliceSeconds)) -
                        ship.radius;
      if (gap >= kComfortGap) continue;
      const float closeness = 1 - gap / kComfortGap;
      // What lies further ahead is less certain, and can still be dodged.
      risk += (kNearMissCost * closeness * closeness + (gap < 0 ? kHitCost : 0)) /
              static_cast<float>((1 + slice) * (1 + slice));
    }
    from = to;
  }
  return risk;
}

std::vector<Sighting> WithinReach(const ShipState& ship, std::vector<Sighting> dangers) {
  std::erase_if(dangers, [&](const Sighting& danger) {
    const Vec2 offset = ship.position - danger.shape.centre;
    // Judged as if the ship stood still for the whole foresight. The 2.2 leaves room for the
    // longest step of 1.5, the comfort gap of 0.3 and a ship radius of up to 0.4.
    return ClosestPass(danger.shape, offset, offset - danger.velocity * kForesightSeconds) > 2.2F;
  });
  return dangers;
}

std::optional<Vec2> BestPickup(const ShipState& ship, const std::vector<Sighting>& pickups) {
  std::optional<Vec2> best;
  for (const auto& [shape, velocity] : pickups) {
    // An estimate from the time the ship needs to the pickup's present place: one 3.5 away takes
    // 0.5 seconds, so if it falls at 2 a second it is met 1 lower.
    const Vec2 meeting = shape.centre + velocity * (glm::distance(shape.centre, ship.position) / kPilotSpeed);
    if (meeting.y > HeightAt(ship.room, kPickupHeight) || meeting.y < ship.room.min.y - shape.radius) continue;
    if (!best || glm::distance(meeting, ship.position) < glm::distance(*best, ship.position)) best = meeting;
  }
  return best;
}

Vec2 FiringPosition(const ShipState& ship, const std::vector<Sighting>& targets) {
  const float home = HeightAt(ship.room, kHomeHeight);
  Vec2 best{ship.room.Centre().x, home};
  float leastEffort = std::numeric_limits<float>::max();
  for (const auto& [shape, velocity] : targets) {
    if (shape.centre.y < ship.room.min.y + kComfortGap) continue;
    const float range = std::max(shape.centre.y - ship.position.y, 0.0F);
    // Leads the target by the shot's flight time: if it is 5.5 above and drifts at 2, the aim is 1
    // unit ahead of it.
    const float aim = shape.centre.x + velocity.x * range / kOwnShotSpeed;
    const float outOfRoom = std::abs(aim - std::clamp(aim, ship.room.min.x, ship.room.max.x));
    const float effort = std::abs(aim - ship.position.x) + 0.1F * range + 0.2F * std::abs(velocity.x) + 4 * outOfRoom;
    if (effort >= leastEffort) continue;
    leastEffort = effort;
    // This can lie outside the room, so the caller clamps it.
    best = {aim, std::min(home, shape.centre.y - kStandOff)};
  }
  return best;
}

}  // namespace

Vec2 ChooseDestination(const ShipState& ship, const Sight& sight, Vec2 previousChoice) {
  const auto inRoom = [&](Vec2 point) { return glm::clamp(point, ship.room.min, ship.room.max); };
  const Vec2 goal = inRoom(BestPickup(ship, sight.pickups).value_or(FiringPosition(ship, sight.targets)));
  const std::vector<Sighting> dangers = WithinReach(ship, sight.dangers);

  Vec2 best = MoveTowards(ship.position, goal, kStepLengths[2]);
  if (Risk(ship, best, dangers) == 0) return best;

  float leastCost = std::numeric_limits<float>::max();
  const auto consider = [&](Vec2 candidate) {
    const Vec2 miss = glm::abs(candidate - goal);
    const float cost = Risk(ship, candidate, dangers) + miss.x + 0.6F * miss.y +
                       kChangeOfMindCost * glm::distance(candidate, previousChoice);
    // On a tie the earlier candidate stays, which favours the step towards the goal, as it is
    // considered first.
    if (cost >= leastCost) return;
    leastCost = cost;
    best = candidate;
  };
  for (const Vec2 candidate : {Vec2(best), ship.position, inRoom(previousChoice)}) consider(candidate);
  for (int heading = 0; heading < kHeadings; ++heading) {
    const Vec2 direction = Direction(360.0F * static_cast<float>(heading) / kHeadings);
    for (const float length : kStepLengths) consider(inRoom(ship.position + direction * length));
  }
  return best;
}

}  // namespace ember
