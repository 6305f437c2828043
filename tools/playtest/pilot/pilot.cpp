/*
 * Steers the ship by pressing a finger beside it and dragging. `Fly` is meant to run once a frame:
 * it looks and chooses a destination on every fourth frame, grabs if its finger is up, and
 * otherwise drags towards that destination once the grip has settled. `LiftFinger` ends a grip,
 * and a later `Fly` can take a new one.
 */
#include "playtest/pilot/pilot.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/pointer.h"

namespace ember {
namespace {

constexpr int kFramesPerGlance = 4;
constexpr int kFramesToSettleGrip = 2;
constexpr int kFramesUntilNewGrip = 12;
constexpr Vec2 kRoomMin{0.1F, 0.07F};
constexpr Vec2 kRoomMax{0.9F, 0.9F};
constexpr float kUsualShipRadius = 0.2F;
/// Beside the ship, so that the drag is relative.
constexpr Vec2 kGrips[] = {{0, 0.7F}, {0.5F, 0.5F}, {-0.5F, 0.5F}, {0, -0.6F}};

ShipState Observe(const Object& ship, const Camera& camera) {
  const auto* hull = ship.TryGet<CircleCollider>();
  return {Vec2(ship.Position()),
          hull ? hull->WorldShape().radius : kUsualShipRadius,
          {camera.ViewportToWorld(kRoomMin), camera.ViewportToWorld(kRoomMax)}};
}

}  // namespace

void Pilot::Fly() {
  const Object* ship = Find("Player");
  const Ref<Camera> camera = Camera::Main();
  // Thirteen drags in a row that find the ship out of place end the grip. Returning here leaves
  // the new press to a later frame than the release.
  if (!ship || !camera || Time::scale == 0 || framesWithoutEffect_ > kFramesUntilNewGrip) {
    LiftFinger();
    return;
  }
  const ShipState state = Observe(*ship, *camera);
  if (Time::frame % kFramesPerGlance == 0) {
    sight_.Glance(camera->View());
    destination_ = ChooseDestination(state, sight_, destination_);
  }
  if (!grip_) {
    Grab(*camera, state.position);
  } else if (++framesSinceGrab_ > kFramesToSettleGrip) {
    Drag(*camera, state.position);
  }
}

bool Pilot::LiftFinger() {
  framesWithoutEffect_ = 0;
  if (!std::exchange(grip_, std::nullopt)) return false;
  Input::Release(Input::GetFinger().position);
  return true;
}

void Pilot::Grab(const Camera& camera, Vec2 shipPosition) {
  for (const Vec2 grip : kGrips) {
    const Vec2 onScreen = camera.WorldToScreen(shipPosition + grip);
    if (!camera.View().Contains(shipPosition + grip) || UiCovers(onScreen)) continue;
    Input::Press(onScreen);
    grip_ = grip;
    // The ship holds its place until the next glance, because a destination chosen before the grab
    // is dropped.
    destination_ = draggedTo_ = shipPosition;
    framesSinceGrab_ = 0;
    return;
  }
}

void Pilot::Drag(const Camera& camera, Vec2 shipPosition) {
  constexpr float kSlack = 0.05F;
  // Compares the ship with the place it was last dragged to; a single frame within the slack
  // resets the count.
  framesWithoutEffect_ = glm::distance(shipPosition, draggedTo_) > kSlack ? framesWithoutEffect_ + 1 : 0;
  draggedTo_ = MoveTowards(draggedTo_, destination_, kPilotSpeed * Time::kFrameSeconds);
  Input::Move(camera.WorldToScreen(draggedTo_ + *grip_));
}

}  // namespace ember
