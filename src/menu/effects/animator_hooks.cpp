/*
 * Small components through which buttons and animation clips set an animator's parameters or
 * switch objects on and off.
 */
#include "menu/effects/animator_hooks.h"

#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(HomeAnimation);
REGISTER_COMPONENT(StopHitBullet);
REGISTER_COMPONENT(animEvent);

void HomeAnimation::Describe(Schema<HomeAnimation>& schema) {
  schema.Field("HomeAnimator", &HomeAnimation::HomeAnimator)
      .Action("Show", &HomeAnimation::Show)
      .Action("Hide", &HomeAnimation::Hide);
}

void HomeAnimation::OnStart() {
  // An animator assigned in the scene wins over the one on this object. There may be neither,
  // which is why Show and Hide test for it.
  if (!HomeAnimator) HomeAnimator = TryGet<Animator>();
}

void HomeAnimation::Show() {
  if (HomeAnimator) HomeAnimator->SetTrigger("Running");
}

void HomeAnimation::Hide() {
  if (HomeAnimator) HomeAnimator->SetFlag("Running", false);
  EMBER_LOG_DEBUG("Hide");
}

void StopHitBullet::Describe(Schema<StopHitBullet>& schema) {
  schema.Action("stop_animation", &StopHitBullet::stop_animation);
}

// Uses Get rather than TryGet, so the animator has to be on this same object.
void StopHitBullet::stop_animation() { Get<Animator>().SetFlag("Hit", false); }

void animEvent::Describe(Schema<animEvent>& schema) {
  schema.Field("showObjects", &animEvent::showObjects)
      .Action("showObject", &animEvent::showObject)
      .Action("hideObject", &animEvent::hideObject);
}

void animEvent::showObject(int index) {
  EMBER_LOG_DEBUG("anim event show: {}", index);
  Switch(index, true);
}

void animEvent::hideObject(int index) {
  EMBER_LOG_DEBUG("anim event hide: {}", index);
  Switch(index, false);
}

void animEvent::Switch(int index, bool on) {
  // The size is compared as a signed number, so -1 stays negative and is ignored. With three
  // objects, 0 to 2 work and 3 does nothing.
  if (index >= 0 && index < std::ssize(showObjects)) SetActive(showObjects[index], on);
}

}  // namespace ember
