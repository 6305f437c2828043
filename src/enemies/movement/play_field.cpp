/*
 * Asks for the main camera on each call, so a changed view counts at once.
 */
#include "enemies/movement/play_field.h"

#include "engine/render/camera.h"

namespace ember {

Box PlayField::View() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->View() : Box::Around({0, 0}, {5.6274F, 10});
}

}  // namespace ember
