// What drives a boss's firing animation: the messages of its shots, timers, and the animation's own events.

#include <span>

#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr std::string_view kExit = "animationExit";
constexpr std::string_view kShotTriggers[] = {"shot1", "shot2", kExit};
/// In the order of `shotName`.
constexpr std::string_view kSideTriggers[] = {"Left", "Right", "Center", kExit};

// Clears the whole set before setting one, so that a trigger still waiting from an earlier shot
// cannot fire after the chosen one. `triggers` should therefore hold every trigger that competes
// with `chosen`.
void SetOnly(Animator& animator, std::span<const std::string_view> triggers, std::string_view chosen) {
  for (const std::string_view trigger : triggers) animator.ResetTrigger(trigger);
  animator.SetTrigger(chosen);
}

}  // namespace

/// Turns the messages that shots send upwards into triggers.
class bossAnimController : public Component {
 public:
  static void Describe(Schema<bossAnimController>& schema) {
    schema.Required("bossAnimator", &bossAnimController::bossAnimator)
        .Action("fireShot1", &bossAnimController::fireShot1)
        .Action("fireShot2", &bossAnimController::fireShot2)
        .Action("exitFire", &bossAnimController::exitFire);
  }

  void fireShot1() { Trigger("shot1"); }
  void fireShot2() { Trigger("shot2"); }
  void exitFire() { Trigger(kExit); }

 private:
  void Trigger(std::string_view name) {
    if (bossAnimator) SetOnly(*bossAnimator, kShotTriggers, name);
  }

  Ref<Animator> bossAnimator;
};

// The order matters twice: `EnumNames` lists the names in it, and the first four values are
// indexes into `kSideTriggers`, so `Center` is 2 and gives "Center". `Show` has no trigger there
// and must be handled before any lookup.
enum class shotName { Left, Right, Center, Exit, Show };
constexpr const char* EnumNames(shotName) { return "Left Right Center Exit Show"; }

/// Starts a firing animation some time after it is switched on, and may end it again.
class anim_StartFire : public Component {
 public:
  static void Describe(Schema<anim_StartFire>& schema) {
    schema.Field("action", &anim_StartFire::action)
        .Field("animator", &anim_StartFire::animator)
        .Field("startDelayTime", &anim_StartFire::startDelayTime, NonNegative)
        .Field("exitTime", &anim_StartFire::exitTime, NonNegative)
        .Field("showGameObj", &anim_StartFire::showGameObj)
        .Action("StartShot", &anim_StartFire::StartShot)
        .Action("ExitTime", &anim_StartFire::ExitTime);
  }

  // Both delays count from the switch-on, not from each other. With a `startDelayTime` of 1 and an
  // `exitTime` of 3 the animation has two seconds before its exit; an `exitTime` below the start
  // delay would send the exit first. At 0 no exit is scheduled.
  void OnEnable() override {
    CallLater("StartShot", startDelayTime);
    if (exitTime <= 0) return;
    EMBER_LOG_DEBUG("EXIT W");
    CallLater("ExitTime", exitTime);
  }

  void StartShot() {
    if (action == shotName::Show) {
      object().SetActive(true);
    } else {
      SetOnly(*animator, kSideTriggers, animationCommand());
    }
  }
  // Also clears a side trigger that the animator has not yet taken up, so the exit is the only one
  // left.
  void ExitTime() { SetOnly(*animator, kSideTriggers, kExit); }
  std::string_view animationCommand() const {
    // The text for `Show` is no trigger name. It keeps the index inside the table, and `StartShot`
    // does not ask for it in that case.
    return action == shotName::Show ? "GameObject to show" : kSideTriggers[static_cast<int>(action)];
  }

 private:
  shotName action = shotName::Left;
  Ref<Animator> animator;
  float startDelayTime = 0;
  float exitTime = 0;
  Ref<Object> showGameObj;
};

/// Clears the flag "Fire" after a delay.
class animExitScript : public Component {
 public:
  static void Describe(Schema<animExitScript>& schema) {
    schema.Required("animator", &animExitScript::animator)
        .Field("delayTime", &animExitScript::delayTime, NonNegative)
        .Action("AnimExit", &animExitScript::AnimExit)
        .Action("StopAnim", &animExitScript::StopAnim);
  }

  void OnStart() override { AnimExit(); }
  // Also registered as an action, so the delay can be started again later and not only from
  // `OnStart`.
  void AnimExit() { CallLater("StopAnim", delayTime); }
  void StopAnim() {
    EMBER_LOG_DEBUG("Animation exit");
    // A flag, unlike the triggers above, is given a value: this sets it to false and leaves the
    // triggers alone.
    animator->SetFlag("Fire", false);
  }

 private:
  float delayTime = 0;
  Ref<Animator> animator;
};

REGISTER_COMPONENT(bossAnimController);
REGISTER_COMPONENT(anim_StartFire);
REGISTER_COMPONENT(animExitScript);

}  // namespace ember
