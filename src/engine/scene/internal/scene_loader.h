#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"

namespace ember {

class Object;

/// The loads in flight. For the engine's own use; the game calls `Scenes`.
class SceneLoader : public System {
 public:
  SceneLoad Request(std::string_view name, bool atOnce, bool hold);
  /// At the end of a frame: gives the scene that is due, built but not yet in the world.
  /// The caller must pass it to `Activate`. Null when none is due.
  Object* TakeDue();
  void Activate(Object& scene);
  bool IsChanging() const;

  std::string activeName;
  /// If set, it is loaded after any other scene has failed to.
  std::string fallback;
  Event<> loaded;

 private:
  std::vector<std::shared_ptr<SceneLoad::State>> loads_;
};

}  // namespace ember
