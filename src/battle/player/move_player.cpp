/*
 * Turns finger drags into ship movement inside a box fixed to the camera's view. A touch clears
 * the flag, the first drag event stores the offset between ship and finger, and later ones move
 * the group so that the offset holds. The helpers use the main camera unchecked, so CanSteer has
 * to be asked first.
 */
#include "battle/player/move_player.h"

#include "battle/game_manager_behavior.h"
#include "battle/play_scenes.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr float kTouchAreaSide = 5;
constexpr float kShipZ = -2;
/// Where the ship may be, in the viewport.
constexpr Box kFlightBox{{0.1F, 0.07F}, {0.9F, 0.9F}};

bool CanSteer() { return Camera::Main() && !GameManagerBehavior::IsGameOver() && PlayScenes::CheckPaused == 0; }

Vec2 FingerInWorld() { return Camera::Main()->ScreenToWorld(Input::GetFinger().position); }

Vec2 WithinFlightBox(Vec2 point) {
  const Camera& camera = *Camera::Main();
  return glm::clamp(point, camera.ViewportToWorld(kFlightBox.min), camera.ViewportToWorld(kFlightBox.max));
}

}  // namespace

REGISTER_COMPONENT(MovePlayer);

void MovePlayer::Describe(Schema<MovePlayer>& schema) { schema.Field("col", &MovePlayer::col); }

void MovePlayer::OnStart() {
  instance.Claim(*this);
  if (col) col->size = Vec2{kTouchAreaSide};
}

void MovePlayer::OnTouchDrag() {
  if (!CanSteer()) return;
  // Measured at the mover, which a drag on the ship itself shifts within the group.
  const Vec2 ship{object().Position()};
  // The exchange reads the old flag and sets it in one go. With the ship at x 1 and the finger at
  // 3 the offset is -2; a finger at 3.5 then aims at 1.5.
  if (!std::exchange(firstTouch, true)) {
    touchDistance = ship - FingerInWorld();
    return;
  }
  Object& group = object().Parent() ? *object().Parent() : object();
  // The clamped target minus the present position is a step, which carries everything in the group
  // along by the same amount.
  group.Move(WithinFlightBox(FingerInWorld() + touchDistance) - ship);
}

void MovePlayer::JumpToFinger() {
  if (CanSteer()) object().SetPosition(WithZ(WithinFlightBox(FingerInWorld()), kShipZ));
}

}  // namespace ember
