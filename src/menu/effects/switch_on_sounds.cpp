/*
 * Each component plays one fixed sound per enabling by passing the address of an FXSound member to
 * FXSound::Play.
 */
#include "menu/effects/switch_on_sounds.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(shipReloadSoundFx);
REGISTER_COMPONENT(unlockedSoundFx);

void shipReloadSoundFx::OnEnable() { FXSound::Play(&FXSound::selectShipFX); }

void unlockedSoundFx::OnEnable() { FXSound::Play(&FXSound::Unlocked); }

}  // namespace ember
