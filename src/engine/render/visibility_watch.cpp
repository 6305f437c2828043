/*
 * Compares each watched renderer's visibility with that of the frame before and tells the
 * listeners on its object. Changes are first gathered and only then delivered, so no hook runs
 * while the instance chains are being walked.
 */
#include "engine/render/visibility_watch.h"

#include "engine/render/renderer.h"
#include "engine/scene/faults.h"
#include "engine/time/time.h"

namespace ember {
namespace {

bool Listens(const ComponentType& type) { return type.Has(Hook::BecameVisible) || type.Has(Hook::BecameInvisible); }

}  // namespace

VisibilityWatch::VisibilityWatch() {
  for (const ComponentType* type : ComponentType::All()) {
    if (Listens(*type)) listeningTypes.push_back(type);
  }
}

void VisibilityWatch::EndFrame() {
  changes.clear();
  for (const ComponentType* type : listeningTypes) {
    for (const auto* link = type->instances.first; link; link = link->next) {
      if (link->item->IsLive()) Check(link->item->object());
    }
  }
  for (const Change& change : changes) {
    Component* listener = change.listener.get();
    // An earlier hook may have destroyed or switched off this listener, and `Check` also queues
    // components that are not live.
    if (!listener || !listener->IsLive()) continue;
    Guarded(listener, [&] { change.visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
  }
}

void VisibilityWatch::Check(const Object& object) {
  auto* renderer = object.TryGet<Renderer>();
  // An object with several listeners is reached once for each, but must be compared only once a
  // frame.
  if (!renderer || renderer->watchedInFrame == Time::frame) return;
  // A gap in the watching means that the object was off, so it counts as invisible before.
  const bool before = renderer->wasVisible && renderer->watchedInFrame == Time::frame - 1;
  renderer->watchedInFrame = Time::frame;
  renderer->wasVisible = renderer->IsVisible();
  if (renderer->wasVisible == before) return;
  for (Component* component : object.Components()) {
    if (Listens(component->Type())) changes.push_back({component, renderer->wasVisible});
  }
}

}  // namespace ember
