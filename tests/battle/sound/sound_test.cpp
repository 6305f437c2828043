/*
 * Tests effects and music on two levels. The first tests look at players, sources and clips, while
 * the listening tests render the mixed output through a loopback speaker and measure its loudest
 * sample. The effects and music players are shared objects that survive scene changes, so each
 * test creates them before use, except where their absence is the point. The stored Music and
 * Sound switches decide what may be heard.
 */
#include <set>

#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "battle/sound/sound_settings.h"
#include "platform/audio/speaker.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class SoundTest : public EngineTest {
 protected:
  void CreatePlayers() {
    Instantiate(Template("FXSound"));
    Instantiate(Template("Music"));
    RunFor(1);
  }

  // Counts the sources below the effects player, which must exist already.
  static int BusySources() {
    const auto sources = FXSound::THIS->object().AllInChildren<AudioSource>();
    return std::ranges::count_if(sources, [](const auto& source) { return source->IsPlaying(); });
  }
};

TEST_F(SoundTest, WithoutPlayersNothingHappens) {
  FXSound::Play(&FXSound::BossDie);
  FXSound::stopAllsoundFX();
  Music::PlayRandom(2, 5);
  EXPECT_FALSE(Music::IsPlaying());
  FXSound::buttonClick01();
  EXPECT_EQ(Prefs::GetInt("Sound"), 1);
}

TEST_F(SoundTest, TheSwitchesAndTheMixerReadAStoredValueAlike) {
  CreatePlayers();
  // What a text or a fraction means is the store's to say; the switch and the mixer only have to agree on it.
  const struct {
    PrefValue stored;
    // Without a value, the case checks only that the switch and the mixer agree. The whole numbers
    // show that 1 alone means on; 2 and -1 are off.
    std::optional<bool> on;
  } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {std::string("on"), {}}, {0.5F, {}}};
  for (const auto& [stored, on] : cases) {
    SCOPED_TRACE(testing::PrintToString(stored));
    for (const char* key : {"Music", "Sound"}) {
      // Each value is written with the setter of its own type, so the readers meet the type that
      // the case names.
      if (const int* number = std::get_if<int>(&stored)) Prefs::SetInt(key, *number);
      if (const float* fraction = std::get_if<float>(&stored)) Prefs::SetFloat(key, *fraction);
      if (const std::string* text = std::get_if<std::string>(&stored)) Prefs::SetString(key, *text);
    }
    Music::THIS->ApplyVolume();
    EXPECT_EQ(Music::THIS->Source().volume, Settings::MusicEnabled() ? 1 : 0);
    EXPECT_EQ(FXSound::Volume(), Settings::SoundEnabled() ? 1 : 0);
    if (on) {
      EXPECT_EQ(Settings::MusicEnabled(), *on);
      EXPECT_EQ(Settings::SoundEnabled(), *on);
    }
  }
}

TEST_F(SoundTest, TheFirstPlayersOutliveScenesAndDuplicatesGo) {
  CreatePlayers();
  const Ref<FXSound> effects = FXSound::THIS;
  const Ref<Music> music = Music::THIS;
  Music::PlayTrack(Music::kMenuTrack);
  LoadScene("{}");
  // The second pair must remove itself, and the track started before the scene change must go on
  // playing.
  CreatePlayers();
  EXPECT_THAT(FindAllOfType<FXSound>(), testing::ElementsAre(effects));
  EXPECT_THAT(FindAllOfType<Music>(), testing::ElementsAre(music));
  EXPECT_TRUE(Music::IsPlaying());
}

TEST_F(SoundTest, AGroupDropsPlaysThatComeTooSoonAndRestartsSourcesOnlyIfSequential) {
  CreatePlayers();
  for (const auto mode : {SfxPlayer::PlayMode::Virtual, SfxPlayer::PlayMode::Sequential}) {
    SfxPlayer group;
    group.playMode = mode;
    group.clips = {Sound::Named("weapons/laser")};
    group.PlayOneShot();
    RunFor(0.05f);
    // This play comes 0.05 seconds after the first and is dropped, so one source stays busy.
    group.PlayOneShot();
    EXPECT_EQ(BusySources(), 1);
    for (int play = 0; play < 3; ++play) {
      RunFor(0.2f);
      group.PlayOneShot();
    }
    EXPECT_EQ(BusySources(), 3);
    RunFor(1.45f);
    // Plays were accepted at 0, 0.25 and 0.45 seconds and filled three sources when the one at
    // 0.65 came. Virtual mode drops that one, so at 2.1 seconds the first has run out and two are
    // left. Sequential mode restarts the first source instead, and all three still play.
    EXPECT_EQ(BusySources(), mode == SfxPlayer::PlayMode::Virtual ? 2 : 3);
    FXSound::stopAllsoundFX();
    EXPECT_EQ(BusySources(), 0);
  }
}

TEST_F(SoundTest, RandomMusicNeverRepeatsWhileItHasAChoice) {
  CreatePlayers();
  std::set<std::string> heard;
  for (int i = 0; i < 30; ++i) {
    const Sound previous = Music::THIS->Source().clip;
    // The upper bound is not included: 2 to 5 picks among tracks 2, 3 and 4, which are the three
    // battle tunes.
    Music::THIS->SetRandomMusic(2, 5);
    EXPECT_NE(Music::THIS->Source().clip, previous);
    heard.insert(Music::THIS->Source().clip.Name());
  }
  EXPECT_THAT(heard, testing::ElementsAre("music/battle1", "music/battle2", "music/battle3"));
  // A range of one track leaves no choice, so the same one may follow itself.
  Music::THIS->SetRandomMusic(3, 4);
  Music::THIS->SetRandomMusic(3, 4);
  EXPECT_EQ(Music::THIS->Source().clip.Name(), "music/battle2");
  // Choosing a track only sets the clip; nothing has started it.
  EXPECT_FALSE(Music::IsPlaying());
}

