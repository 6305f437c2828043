/*
 * Queues the requested loads and brings the one that is due into the world. An immediate load is
 * ready from the start, while an asynchronous one becomes ready in one TakeDue and can be built in
 * a later one. TakeDue builds the scene outside the world, and Activate moves its roots in and
 * raises loaded.
 */
#include "engine/scene/internal/scene_loader.h"

#include <algorithm>

#include "engine/content/loading/builder.h"
#include "engine/content/loading/scene_catalogue.h"
#include "engine/scene/faults.h"
#include "engine/scene/internal/lifecycle.h"

namespace ember {
namespace {

constexpr float kReady = 0.9F;
constexpr float kDone = 1;

}  // namespace

void Scenes::Load(std::string_view name) { Use<SceneLoader>().Request(name, true, false); }
SceneLoad Scenes::LoadAsync(std::string_view name, bool hold) { return Use<SceneLoader>().Request(name, false, hold); }
const std::string& Scenes::Name() { return Use<SceneLoader>().activeName; }
bool Scenes::Exists(std::string_view name) { return FindScene(name).has_value(); }
std::vector<std::string> Scenes::AllNames() { return AllSceneNames(); }
bool Scenes::IsUnloading() { return Use<Lifecycle>().IsUnloading(); }
bool Scenes::IsChanging() { return Use<SceneLoader>().IsChanging(); }
Event<>& Scenes::Loaded() { return Use<SceneLoader>().loaded; }

SceneLoad SceneLoader::Request(std::string_view name, bool atOnce, bool hold) {
  SceneLoad load;
  load.state_ = std::make_shared<SceneLoad::State>(SceneLoad::State{std::string(name), atOnce ? kReady : 0, hold});
  // The caller's handle shares this state, so a use count of 1 in TakeDue means that no handle is
  // left.
  loads_.push_back(load.state_);
  return load;
}

Object* SceneLoader::TakeDue() {
  // A held load that nobody can release any more is abandoned.
  std::erase_if(loads_,
                [](const auto& load) { return load->progress == kDone || (load->held && load.use_count() == 1); });

  // Searched before the progress is raised below, so a load seen here for the first time at 0 has
  // to wait for the next call.
  const auto due = std::find_if(loads_.rbegin(), loads_.rend(),
                                [](const auto& load) { return load->progress == kReady && !load->held; });
  for (const auto& load : loads_) load->progress = kReady;
  if (due == loads_.rend()) return nullptr;

  // The latest wish wins over earlier ones that are not held.
  for (auto load = due; load != loads_.rend(); ++load) {
    // If A is held and B and C are ready, C is built, B is marked done with it and A goes on
    // waiting.
    if (!(*load)->held) (*load)->progress = kDone;
  }
  Object* scene = nullptr;
  const std::string name = (*due)->name;
  Guarded(nullptr, [&] { scene = &BuildScene(name); });
  // The comparison keeps a fallback that fails from requesting itself again and again.
  if (!scene && !fallback.empty() && name != fallback) Request(fallback, true, false);
  return scene;
}

bool SceneLoader::IsChanging() const {
  return std::ranges::any_of(loads_, [](const auto& load) { return load->progress < kDone && !load->held; });
}

void SceneLoader::Activate(Object& scene) {
  activeName = scene.Name();
  const std::vector<Object*> roots = scene.Children();
  for (Object* root : roots) root->SetParent(nullptr, false);
  // Only after the roots have been detached, or they would be destroyed along with their
  // container.
  DestroyImmediate(scene);
  Use<Lifecycle>().Introduce(roots);
  loaded.Raise();
}

}  // namespace ember
