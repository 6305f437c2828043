#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace ember {

/// The running routines, in the order of their starts. For the engine's own use.
class Routines : public System {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle);

  void ResumeDue();
  /// Frees the routines that have ended. It must precede the freeing of their owners, which their locals may use.
  void Sweep();
  /// What a scene needed at most need not be kept for the next.
  void SceneUnloaded() override;

 private:
  struct Record {
    bool IsRunning() const { return owner && owner->state_.routineEpoch == epoch; }

    uint64_t id;
    Ref<Component> owner;  ///< Emptied when the routine ends or is stopped.
    uint32_t epoch;
    Routine routine;
  };

  Record* Find(RoutineHandle handle);
  void Resume(size_t index);

  std::vector<Record> records_;
  static inline uint64_t nextId_ = 1;
};

}  // namespace ember
