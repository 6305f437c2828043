/*
 * Keeps each started routine in a record and resumes it from ResumeDue once its wait is over.
 * Start runs a routine at once up to its first wait. Stopping, finishing or failing only empties
 * the owner in the record, and Sweep erases such records later. Sweep must not run inside
 * ResumeDue, whose loop needs the indexes to stay put.
 */
#include "engine/time/routines.h"

#include "engine/scene/faults.h"
#include "platform/log.h"

namespace ember {
namespace {

// The condition comes last, so it is not called before the frame and both clocks have been
// reached.
bool IsOver(const Wait& wait) {
  return Time::frame >= wait.frame && Time::HasReached(Time::now, wait.gameTime) &&
         Time::HasReached(Time::realNow, wait.realTime) && (!wait.condition || wait.condition(wait.context));
}

}  // namespace

RoutineHandle Component::Run(Routine routine) { return Use<Routines>().Start(*this, std::move(routine)); }

void Component::Stop(RoutineHandle routine) { Use<Routines>().Stop(routine); }  // NOLINT: reads best as a member

bool RoutineHandle::IsRunning() const { return Use<Routines>().IsRunning(*this); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (!owner.object().IsActive() || owner.IsDestroyed()) {
    EMBER_LOG_DEBUG("No routine starts on {}, which is off", owner.object().Name());
    return {};
  }
  const RoutineHandle handle{nextId_++};
  routine.coroutine_.promise().innermost = routine.coroutine_;
  records_.push_back({handle.id, owner, owner.state_.routineEpoch, std::move(routine)});
  // This may run the routine to its end, so the returned handle can name one that is already over.
  Resume(records_.size() - 1);
  return handle;
}

Routines::Record* Routines::Find(RoutineHandle handle) {
  // Ids rise with each start and records are only appended or erased, so the vector stays sorted
  // by id.
  const auto found = std::lower_bound(records_.begin(), records_.end(), handle.id,
                                      [](const Record& record, uint64_t id) { return record.id < id; });
  return found != records_.end() && found->id == handle.id ? &*found : nullptr;
}

void Routines::Stop(RoutineHandle handle) {
  if (Record* record = Find(handle)) record->owner = nullptr;
}

bool Routines::IsRunning(RoutineHandle handle) {
  const Record* record = Find(handle);
  return record && record->IsRunning();
}

void Routines::Resume(size_t index) {
  // The routine may start others, which moves the records.
  const Routine::Coroutine coroutine = records_[index].routine.coroutine_;
  const Component* owner = records_[index].owner.get();
  coroutine.promise().innermost.resume();
  if (!coroutine.done()) return;
  records_[index].owner = nullptr;
  Guarded(owner, [&] { records_[index].routine.await_resume(); });
}

void Routines::ResumeDue() {
  // Routines started during the loop lie beyond the count. They have already run up to their first
  // wait and get their next turn in a later call.
  for (size_t i = 0, count = records_.size(); i < count; ++i) {
    if (!records_[i].IsRunning()) continue;
    const Wait& wait = records_[i].routine.coroutine_.promise().wait;
    try {
      // The condition is foreign code that may stop this very routine, hence the second look at
      // the record.
      if (IsOver(wait) && records_[i].IsRunning()) Resume(i);
    } catch (...) {
      // A condition that throws ends its routine, or it would throw again at each call.
      Faults::ReportCurrent(std::exchange(records_[i].owner, nullptr).get());
    }
  }
}

void Routines::SceneUnloaded() {
  records_.shrink_to_fit();
  Routine::promise_type::ReleaseSpareFrames();
}

void Routines::Sweep() {
  std::erase_if(records_, [](const Record& record) { return !record.IsRunning(); });
}

}  // namespace ember
