/*
 * Runs components' delayed, repeating and conditional calls. The owner's own list holds the
 * pending functions, while the timetable holds only due times and ids, and the two meet by id when
 * an entry comes due. RunDue fires the due entries first and the watchers after them; neither kind
 * runs in the frame that scheduled it.
 */
#include "engine/time/calls.h"

#include <stdexcept>

#include "engine/content/description.h"
#include "engine/scene/faults.h"

namespace ember {
namespace {

constexpr float kOnce = -1;

size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

std::function<void()> ActionCall(Component& owner, std::string_view name) {
  const ActionInfo* action = owner.Type().describe().FindAction(name);
  if (!action) throw std::logic_error(std::string(owner.Type().name) + " has no action " + std::string(name));
  // The cast to void* yields the address of the most derived object, not of its Component part.
  return [action, self = dynamic_cast<void*>(&owner)] { action->Call(self, {}); };
}

}  // namespace

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
  Use<Calls>().Schedule(*this, name, seconds, kOnce, std::move(call));
}

void Component::CallRepeating(std::string_view name, float first, float interval, std::function<void()> call) {
  Use<Calls>().Schedule(*this, name, first, std::max(interval, 0.0F), std::move(call));
}

void Component::CancelCall(std::string_view name) {
  // Removes every call of that name. Their timetable entries stay behind and do nothing when due,
  // because Fire no longer finds the id.
  std::erase_if(state_.calls, [hash = Hash(name)](const PendingCall& call) { return call.nameHash == hash; });
}

bool Component::IsCallPending(std::string_view name) const {
  return std::any_of(state_.calls.begin(), state_.calls.end(),
                     [hash = Hash(name)](const PendingCall& call) { return call.nameHash == hash; });
}

void Component::CallWhen(std::function<bool()> condition, std::function<void()> call) {
  Use<Calls>().Watch(*this, std::move(condition), std::move(call));
}

void Calls::Schedule(Component& owner, std::string_view name, float seconds, float interval,
                     std::function<void()> call) {
  if (owner.object().IsTemplate()) return;
  if (!call) call = ActionCall(owner, name);
  const uint64_t id = nextId_++;
  owner.state_.calls.push_back({Hash(name), id, interval, std::move(call)});
  // A negative or NaN delay fails the comparison and counts as 0.
  timetable_.push({Time::now + (seconds > 0 ? seconds : 0), id, Time::frame, owner});
}

void Calls::Watch(Component& owner, std::function<bool()> condition, std::function<void()> call) {
  watchers_.push_back({owner, owner.Life(), Time::frame, std::move(condition), std::move(call)});
}

void Calls::RunDue() {
  due_.clear();
  for (; !timetable_.empty() && Time::HasReached(Time::now, timetable_.top().time); timetable_.pop()) {
    due_.push_back(timetable_.top());
  }
  // Entries are handled only after the loop above has ended: one pushed back while it ran would be
  // on top and due again, without end.
  for (const Entry& entry : due_) {
    if (entry.frame == Time::frame) {
      timetable_.push(entry);
    } else if (entry.owner) {
      Fire(entry);
    }
  }
  RunWatchers();
}

void Calls::SceneUnloaded() {
  for (auto old = std::exchange(timetable_, {}); !old.empty(); old.pop()) {
    if (old.top().owner) timetable_.push(old.top());
  }
  // The busiest frame of a scene would otherwise set the room these keep for good.
  std::vector<Entry>().swap(due_);
  std::vector<Watcher>().swap(watchersBeingRun_);
  watchers_.shrink_to_fit();
}

void Calls::Fire(const Entry& entry) {
  auto& calls = entry.owner->state_.calls;
  const auto pending = std::find_if(calls.begin(), calls.end(), [&](const auto& call) { return call.id == entry.id; });
  if (pending == calls.end()) return;
  // Copied because the call may cancel itself or schedule others, which would destroy or move the
  // stored function while it runs.
  const std::function<void()> call = pending->call;
  if (pending->interval < 0) {
    calls.erase(pending);
  } else {
    // An interval shorter than a frame runs up no debt, and even one of 0 stands still with the time.
    const double next = std::max(entry.time + pending->interval, Time::now + Time::kFrameSeconds / 100);
    // Counted from the due time, so lateness does not add up: due at 2.0 with interval 0.5 but
    // fired at 2.01, it is next due at 2.5. Pushed before the call runs, so the call can still
    // cancel the repetition.
    timetable_.push({next, entry.id, Time::frame, entry.owner});
  }
  Guarded(entry.owner.get(), call);
}

void Calls::RunWatchers() {
  // Watchers added by a callback land in the other list, so the one being looped over never grows.
  watchers_.swap(watchersBeingRun_);
  for (Watcher& watcher : watchersBeingRun_) {
    if (!watcher.owner || watcher.owner->Life() != watcher.life) continue;
    Guarded(watcher.owner.get(), [&] {
      if (watcher.frame < Time::frame && watcher.condition()) {
        watcher.call();
      } else {
        // Only a watcher still waiting is kept. One whose condition throws does not get here and
        // is dropped.
        watchers_.push_back(std::move(watcher));
      }
    });
  }
  watchersBeingRun_.clear();
}

}  // namespace ember
