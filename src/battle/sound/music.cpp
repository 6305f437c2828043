/*
 * Plays background tracks and the win and lose tunes through the single audio source on the
 * component's object. The static calls find the registered instance, choose a clip, and restart
 * the source; tracks loop, while the two result tunes play once. Volume comes from the stored
 * music switch, so with music off a track still runs, silently.
 */
#include "battle/sound/music.h"

#include "battle/sound/sound_settings.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(Music);

void Music::Describe(Schema<Music>& schema) {
  schema.Field("lose", &Music::lose)
      .Field("win", &Music::win)
      .Field("music", &Music::music)
      .Action("SetMusic", &Music::SetMusic)
      .Action("playWinMusic", &Music::playWinMusic)
      .Action("playLoseMusic", &Music::playLoseMusic)
      .Action("stopMusic", &Music::stopMusic);
}

void Music::OnCreate() {
  // A second player destroys its object and leaves before touching the volume, so the registered
  // one carries on.
  if (!THIS.Keep(*this)) return Destroy(object());
  // A track may be started before this component's first frame, and must not be heard if the music is off.
  ApplyVolume();
}

void Music::PlayTrack(int index) {
  if (!THIS) return;
  THIS->SetMusic(index);
  THIS->Restart(true);
}

void Music::PlayRandom(int minInclusive, int maxExclusive) {
  if (!THIS) return;
  THIS->SetRandomMusic(minInclusive, maxExclusive);
  THIS->Restart(true);
}

void Music::Play() {
  if (THIS) THIS->Source().Play();
}

void Music::Stop() {
  if (THIS) THIS->stopMusic();
}

bool Music::IsPlaying() { return THIS && THIS->Source().IsPlaying(); }

void Music::SetMusic(int index) { Source().clip = music.at(index); }

void Music::SetRandomMusic(int minInclusive, int maxExclusive) {
  int index = minInclusive;
  // Redrawing needs at least two candidates; with one, equal to the last pick, the loop would
  // never end. For 1 to 3 with a last pick of 1, it draws until it gets 2.
  if (maxExclusive - minInclusive >= 2) {
    do {
      index = Random::Int(minInclusive, maxExclusive);
    } while (index == *lastRandomIndex);
  }
  SetMusic(index);
  lastRandomIndex = index;
}

void Music::playWinMusic() {
  ApplyVolume();
  Source().clip = win;
  Restart(false);
}

void Music::playLoseMusic() {
  EMBER_LOG_DEBUG("Play Lose Music");
  ApplyVolume();
  Source().clip = lose;
  Restart(false);
}

void Music::ApplyVolume() { Source().volume = Settings::MusicEnabled() ? 1.0F : 0.0F; }

void Music::Restart(bool loop) {
  AudioSource& source = Source();
  source.Stop();
  source.loop = loop;
  source.Play();
}

}  // namespace ember
