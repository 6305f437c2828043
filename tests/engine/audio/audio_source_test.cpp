/*
 * Follows a playing source by stepping the game until it falls silent, which needs no sound
 * device. Expected times come from the clip's two seconds, the pitch and the position already
 * reached.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"

namespace ember {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  /// The clip is two seconds long.
  AudioSource& Playing() { return Make("AudioSource: {clip: weapons/laser, playOnEnable: true}").Get<AudioSource>(); }

  float SecondsLeft(const AudioSource& source) {
    int frames = 0;
    // Advances the game as it counts. The cap of 600 frames ends the wait for a source that never
    // stops.
    for (; source.IsPlaying() && frames < 10 * Time::kFramesPerSecond; ++frames) Step();
    return frames * Time::kFrameSeconds;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTimeWithoutADevice) {
  Time::scale = 0;
  auto& source = Playing();
  EXPECT_NEAR(SecondsLeft(source), 2, 0.03);
  source.pitch = 2;
  source.Play();
  EXPECT_NEAR(SecondsLeft(source), 1, 0.03);
  source.loop = true;
  source.Play();
  // Pitch is still 2, so a round takes 1 s. After 2.5 s the third round is half done, leaving 0.5
  // s once loop is off.
  RunFor(2.5f);
  source.loop = false;
  EXPECT_NEAR(SecondsLeft(source), 0.5, 0.05);
}

TEST_F(AudioSourceTest, PausesHoldThePosition) {
  auto& source = Playing();
  RunFor(0.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunFor(3);
  // Resumes at 0.5 s; a restart would leave 2 s instead of 1.5.
  source.Play();
  AudioSource::PauseAll(true);
  RunFor(3);
  // Under PauseAll a source still counts as playing, unlike after its own Pause.
  EXPECT_TRUE(source.IsPlaying());
  AudioSource::PauseAll(false);
  EXPECT_NEAR(SecondsLeft(source), 1.5, 0.05);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirObject) {
  auto& source = Playing();
  source.PlayOneShot(Sound::Named("ui/click"));
  EXPECT_NEAR(SecondsLeft(source), 2, 0.03);
  source.PlayOneShot(source.clip);
  source.object().SetActive(false);
  // Play has no effect while the object is inactive.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAContentError) {
  EXPECT_THAT([&] { Define("noisy", "AudioSource:\n  clip: ui/clack"); },
              testing::ThrowsMessage<ContentError>(testing::ContainsRegex("noisy.yaml:2.*ui/clack")));
}

}  // namespace
}  // namespace ember
