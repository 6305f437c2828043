#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace ember {

/// The timetable of named calls, and the calls that wait for a condition. For the engine's own use.
/// A named call itself is kept by its component; an entry whose call was cancelled is simply dropped when it is due.
class Calls : public System {
 public:
  void Schedule(Component& owner, std::string_view name, float seconds, float interval, std::function<void()> call);
  void Watch(Component& owner, std::function<bool()> condition, std::function<void()> call);
  void RunDue();
  /// Drops the entries of destroyed owners, some of which would not be due for hours.
  void SceneUnloaded() override;

 private:
  struct Entry {
    bool operator>(const Entry& other) const { return time != other.time ? time > other.time : id > other.id; }

    double time;
    uint64_t id;
    int64_t frame;  ///< In which it was entered; it never runs in the same one.
    Ref<Component> owner;
  };

  struct Watcher {
    Ref<Component> owner;
    uint32_t life;
    int64_t frame;
    std::function<bool()> condition;
    std::function<void()> call;
  };

  void Fire(const Entry& entry);
  void RunWatchers();

  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> timetable_;
  std::vector<Entry> due_;
  std::vector<Watcher> watchers_;
  std::vector<Watcher> watchersBeingRun_;
  uint64_t nextId_ = 1;
};

}  // namespace ember
