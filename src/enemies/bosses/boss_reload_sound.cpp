/*
 * Keeps the boss's reload sound settings and plays one of two effects on request. OnStart takes
 * the id from BossID, and ReadGroup copies mute and selector from the FXSound group;
 * reloadSoundPlay reads them again first, so later changes to the group count.
 */
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/boss_id.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace ember {

/// Plays the boss's reload sound when its animation asks for it.
class BossAudioAnimationTrigger : public Component {
 public:
  static void Describe(Schema<BossAudioAnimationTrigger>& schema) {
    using Self = BossAudioAnimationTrigger;
    schema.Field("audioSource", &Self::audioSource)
        .Field("id", &Self::id)
        .Field("reloadSelector", &Self::reloadSelector)
        .Field("reloadSfxMute", &Self::reloadSfxMute)
        .Action("reloadSoundPlay", &Self::reloadSoundPlay);
  }

  void OnStart() override {
    if (!audioSource) audioSource = FindOfType<AudioSource>();
    const BossID* identity = FindOfType<BossID>();
    if (!identity) {
      EMBER_LOG_DEBUG("<color=magenta>NINCS ID</color>");
      // The id from the settings stays in force, and reloadSoundPlay still works with it.
      return;
    }
    id = identity->BossId;
    ReadGroup();
  }

  void reloadSoundPlay() {
    ReadGroup();
    EMBER_LOG_DEBUG("{} reloadSfxMute{}", id, reloadSfxMute ? "True" : "False");
    if (reloadSfxMute || !audioSource || !Find("FXSound")) return;
    FXSound::Play(reloadSelector == ReloadSelector::ReloadSFX1 ? &FXSound::BossReloadSFX1 : &FXSound::BossReloadSFX2);
  }

 private:
  void ReadGroup() {
    // Here the id is a position in the list, whereas BossID compares bossId; both reach the same
    // group when it stands at the index equal to its bossId. Out of range, the earlier values
    // stay.
    if (!FXSound::THIS || id < 0 || id >= std::ssize(FXSound::THIS->bossSFXGroup)) return;
    const BossSFXGroup& group = FXSound::THIS->bossSFXGroup[id];
    reloadSfxMute = group.reloadMute;
    reloadSelector = group.reloadSfxSelector;
  }

  Ref<AudioSource> audioSource;
  int id = 0;
  ReloadSelector reloadSelector = ReloadSelector::ReloadSFX1;
  bool reloadSfxMute = false;
};

REGISTER_COMPONENT(BossAudioAnimationTrigger);

}  // namespace ember
