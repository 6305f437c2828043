/*
 * Eases an image's fill and an optional percentage text towards the shared progress value, which
 * each enabling resets along with the display.
 */
#include "menu/loading/circle_slider.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

REGISTER_COMPONENT(CircleSlider);

void CircleSlider::Describe(Schema<CircleSlider>& schema) { schema.Field("progress", &CircleSlider::progress); }

void CircleSlider::OnEnable() {
  time = 0;
  shown = 0;
  Get<Image>().fill = 0;
  if (progress) progress->text.clear();
  CallLater("stopSoundFX", 0.01F, [] { FXSound::StopOwnSource(); });
}

void CircleSlider::OnFrame() {
  // Closes a share of the gap equal to the frame time; the clamp keeps a frame longer than a
  // second from overshooting.
  shown += (*time - shown) * std::clamp(Time::delta, 0.0F, 1.0F);
  Get<Image>().fill = shown;
  // The cast cuts off decimals, so 0.999 reads 99%.
  if (progress) progress->text = fmt::format("{}%", static_cast<int>(shown * 100));
}

void CircleSlider::OnDisable() {
  if (progress) progress->text.clear();
}

}  // namespace ember
