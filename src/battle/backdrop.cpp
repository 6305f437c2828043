/*
 * Scrolls a battle's background: each frame OnFrame eases the shared pace towards speed, and
 * Advance moves every layer by its own speed times that pace.
 */
#include "battle/backdrop.h"

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kPaceChangePerSecond = 2;

}  // namespace

REGISTER_COMPONENT(Backdrop);

void Backdrop::Layer::Describe(Schema<Layer>& schema) {
  schema.Required("sprite", &Layer::sprite).Required("speed", &Layer::speed).Field("period", &Layer::period);
}

void Backdrop::Describe(Schema<Backdrop>& schema) {
  schema.Field("speed", &Backdrop::speed).Required("layers", &Backdrop::layers);
}

void Backdrop::OnFrame() {
  pace = MoveTowards(pace, speed, kPaceChangePerSecond * Time::delta);
  for (Layer& layer : layers) Advance(layer, layer.speed * pace * Time::delta);
}

void Backdrop::Advance(Layer& layer, float distance) {
  Sprite& sprite = *layer.sprite;
  if (layer.period > 0) {
    const Vec3 at = sprite.object().LocalPosition();
    const float half = layer.period / 2;
    // Wraps y into a band of one period centred on 0: with period 10, y -4.5 and distance 1, -0.5
    // repeats to 9.5 and the layer lands at 4.5.
    sprite.object().SetLocalPosition(Vec2{at.x, Repeat(at.y - distance + half, layer.period) - half});
  } else {
    const float pictureHeight = sprite.picture.Size().y / kPixelsPerUnit * sprite.object().Scale().y;
    sprite.scroll.y = Repeat(sprite.scroll.y + distance / pictureHeight, 1);
  }
}

}  // namespace ember
