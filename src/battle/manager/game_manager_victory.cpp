/*
 * Carries a won battle from the claim to the victory panel. ClaimVictory records the win and
 * schedules Victory, which freezes the battle and hands over to VictoryRoutine for the timed part.
 * That routine shows the panel and, for the adventure and a ship's test flight, also starts the
 * ship's flight off the screen. The outcome field and the flags victoryBegun and shipFlyOut keep a
 * step from running twice.
 */
#include <cctype>

#include "arsenal/skins/skin.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/manager/pickup_display_rule.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "economy/results/victory.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

namespace ember {
namespace {

constexpr float kVictorySeconds = 2;
constexpr float kSettleSeconds = 0.1F;
constexpr float kFlyOutDelay = 0.5F;
constexpr float kScreenDelay = 2;
constexpr float kBodySeconds = 0.01F;

std::string InCapitals(std::string_view name) {
  std::string capitals(name);
  for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
  return capitals;
}

}  // namespace

// Only an open battle can be won, so a claim after a decided outcome changes nothing. In a
// one-to-one match playerWin is set but the outcome stays Open, which leaves the decision to the
// referee.
void GameManagerBehavior::ClaimVictory() {
  if (outcome != Outcome::Open) return;
  if (TrackingSceneController::State() == GameState::AdventureScene && Player::instance) {
    Player::instance->PlayerRetardOff();
  }
  playerWin = true;
  EMBER_LOG_DEBUG("*** Player Win!");
  // In one-to-one play finishing wins nothing until the referee says so.
  if (pvpManager) return;
  outcome = Outcome::Won;
  CallLater("Victory", kVictorySeconds);
}

void GameManagerBehavior::Victory() {
  // Both Open and Won are let through, because Victory may be called directly as well as by the
  // delayed call from ClaimVictory. victoryBegun stops the second of two such calls.
  if (victoryBegun || (outcome != Outcome::Open && outcome != Outcome::Won)) return;
  outcome = Outcome::Won;
  victoryBegun = true;

  HidePickupDisplayIfFilled();
  stopEnemy();
  DisarmShip();
  EMBER_LOG_DEBUG("*** Stop Enemy!!");
  hideBullets();
  if (Skin* skin = FindOfType<Skin>()) skin->RemoveWeapons();
  SetActive(Find("Glow"), false);
  SetActive(PauseBtn, false);
  EMBER_LOG_DEBUG("*** old Stop Music");
  gameOver = true;
  EMBER_LOG_DEBUG("*** Waiting Victory");
  Run(VictoryRoutine());
}

void GameManagerBehavior::DisarmShip() {
  if (!player) return;
  // With this tag the ship no longer passes a test for "Player", such as the one in
  // MoveItem::OnContactEnter.
  player->SetTag("Finish");
  // The collider goes at once, so nothing can hit the winner any more; the body follows a moment
  // later.
  DestroyImmediate(Ref<Component>(player->TryGet<CircleCollider>()));
  Destroy(Ref<Component>(player->TryGet<Body>()), kBodySeconds);
}

Routine GameManagerBehavior::VictoryRoutine() {
  pauseBtnAvailable = false;
  // A test flight takes precedence over the scene's own state. The value is read before the first
  // wait, so a later change of state cannot alter the course of this routine.
  const GameState state = TrackingSceneController::TestFlight().value_or(TrackingSceneController::State());
  co_await Seconds(kSettleSeconds);

  // In the adventure the flight starts 0.6 seconds after the routine begins and the panel appears
  // after 2.1. On a ship's test flight the panel is already there after 0.1 seconds, before the
  // ship moves.
  if (state == GameState::AdventureScene || state == GameState::tryShip) CallLater("StartShipFlyOut", kFlyOutDelay);
  if (state == GameState::AdventureScene) co_await Seconds(kScreenDelay);
  if (IsTestFlight(state)) EMBER_LOG_DEBUG("<color=yellow> WIN : GAMESTATE {}</color>", InCapitals(NameOf(state)));
  SetActive(panel_Victory, true);
  SetActive(panel_LevelFailedUIController, false);
  if (IsTestFlight(state) && Victory::instance) Victory::instance->Wait_OnClick_Back();
}

void GameManagerBehavior::StartShipFlyOut() {
  if (!shipFlyOut) Run(FlyOut());
}

// The ship first dips back, waits, and then shoots forward. shipFlyOut stays true throughout, so
// StartShipFlyOut ignores further calls until the flight is over.
Routine GameManagerBehavior::FlyOut() {
  shipFlyOut = true;
  EMBER_LOG_DEBUG("startFly");
  if (FXSound::THIS) {
    FXSound::flyShipfx();
  } else if (Music::THIS) {
    Music::PlayTrack(Music::kMenuTrack);
    EMBER_LOG_DEBUG("*** Play Menu Music!");
  }
  co_await MoveShip(-backFlySpeed, backTime);
  co_await Seconds(DelayStartFrontFly);
  co_await MoveShip(frontFlySpeed, DelayStopFly);
  shipFlyOut = false;
}

Routine GameManagerBehavior::MoveShip(float speed, float seconds) {
  const double end = Time::now + seconds;
  // The ship is checked again on every frame, since it may be destroyed between two of them; the
  // loop then simply ends. The step is scaled by the frame time: at speed 5 and 0.02 seconds a
  // frame moves it by 0.1.
  while (player && !Time::HasReached(Time::now, end)) {
    const Vec3 at = player->Position();
    player->SetPosition(Vec3{at.x, at.y + speed * Time::delta, 0});
    co_await NextFrame();
  }
}

}  // namespace ember
