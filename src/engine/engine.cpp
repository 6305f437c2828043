/*
 * Runs the frame loop and owns the systems. `AdoptSystem` appends each system to `systemsByAge`,
 * the owning list, and `RunSystems` merges newcomers into `systemsInOrder`, a sorted list of plain
 * pointers, before it calls a phase. `Step` moves the clock and input on before any hook runs, and
 * leaves due destructions, the scene switch and freeing to the end of the frame.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/content/loading/builder.h"
#include "engine/content/loading/library.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/faults.h"
#include "engine/scene/find.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/internal/scene_loader.h"
#include "engine/scene/per_run.h"
#include "engine/time/calls.h"
#include "engine/time/routines.h"

namespace ember {
namespace {

struct AdoptedSystem {
  std::unique_ptr<System> system;
  // Where the adopter keeps its pointer to the system; `EndSystems` sets it to null.
  System** slot;
};

bool engineExists = false;
std::vector<AdoptedSystem> systemsByAge;
std::vector<System*> systemsInOrder;

void RunSystems(void (System::*phase)()) {
  // The size of the sorted list doubles as the index of the first system not yet merged, so both
  // lists may only be cleared together. Equal orders keep their age: a new 0 among 0 and 10 goes
  // between them.
  while (systemsInOrder.size() < systemsByAge.size()) {
    System* added = systemsByAge[systemsInOrder.size()].system.get();
    const auto later = std::find_if(systemsInOrder.begin(), systemsInOrder.end(),
                                    [added](const System* other) { return other->Order() > added->Order(); });
    systemsInOrder.insert(later, added);
  }
  // A system adopted during a phase enters only `systemsByAge`, so this loop is not disturbed.
  for (System* system : systemsInOrder) Guarded(nullptr, [&] { (system->*phase)(); });
}

void EndSystems() {
  systemsInOrder.clear();
  while (!systemsByAge.empty()) {
    // Moved into a local, so that the system is destroyed at the end of the pass, after its entry
    // is gone and its slot is null.
    const AdoptedSystem youngest = std::move(systemsByAge.back());
    systemsByAge.pop_back();
    *youngest.slot = nullptr;
  }
}

void AdvanceTime() {
  ++Time::frame;
  // A negative scale counts as 0. `delta` is then 0 and `now` stands still, while `frame` and
  // `realNow` go on.
  Time::delta = Time::kFrameSeconds * std::max(Time::scale, 0.0F);
  Time::now += Time::delta;
  Time::realNow = static_cast<double>(Time::frame) / Time::kFramesPerSecond;
}

void FreeWhatEnded() {
  Use<Routines>().Sweep();
  Use<Lifecycle>().FreeDestroyed();
}

void SwitchSceneIfDue() {
  Object* scene = Use<SceneLoader>().TakeDue();
  if (!scene) return;
  Use<Lifecycle>().Unload(false);
  FreeWhatEnded();
  RunSystems(&System::SceneUnloaded);
  Use<SceneLoader>().Activate(*scene);
}

void AnnounceFocus(bool focused) {
  for (Component* component : FindMatching([](const Component& any) { return any.Type().Has(Hook::Focus); })) {
    // Tested at each component's turn, since an earlier `OnFocus` may have ended one that was
    // already found.
    if (component->IsLive()) Guarded(component, [&] { component->OnFocus(focused); });
  }
}

}  // namespace

void AdoptSystem(std::unique_ptr<System> system, System** slot) {
  if (!engineExists) throw std::logic_error("no engine is running");
  *slot = system.get();
  systemsByAge.push_back({std::move(system), slot});
}

Engine::Engine(const Options& options) {
  // Throws only if the flag was set before, so a refused second engine leaves it as it was.
  if (std::exchange(engineExists, true)) throw std::logic_error("an engine is running already");
  quitRequested_ = false;
  runsInBackground = true;
  Time::scale = 1;
  Time::delta = Time::kFrameSeconds;
  Time::now = Time::realNow = 0;
  Time::frame = 0;
  Random::Seed(options.seed);
  Faults::Clear();
  PerRunBase::ResetAll();
  Use<Library>().SetFolders(options.contentFolder, options.assetFolder);
  Use<Lifecycle>();
}

Engine::~Engine() {
  Guarded(nullptr, [] {
    for (Component* component : FindMatching([](const Component&) { return true; })) {
      if (component->IsLive()) Guarded(component, [component] { component->OnQuit(); });
    }
    Use<Lifecycle>().Unload(true);
    ReleaseTemplates();
    FreeWhatEnded();
  });
  EndSystems();
  // Cleared last, since `AdoptSystem` throws without it and the steps above may still bring in a
  // system.
  engineExists = false;
}

void Engine::Launch(const std::string& scene) {
  Use<SceneLoader>().Activate(BuildScene(scene));
  Use<SceneLoader>().fallback = scene;
  launchFocusDue_ = true;
}

void Engine::Step() {
  auto& lifecycle = Use<Lifecycle>();
  AdvanceTime();
  Input::Advance();
  lifecycle.RunStarts();
  if (std::exchange(launchFocusDue_, false)) AnnounceFocus(true);
  RunSystems(&System::BeginFrame);

  if (Time::delta > 0) {
    lifecycle.RunPhase(Hook::PhysicsStep);
    lifecycle.RunStarts();
    RunSystems(&System::AfterPhysicsStep);
  }

  lifecycle.RunPhase(Hook::Frame);
  Use<Calls>().RunDue();
  Use<Routines>().ResumeDue();
  RunSystems(&System::AfterFrameHooks);
  lifecycle.RunPhase(Hook::LateFrame);
  RunSystems(&System::EndFrame);

  lifecycle.RunDueDestructions();
  SwitchSceneIfDue();
  FreeWhatEnded();
}

void Engine::SetFocus(bool focused) {
  // `exchange` gives back the former state, so reporting the same state twice announces it once.
  if (std::exchange(focused_, focused) != focused) AnnounceFocus(focused);
}

}  // namespace ember
