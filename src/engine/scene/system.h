#pragma once

#include <memory>

namespace ember {

/// State that belongs to the running engine as a whole, with a say in each phase of the frame.
/// A system is made when `Use` first asks for it, and ends after every object has.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// Within a phase, lower orders go first.
  virtual int Order() const { return 0; }

  /// After the input has advanced, before any hook.
  virtual void BeginFrame() {}
  /// After the `OnPhysicsStep` hooks; not while time stands still.
  virtual void AfterPhysicsStep() {}
  /// After the `OnFrame` hooks, named calls and routines, before the `OnLateFrame` hooks.
  virtual void AfterFrameHooks() {}
  /// After the `OnLateFrame` hooks, before destructions and scene loads.
  virtual void EndFrame() {}
  /// Between the end of one scene and the waking of the next.
  virtual void SceneUnloaded() {}
};

/// Hands a system to the running engine, which empties `slot` when it ends.
void AdoptSystem(std::unique_ptr<System> system, System** slot);

template <class T>
T& Use() {
  static System* instance = nullptr;
  if (!instance) [[unlikely]]
    AdoptSystem(std::make_unique<T>(), &instance);
  return static_cast<T&>(*instance);
}

}  // namespace ember
