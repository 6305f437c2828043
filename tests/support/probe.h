#pragma once

#include <functional>

#include "engine/content/bindings.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace ember {

/// Writes its hooks into a shared trace, as "label.hook", and lets a test act inside them.
class Probe : public Component {
 public:
  static void Describe(Schema<Probe>& schema);
  /// The trace so far, joined by blanks, which then begins anew.
  static std::string TakeTrace();

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { NoteIfTicking("frame"); }
  void OnLateFrame() override { NoteIfTicking("late"); }
  void OnPhysicsStep() override { NoteIfTicking("step"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& what);
  void Ping() { Note("ping"); }
  void Add(int amount) { count += amount; }

  static inline PerRun<std::function<void(Probe&, const std::string& hook)>> onHook;
  std::string label;
  bool ticking = false;
  int count = 0;
  Ref<Object> target;
  std::vector<Ref<Probe>> others;
  Bindings calls;
  int notASetting = 0;
  Event<int> event;

 private:
  void NoteIfTicking(const std::string& what) {
    if (ticking) Note(what);
  }
};

}  // namespace ember
