#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/spawn.h"
#include "engine/scene/system.h"

namespace ember {

/// What the pool knows of an object that it made.
struct PoolTicket {
  const Object* source;
  /// The components and descendants that it was made with, depth first. Without all of them it cannot be reused.
  std::vector<EntityHandle> parts;
  bool recycled = false;
};

/// Makes copies, and keeps the recycled ones. For the engine's own use; the game calls the functions of spawn.h.
class Pool : public System {
 public:
  static Object& Instantiate(const Object& source, const Placement& placement);
  Object& Spawn(const Object& source, const Placement& placement);
  void Recycle(Object& object);

  /// Reuse waits for the next frame, because the code that recycled an object may still be running on it.
  void EndFrame() override;
  void SceneUnloaded() override { decltype(idle_)().swap(idle_); }

 private:
  static Object& MakeCopy(const Object& source, const Placement& placement);
  static void Place(Object& copy, const Placement& placement);
  static void ListParts(const Object& object, std::vector<EntityHandle>& parts);
  static void EndLife(Object& object);
  Object* TakeIdle(const Object& source);
  /// Removes what was added to `copy` since it was made. False if something that it was made with is gone.
  bool Trim(const Object& source, Object& copy, std::span<const EntityHandle>& parts);

  std::vector<Ref<Object>> justRecycled_;
  std::unordered_map<const Object*, std::vector<Ref<Object>>> idle_;
};

}  // namespace ember
