/*
 * Runs the main menu's extras: the endless mode lock, the gold label, the spin wheel window and
 * the vibration switch. OnStart sets the lock from the completed levels and starts the music, and
 * OnFrame keeps the label and the vibration icons up to date. The vibration choice lives in the
 * static CheckVibrate, so a change made elsewhere shows on the next frame.
 */
#include "menu/deco_in_main.h"

#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr int kLevelsForEndless = 4;

}  // namespace

REGISTER_COMPONENT(DecoInMain);

void DecoInMain::Describe(Schema<DecoInMain>& schema) {
  schema.Field("EndlessBtn", &DecoInMain::EndlessBtn)
      .Field("UnlockGameObj", &DecoInMain::UnlockGameObj)
      .Field("SpinWheelObj", &DecoInMain::SpinWheelObj)
      .Field("GoldText", &DecoInMain::GoldText)
      .Field("VibrateOnObj", &DecoInMain::VibrateOnObj)
      .Field("VibrateOffObj", &DecoInMain::VibrateOffObj)
      .Field("enemy_deco", &DecoInMain::enemy_deco)
      .Action("OpenSpinWheel", &DecoInMain::OpenSpinWheel)
      .Action("CloseSpinWheel", &DecoInMain::CloseSpinWheel)
      .Action("ShowLB", &DecoInMain::ShowLB)
      .Action("QuitGame", &DecoInMain::QuitGame)
      .Action("VibrateOn", &DecoInMain::VibrateOn)
      .Action("VibrateOff", &DecoInMain::VibrateOff)
      .Action("corotineindex", &DecoInMain::corotineindex);
}

void DecoInMain::OnStart() {
  // A battle can leave the clock stopped, and the menu needs it running.
  Time::scale = 1;
  // Vibration comes back on at each start of the menu, even if the player had turned it off.
  CheckVibrate = 1;
  checklevelUnlock = adventure::Completed();
  // Three completed levels keep endless mode locked and four open it; the button and the lock
  // object take opposite values.
  const bool endlessOpen = checklevelUnlock >= kLevelsForEndless;
  if (EndlessBtn) EndlessBtn->interactable = endlessOpen;
  SetActive(UnlockGameObj, !endlessOpen);
  Music::PlayTrack(Music::kMenuTrack);
}

void DecoInMain::OnFrame() {
  if (GoldText) GoldText->text = "GOLD: " + Wallet::FormatAmount(Wallet::Coins());
  ShowVibration();
}

void DecoInMain::ShowSpinWheel(bool shown) {
  FXSound::buttonClick01();
  SetActive(SpinWheelObj, shown);
}

void DecoInMain::ShowLB() { FXSound::buttonClick01(); }

void DecoInMain::QuitGame() { Engine::RequestQuit(); }

void DecoInMain::SetVibration(bool on) {
  FXSound::buttonClick01();
  CheckVibrate = on ? 1 : 0;
  ShowVibration();
}

void DecoInMain::ShowVibration() {
  // One icon is on at a time, and a value other than 1 counts as off.
  SetActive(VibrateOnObj, *CheckVibrate == 1);
  SetActive(VibrateOffObj, *CheckVibrate != 1);
}

Routine DecoInMain::corotineindex(int index) {
  // A negative index turns into a huge unsigned number, so nothing is revealed.
  for (size_t i = index; i < enemy_deco.size(); ++i) {
    // The wait comes before the first one too: from index 2 of five, items 2, 3 and 4 appear after
    // about 0.05, 0.10 and 0.15 seconds.
    co_await Seconds(0.05F);
    SetActive(enemy_deco[i], true);
  }
}

}  // namespace ember