TEST_F(SoundTest, TheWinningTunePlaysOnceAfterALoopingTrack) {
  CreatePlayers();
  Music::PlayRandom(2, 5);
  Music::THIS->playWinMusic();
  EXPECT_TRUE(Music::IsPlaying());
  // The looping track before it must not leave the loop switched on, or the tune would still be
  // playing after its own length.
  RunFor(Music::THIS->win.Seconds() + 0.1f);
  EXPECT_FALSE(Music::IsPlaying());
}

/// Listens to the game through the loopback device.
class ListeningTest : public SoundTest {
 protected:
  static constexpr float kAudible = 0.05f;

  // Steps the game one frame at a time and renders the sound of that frame, so measuring also
  // moves the game forward by the given seconds.
  float Peak(float seconds) {
    float peak = 0;
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
      Step();
      for (float sample : speaker.Render(Time::kFrameSeconds)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }
  /// A voice that is stopped fades out over a few milliseconds.
  bool FallsSilent() {
    // The first tenth of a second is thrown away to let a fade pass, and only what follows has to
    // be silent.
    Peak(0.1f);
    return Peak(0.2f) < 1e-4f;
  }

  Speaker speaker{Speaker::Output::Loopback};
};

TEST_F(ListeningTest, EveryGroupIsAudibleAndSilentWithSoundOff) {
  CreatePlayers();
  for (const auto group :
       {&FXSound::ButtonClick,   &FXSound::DisActiveBtn,     &FXSound::selectShipFX,     &FXSound::ShipUpgrade,
        &FXSound::Unlocked,      &FXSound::buyShip,          &FXSound::unLockScreen,     &FXSound::SpinningSound,
        &FXSound::SpinningEnd,   &FXSound::showRandomGem,    &FXSound::starsFx,          &FXSound::nextwave,
        &FXSound::finalWave,     &FXSound::flyShip,          &FXSound::PlayerWin,        &FXSound::PlayerDie1,
        &FXSound::PlayerGetItem, &FXSound::StoneDestruction, &FXSound::enemyDeathPlayer, &FXSound::BossComing,
        &FXSound::BossDie,       &FXSound::BossReloadSFX1,   &FXSound::BossReloadSFX2}) {
    SCOPED_TRACE((*FXSound::THIS.*group).hierarchyName);
    Prefs::SetInt("Sound", 1);
    FXSound::Play(group);
    EXPECT_GT(Peak(0.5f), kAudible);
    FXSound::stopAllsoundFX();
    // Sound left over from the first play would spoil the measurement with the switch off, so the
    // test stops here if any remains.
    ASSERT_TRUE(FallsSilent());
    Prefs::SetInt("Sound", 0);
    FXSound::Play(group);
    EXPECT_LT(Peak(0.3f), 1e-4f);
    FXSound::stopAllsoundFX();
  }
}

TEST_F(ListeningTest, MusicFollowsItsSwitchAndTheGlobalPause) {
  CreatePlayers();
  auto& switches = Make("Settings: {}").Get<Settings>();
  switches.ButtonBackgroundMusicClicked();
  EXPECT_GT(Peak(0.2f), kAudible) << "the switch clicks even as it turns effects off";
  // This button turns off the Sound key, in spite of its name. The other one, used below, is what
  // silences the music.
  EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);

  Music::PlayTrack(Music::kMenuTrack);
  EXPECT_GT(Peak(0.2f), kAudible);
  switches.ButtonMusicClicked();
  EXPECT_TRUE(FallsSilent());
  switches.ButtonMusicClicked();
  EXPECT_GT(Peak(0.2f), kAudible);
  AudioSource::PauseAll(true);
  // The pause silences the music without touching its switch, and it can be heard again as soon as
  // the pause ends.
  EXPECT_TRUE(FallsSilent());
  AudioSource::PauseAll(false);
  EXPECT_GT(Peak(0.2f), kAudible);
}

TEST_F(ListeningTest, ALoopingEventLastsUntilItsObjectGoes) {
  const std::string hum = "{soundEvent: {isLoop: true, soundFx: [weapons/laser]}, AudioSource: {}}";
  Object& object = Make(hum);
  Peak(2.2f);
  // A single play of this clip would be over after 2.2 seconds, so sound heard now comes from the
  // loop.
  EXPECT_GT(Peak(0.2f), kAudible);
  Destroy(object);
  Prefs::SetInt("Sound", 0);
  Make(hum);
  // The silence covers both objects: the destroyed one must have stopped, and the new one must
  // stay mute with the switch off.
  EXPECT_TRUE(FallsSilent());
}

TEST_F(ListeningTest, MoreExplosionsThanThereAreVoicesDoNotClip) {
  auto& source = Make("AudioSource: {}").Get<AudioSource>();
  for (int i = 0; i < 100; ++i) source.PlayOneShot(Sound::Named("explosions/boss"));
  const float peak = Peak(1.5f);
  // The lower bound proves that the explosions are really heard; the upper one allows a small
  // rounding error above full scale.
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1.001f);
}

}  // namespace
}  // namespace ember
