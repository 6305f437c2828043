/*
 * Notes the value a property had before its first change and later undoes the changes. Remember
 * files the value under the property's index and appends that index to order_; Restore empties
 * order_ from the back, so the next Remember notes afresh.
 */
#include "engine/animation/default_pose.h"

#include "engine/animation/state_graph.h"

namespace ember {

Property::Numbers DefaultPose::Remember(const StateMachine& machine, int property) {
  values_.resize(machine.targets.size());
  Value& value = values_[property];
  if (value.known) return value.numbers;

  const Property& kind = machine.graph->properties[property];
  if (kind.NumberCount() == 0) {
    kind.Store(*machine.targets[property], value.stored);
  } else {
    value.numbers = kind.Get(*machine.targets[property]);
  }
  value.known = true;
  order_.push_back(property);
  return value.numbers;
}

void DefaultPose::Restore(const StateMachine& machine, const Object& owner) {
  while (!order_.empty()) {
    const Property& kind = machine.graph->properties[order_.back()];
    Entity* target = machine.targets[order_.back()].get();
    Value& value = values_[order_.back()];
    order_.pop_back();
    value.known = false;

    // The value is already marked as forgotten here, so a vanished target or a skipped switch
    // leaves nothing behind for the next round.
    if (!target || (kind.IsObjectSwitch() && owner.IsWithin(static_cast<Object&>(*target)))) continue;
    if (kind.NumberCount() == 0) {
      kind.Set(*target, value.stored);
    } else {
      kind.Set(*target, value.numbers);
    }
  }
}

}  // namespace ember
