#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/animation/animator.h"

namespace ember {

// Switches for parts of screens that a scene may lack, or that have gone with an earlier scene.

inline void SwitchOn(std::initializer_list<Ref<Object>> objects) {
  for (const Ref<Object>& object : objects) SetActive(object, true);
}

inline void SwitchOff(std::initializer_list<Ref<Object>> objects) {
  for (const Ref<Object>& object : objects) SetActive(object, false);
}

inline void SwitchOffAndOn(const Ref<Object>& object) {
  SetActive(object, false);
  SetActive(object, true);
}

inline bool IsOn(const Ref<Object>& object) { return object && object->IsActiveSelf(); }

inline void SwitchObjectOf(const Ref<Component>& component, bool on) {
  if (component) component->object().SetActive(on);
}

inline Ref<Animator> AnimatorOf(const Ref<Object>& object) { return object ? object->TryGet<Animator>() : nullptr; }

/// A hidden screen is passed over: it would keep the trigger, and leave as soon as it was next opened.
inline void Trigger(const Ref<Animator>& animator, std::string_view trigger) {
  if (animator && animator->object().IsActive()) animator->SetTrigger(trigger);
}

inline void Rewind(const Ref<Animator>& animator) {
  if (animator && animator->object().IsActive()) animator->ResetToDefaultPose();
}

}  // namespace ember
