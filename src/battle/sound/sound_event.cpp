/*
 * Plays one chosen clip from a list, either on enabling or when the playSoundFx action is called.
 * A looping clip takes over the object's own source; a single play goes to actualSource1, or to
 * the own source when that one is unusable. The volume is read anew at each play.
 */
#include "battle/sound/sound_event.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"

namespace ember {
namespace {

// Looks at the object and its direct parent, not at higher ancestors. An object without a parent
// never counts as switched off.
bool IsSwitchedOffChild(const Object& object) {
  return object.Parent() && !(object.IsActiveSelf() && object.Parent()->IsActiveSelf());
}

}  // namespace

REGISTER_COMPONENT(soundEvent);

void soundEvent::Describe(Schema<soundEvent>& schema) {
  schema.Field("isAnimEvent", &soundEvent::isAnimEvent)
      .Field("isLoop", &soundEvent::isLoop)
      .Required("soundFx", &soundEvent::soundFx)
      .Field("playSoundCount", &soundEvent::playSoundCount)
      .Field("actualSource1", &soundEvent::actualSource1)
      .Check(&soundEvent::CheckIndex)
      .Action("playSoundFx", &soundEvent::playSoundFx);
}

void soundEvent::OnEnable() {
  if (!isAnimEvent) playSoundFx();
}

void soundEvent::playSoundFx() {
  const Sound clip = soundFx.at(playSoundCount);
  if (isLoop) {
    auto& source = Get<AudioSource>();
    source.volume = FXSound::Volume();
    source.loop = true;
    source.clip = clip;
    source.Play();
    return;
  }
  // The fallback is stored in the field, so later plays stay on the object's own source.
  if (!actualSource1 || IsSwitchedOffChild(actualSource1->object())) actualSource1 = Get<AudioSource>();
  actualSource1->volume = FXSound::Volume();
  actualSource1->PlayOneShot(clip);
}

std::string soundEvent::CheckIndex() const {
  // An empty soundFx fails even with index 0, which keeps at() in playSoundFx from throwing.
  return playSoundCount >= 0 && playSoundCount < std::ssize(soundFx) ? ""
                                                                     : "playSoundCount must be an index of soundFx";
}

}  // namespace ember
