/*
 * Gives an off-screen camera its render target and hands the output to menu images and an optional
 * renderer. OnCreate assigns the pictures first and schedules enableImg for later; enableImg and
 * disableImg both end in SwitchImages. A separate component sizes a camera's view from the screen
 * width.
 */
#include "menu/effects/texture_render.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

constexpr float kSecondsUntilShown = 0.5F;
constexpr float kReferenceScreenWidth = 1024;
constexpr float kSizeAtReferenceWidth = 5;

}  // namespace

REGISTER_COMPONENT(textureRender);
REGISTER_COMPONENT(textRenderSetupCamera);

void textureRender::Describe(Schema<textureRender>& schema) {
  schema.Required("renderCamera", &textureRender::renderCamera)
      .Field("useRenderTextures", &textureRender::useRenderTextures)
      .Field("myMaterial", &textureRender::myMaterial)
      .Field("textSize", &textureRender::textSize, Positive)
      .Action("enableImg", &textureRender::enableImg)
      .Action("disableImg", &textureRender::disableImg);
}

void textureRender::OnCreate() {
  instance.Claim(*this);
  // The target is set before Output is read, so the picture handed out below belongs to the new
  // target.
  renderCamera->SetTarget(Vec2(static_cast<float>(textSize)));
  const Picture view = renderCamera->Output();
  if (myMaterial) myMaterial->picture = view;
  for (const Ref<Image>& image : useRenderTextures) {
    if (!image) continue;
    image->picture = view;
    image->color.a = 1;
  }
  CallLater("enableImg", kSecondsUntilShown);
}

void textureRender::SwitchImages(bool on) {
  for (const Ref<Image>& image : useRenderTextures) {
    // Switches the image's whole object, and skips empty entries as OnCreate does.
    if (image) image->object().SetActive(on);
  }
}

void textRenderSetupCamera::OnStart() {
  // The size grows in proportion to the width: 1024 gives 5 and 2048 gives 10.
  Get<Camera>().SetOrthographicSize(Screen::Size().x / kReferenceScreenWidth * kSizeAtReferenceWidth);
}

}  // namespace ember
