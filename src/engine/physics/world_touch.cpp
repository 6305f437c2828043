/*
 * Turns the finger's press, drag and lift into hooks on the object of the collider that was
 * topmost when the press began. The choice is made once, at the press, and later hooks go to that
 * collider until the finger is no longer held.
 */
#include "engine/physics/world_touch.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/physics/hook_delivery.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace ember {
namespace {

bool WantsTouches(const Component* component) {
  const ComponentType& type = component->Type();
  return component->IsLive() && (type.Has(Hook::TouchDown) || type.Has(Hook::TouchDrag) || type.Has(Hook::TouchUp));
}

/// Nearer the camera is higher; at the same z, deeper in the tree, and then newer.
auto Height(const Ref<Collider>& collider) {
  int depth = 0;
  for (const Object* above = collider->object().Parent(); above; above = above->Parent()) ++depth;
  // Tuples compare from the left, so depth counts only at equal z and the serial only at equal
  // depth. Negating z ranks an object at -5 above one at 3.
  return std::tuple(-collider->object().Position().z, depth, collider->Serial());
}

Ref<Collider> TopmostAt(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || UiHasFinger()) return nullptr;
  std::vector<Ref<Collider>> under = Physics::OverlapPoint(Vec2(camera->ScreenToWorld(screenPoint)));
  // Done before the topmost is chosen, so that a collider without a live touch hook does not block
  // one beneath it.
  std::erase_if(under, [](const Ref<Collider>& collider) {
    return std::ranges::none_of(collider->object().Components(), WantsTouches);
  });
  return under.empty() ? nullptr : std::ranges::max(under, {}, Height);
}

}  // namespace

void WorldTouch::Update() {
  const Finger& finger = Input::GetFinger();
  if (finger.pressed) {
    // A press that finds nothing leaves this null, and Send then stays silent for the rest of the
    // touch.
    pressed_ = TopmostAt(finger.position);
    if (pressed_) life_ = pressed_->Life();
    Send(Hook::TouchDown, &Component::OnTouchDown);
  }
  if (finger.held) {
    Send(Hook::TouchDrag, &Component::OnTouchDrag);
  } else {
    // A finger that is pressed but no longer held in the same frame gets its down and up in one
    // call, with no drag between.
    Send(Hook::TouchUp, &Component::OnTouchUp);
    pressed_ = nullptr;
  }
}

void WorldTouch::Send(Hook hook, void (Component::*call)()) {
  if (!pressed_ || pressed_->Life() != life_) return;
  DeliverHook(pressed_->object(), hook, [call](Component& receiver) { (receiver.*call)(); });
}

}  // namespace ember
