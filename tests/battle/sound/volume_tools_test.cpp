/*
 * Opens the volume screen from its template and drives its own slider and buttons. What is checked
 * is the result outside the screen: the audio source that plays and the file that the export
 * leaves on disk.
 */
#include "battle/sound/volume_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using VolumeTools = EngineTest;

TEST_F(VolumeTools, StayShutWithoutCheats) {
  const Object& screen = Instantiate(Template("developer/soundFxEditor"));
  Step();
  EXPECT_FALSE(screen.IsActive());
}

TEST_F(VolumeTools, PlayARowAtItsSlidersVolumeAndExport) {
  Device::Current().settings.cheats = true;
  // The volume is stored before the screen exists, so the row starts from it. The later 0.75
  // differs, which shows that the slider reaches a source that is already playing.
  Prefs::SetFloat("ships/shot0", 0.25f);
  const Object& screen = Instantiate(Template("developer/soundFxEditor"));
  Step();
  auto& row = *screen.InChildren<soundFxInit>();
  const auto& source = row.Get<AudioSource>();
  row.playButton->Click();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.volume, 0.25f);
  row.volumeSlider->SetValue(0.75f);
  EXPECT_EQ(source.volume, 0.75f);

  screen.FindChild("export")->Get<Button>().Click();
  EXPECT_EQ(Files::Read(Device::Current().DataPath("sounfFxVolume.json")), R"({"volume":[],"name":[]})");
}

}  // namespace
}  // namespace ember
