#pragma once

#include <string>
#include <string_view>

#include "engine/animation/default_pose.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace ember {

/// Plays clips on its object and others, moving between them on triggers and flags; see docs/reference/motion.md.
/// Disabling the component pauses it. Switching its object off resets it, so it begins anew when switched on.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  // A name that no state mentions is ignored. A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetFlag(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);

  /// Jumps to the beginning of a state. Throws for an unknown one.
  void Play(std::string_view state);
  /// Undoes all that the clips have set, clears triggers and flags, and shows the first moment of the start state.
  void ResetToDefaultPose();

  /// Empty before the animator has begun.
  std::string_view StateName() const;
  /// Has the present state's clip played to its end at least once?
  bool IsFinished() const { return finished_; }

  float speed = 1;
  /// Runs on real time, and so also while the game is paused.
  bool unscaled = false;

 private:
  static constexpr int kNoState = -1;

  StateMachine& Machine() { return clip_.graph ? clip_ : states_; }
  const StateMachine& Machine() const { return clip_.graph ? clip_ : states_; }
  std::string FindProblem() const;

  void Begin();
  void Rewind();
  void Enter(int state);
  void TakeTransition();
  void Advance(float seconds);
  // These run game code, and answer false when that has ended the present visit to the state.
  bool ShowPose();
  bool FireEvents();

  StateMachine states_;
  OneClipMachine clip_;
  std::string start_;

  DefaultPose defaultPose_;
  int state_ = kNoState;
  uint32_t visit_ = 0;
  float time_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
};

}  // namespace ember
