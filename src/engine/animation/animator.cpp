/*
 * Moves properties of objects along the curves of a state's clip and walks from state to state
 * through a graph. Each late frame takes at most one transition, advances the clock, shows the
 * pose and then fires the events that have come due. Setting a property or calling an event can
 * run game code that changes the state, so `visit_` is raised on each Enter and Rewind, and the
 * loops stop as soon as it differs from the value they began with.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/animation/state_graph.h"
#include "engine/content/schema.h"

namespace ember {
namespace {

using Cause = StateGraph::Transition::Cause;

/// Sixty frames must reach a key at one second, though their lengths add up to slightly less.
constexpr float kRoundingSeconds = 1e-4F;

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("clip", &Animator::clip_)
      .Field("states", &Animator::states_)
      .Field("start", &Animator::start_)
      .Field("speed", &Animator::speed, NonNegative)
      .Field("unscaled", &Animator::unscaled)
      .Action("SetTrigger", &Animator::SetTrigger)
      .Action("ResetTrigger", &Animator::ResetTrigger)
      .Action("Play", &Animator::Play)
      .Action("ResetToDefaultPose", &Animator::ResetToDefaultPose)
      .Check(&Animator::FindProblem);
}

std::string Animator::FindProblem() const {
  if (clip_.graph && states_.graph) return "expected `clip` or `states`, not both";
  if (start_.empty() || (Machine().graph && Machine().graph->FindState(start_))) return {};
  return "expected `start` to name a state, not \"" + start_ + "\"";
}

void Animator::OnEnable() {
  // A component that was merely paused still has its state and carries on from there.
  if (state_ == kNoState) Begin();
}

void Animator::OnLateFrame() {
  if (state_ == kNoState) return;
  TakeTransition();
  if (state_ != kNoState) Advance(speed * (unscaled ? Time::realDelta : Time::delta));
}

void Animator::OnDisable() {
  if (!object().IsActive()) Rewind();
}

void Animator::SetFloat(std::string_view name, float value) {
  StateMachine& machine = Machine();
  if (!machine.graph) return;
  if (const std::optional<int> index = machine.graph->FindParameter(name)) machine.parameters[*index] = value;
}

void Animator::Play(std::string_view state) {
  const std::optional<int> index = Machine().graph ? Machine().graph->FindState(state) : std::nullopt;
  if (!index) throw std::invalid_argument("the animator has no state \"" + std::string(state) + "\"");
  Enter(*index);
  // On an inactive object the state is just recorded. OnEnable then finds it set and does not
  // replace it with the start state.
  if (state_ != kNoState && object().IsActive()) ShowPose();
}

void Animator::ResetToDefaultPose() {
  Rewind();
  if (object().IsActive()) Begin();
}

std::string_view Animator::StateName() const {
  return state_ == kNoState ? std::string_view{} : Machine().graph->states[state_].name;
}

void Animator::Begin() {
  if (Machine().graph) Play(start_.empty() ? Machine().graph->states.front().name : start_);
}

void Animator::Rewind() {
  StateMachine& machine = Machine();
  state_ = kNoState;
  finished_ = false;
  ++visit_;
  for (size_t i = 0; i < machine.parameters.size(); ++i) machine.parameters[i] = machine.graph->parameters[i].initial;
  defaultPose_.Restore(machine, object());
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  ++visit_;
  if (Machine().graph->states[state].reset) defaultPose_.Restore(Machine(), object());
}

void Animator::TakeTransition() {
  StateMachine& machine = Machine();
  const auto take = [&](const StateGraph::Transition& transition) {
    float& parameter = machine.parameters[transition.parameter];
    // FlagClear needs a parameter of zero, and the other causes need one that is not zero.
    if ((parameter != 0) == (transition.cause == Cause::FlagClear)) return false;
    if (transition.cause == Cause::Trigger) {
      parameter = 0;
    } else if (transition.state == state_) {
      return false;
    }
    Enter(transition.state);
    return true;
  };
  const StateGraph::State& state = machine.graph->states[state_];
  // Transitions from any state come first and ignore `wait`, which holds back the state's own
  // until its clip has ended.
  if (std::ranges::any_of(machine.graph->fromAnyState, take) || (state.wait && !finished_)) return;
  if (std::ranges::any_of(state.transitions, take)) return;
  if (finished_ && state.next) Enter(*state.next);
}

void Animator::Advance(float seconds) {
  const StateGraph::State& state = Machine().graph->states[state_];
  // A clip that has ended leaves its properties to whoever else wants to set them.
  if (finished_ && !state.loop) return;

  const float factor = state.speedParameter ? Machine().parameters[*state.speedParameter] : 1;
  // A negative speed parameter makes the clip stand still; it does not run backwards.
  time_ += std::max(0.0F, seconds * state.speed * factor);
  if (time_ + kRoundingSeconds >= state.length) {
    finished_ = true;
    if (state.loop) {
      // The events at the end of the lap must fire before the clock wraps. With a length of 1 and
      // a time of 1.03, those up to 1 fire here, and the ones up to 0.03 of the new lap fire
      // below.
      if (!FireEvents()) return;
      time_ = std::fmod(std::max(0.0F, time_ - state.length), state.length);
      nextEvent_ = 0;
    }
  }
  if (ShowPose()) FireEvents();
}

bool Animator::ShowPose() {
  const StateMachine& machine = Machine();
  const uint32_t visit = visit_;
  for (const StateGraph::Track& track : machine.graph->states[state_].tracks) {
    Entity* target = machine.targets[track.property].get();
    if (!target) continue;
    const Property& property = machine.graph->properties[track.property];
    // Asked for before Set, while the property may still hold its value at rest.
    const Property::Numbers atRest = defaultPose_.Remember(machine, track.property);
    const bool steps = property.IsSwitch() || !track.stored.empty();
    // Switches and stored values change in steps, so they read slightly ahead to flip on the frame
    // that reaches the key. A finished clip does so to land on its last key.
    const float time = steps || (finished_ && !machine.graph->states[state_].loop) ? time_ + kRoundingSeconds : time_;

    // A relative track adds to the value at rest and not to the present one, so frames do not pile
    // up: a rest of 2 and a curve at 0.5 give 2.5.
    Property::Numbers numbers = track.relative ? atRest : Property::Numbers{};
    for (size_t i = 0; i < track.curves.size(); ++i) numbers[i] += track.curves[i].Evaluate(time);
    if (track.stored.empty()) {
      property.Set(*target, numbers);
    } else {
      property.Set(*target, track.stored[static_cast<size_t>(numbers[0])]);
    }
    if (visit != visit_) return false;
  }
  return true;
}

bool Animator::FireEvents() {
  const std::vector<StateGraph::Event>& events = Machine().graph->states[state_].events;
  const uint32_t visit = visit_;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time_ + kRoundingSeconds) {
    // `nextEvent_` moves on before the call, because the call may enter a state and set it to 0;
    // raising it afterwards would skip that state's first event.
    Machine().calls[events[nextEvent_++].calls].Call(*this);
    if (visit != visit_) return false;
  }
  return true;
}

}  // namespace ember
