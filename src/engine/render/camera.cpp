/*
 * Chooses the main camera, tells what a camera takes in, and converts between world, viewport and
 * screen. Pixel sizes come from the target if there is one and from the screen otherwise. The
 * texture behind a target is made when first asked for and dropped when the target is set again.
 */
#include "engine/render/camera.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/visibility_watch.h"
#include "platform/graphics/texture.h"

namespace ember {

REGISTER_COMPONENT(Camera);

void Camera::Mask::Read(const Node& node, const Reader& reader) {
  // Reading replaces the earlier choice instead of adding to it. Names of layers 0 and 2 give
  // binary 101.
  bits = 0;
  for (const Node& name : ReadEntries(node, reader, false)) {
    const int layer = Layers::Find(name.Text());
    if (layer < 0) name.Fail("expected a layer of layers.yaml, not '" + name.Text() + "'");
    bits |= LayerMask{1} << layer;
  }
}

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize, Positive)
      .Field("fitWidth", &Camera::fitWidth, NonNegative)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("layers", &Camera::layers)
      .Field("background", &Camera::background)
      .Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
  static const ComponentType& type = ComponentType::Of(typeid(Camera));
  for (const auto* link = type.instances.first; link; link = link->next) {
    auto* camera = static_cast<Camera*>(link->item);
    // The first live camera without a target wins, so one that has a target is never the main one.
    if (camera->IsLive() && !camera->HasTarget()) return camera;
  }
  return nullptr;
}

void Camera::OnCreate() { Use<VisibilityWatch>(); }

void Camera::SetOrthographicSize(float size) {
  orthographicSize = size;
  // Keeps a width that is in use in step with the new size: 5 at an aspect of 2 gives 20. Zero
  // stays zero.
  if (fitWidth > 0) fitWidth = 2 * size * Aspect();
}

Vec2 Camera::PixelSize() const { return HasTarget() ? glm::floor(target) : Screen::Size(); }

Box Camera::View() const {
  const Vec2 size = ViewSize();
  // The upright box around a turned view: a view of 16 by 9 turned by 90 degrees gives 9 by 16.
  // Without the absolute values, axes that point left or down would shrink it.
  return Box::Around(object().Position(), glm::abs(object().Right()) * size.x + glm::abs(object().Up()) * size.y);
}

bool Camera::Takes(const Object& other) const {
  // Measured along z alone, and both clip distances are themselves included.
  const float distance = other.Position().z - object().Position().z;
  return (layers.bits >> other.Layer() & 1U) != 0 && distance >= nearClip && distance <= farClip;
}

Affine Camera::WorldToScreenMap() const {
  const Vec2 scale = PixelSize() / ViewSize();
  const Affine pose{object().Right(), object().Up(), object().Position()};
  // Applied from right to left: into the camera's own axes, then to pixels, then moved so that the
  // camera's position lands in the middle.
  return Affine{{scale.x, 0}, {0, scale.y}, PixelSize() / 2.0F} * pose.Inverse();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  // The viewport's middle, (0.5, 0.5), gives the camera's position, and (1, 1) lies half a view to
  // the right and up.
  const Vec2 offset = (point - 0.5F) * ViewSize();
  return Vec2(object().Position()) + object().Right() * offset.x + object().Up() * offset.y;
}

void Camera::SetTarget(Vec2 pixels) {
  target = pixels;
  // The old texture has the old size; the next Output makes one that fits.
  output.reset();
}

Picture Camera::Output() {
  if (!output && HasTarget()) {
    // For positive sizes the casts cut fractions as the floor in PixelSize does, so the two agree.
    output = std::make_shared<Texture>(Bitmap(static_cast<int>(target.x), static_cast<int>(target.y)));
  }
  return Picture(output);
}

void Camera::Deliver(Bitmap pixels) {
  // Calling Output also makes the texture if it is still missing, so that there is one to replace.
  if (Output()) output->Replace(std::move(pixels));
}

}  // namespace ember
