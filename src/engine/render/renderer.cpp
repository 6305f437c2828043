/*
 * Names the fields that renderers share for content, and tests one against the main camera.
 */
#include "engine/render/renderer.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"

namespace ember {

REGISTER_COMPONENT(Renderer);

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("picture", &Renderer::picture)
      .Field("color", &Renderer::color)
      .Field("order", &Renderer::order)
      .Field("additive", &Renderer::additive);
}

bool Renderer::IsVisible() const {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera nothing is visible. Colour is not asked about, so a fully transparent
  // renderer can count as visible.
  return IsLive() && camera && camera->Takes(object()) && camera->View().Overlaps(Bounds());
}

}  // namespace ember
