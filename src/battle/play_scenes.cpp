/*
 * Runs the pause button and two helpers that reset or change the ship in flight. The first
 * instance to wake claims the shared slot and owns the pause flag, which it clears on waking and
 * on its destruction. OnStart connects the button and finds the ship that the helpers work on, so
 * they must not be called before it.
 */
#include "battle/play_scenes.h"

#include "battle/manager/pickup_display_rule.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"

namespace ember {
namespace {

constexpr Vec3 kShipStart{0, -3, 0};
constexpr int kShipsInTurn = 3;

}  // namespace

REGISTER_COMPONENT(PlayScenes);

void PlayScenes::Describe(Schema<PlayScenes>& schema) {
  schema.Required("btn_Pause", &PlayScenes::btn_Pause)
      .Required("panel_Pause", &PlayScenes::panel_Pause)
      .Action("PauseGame", &PlayScenes::PauseGame)
      .Action("UpLevel", &PlayScenes::UpLevel)
      .Action("ChangeStype", &PlayScenes::ChangeStype);
}

void PlayScenes::OnCreate() {
  if (instance) return;
  instance.Claim(*this);
  CheckPaused = 0;
}

void PlayScenes::OnStart() {
  btn_Pause->onClick.Subscribe(
      *this, [this] { PauseGame(); }, "PauseGame");
  // The ship claims its slot only in its own OnStart, which may come later than this one, hence
  // the search.
  const Ref<Player> ship = Player::instance ? Player::instance.get() : FindOfType<Player>();
  if (ship) Player_Ingame = ship->object();
}

// A battle can end under its pause panel, as a lost test flight does by itself. Left set, the flag would keep the menu
// still after its next video.
void PlayScenes::OnDestroy() {
  // A duplicate that never claimed the slot must not lift the pause of the one that did.
  if (instance.get() == this) CheckPaused = 0;
}

void PlayScenes::PauseGame() {
  ShowPickupDisplay(false);
  CheckPaused = 1;
  Music::Stop();
  FXSound::StopOwnSource();
  FXSound::buttonClick01();
  Time::scale = 0;
  panel_Pause->SetActive(true);
}

void PlayScenes::UpLevel() {
  Player_Ingame->SetPosition(kShipStart);
  Player_Ingame->SetActive(true);
}

void PlayScenes::ChangeStype() {
  Player& ship = Player_Ingame->Get<Player>();
  const int last = ship.numberStypeLast;
  EMBER_LOG_DEBUG("*** numberStypLast: {}", last);
  // Ship 2 wraps to (2 + 1) % 3 = 0. Any variant outside 0 to 2 is left as it is.
  if (last >= 0 && last < kShipsInTurn) ship.ChangeStypeGun((last + 1) % kShipsInTurn);
}

}  // namespace ember
