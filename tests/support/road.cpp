/*
 * Drives the game through its buttons and scenes, with each step waiting for the state that the
 * next one needs. EnterLevel chains ReachMap, OpenLevel and StartLevel, and both defeats end in
 * AwaitDefeat. The short runs after a wait give the screen game time before the next tap.
 */
#include "support/road.h"

#include <fmt/core.h>

#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"

namespace ember {
namespace {

constexpr int kLevelsInSector = 8;
constexpr float kLongestBattle = 240;
constexpr int kMostWindows = 6;

}  // namespace

// Level numbers count from 1 and start again in each sector: 8 gives sector1 and level8, 9 gives
// sector2 and level1.
std::string Road::LevelPath(int number) {
  return fmt::format("sector{}/way/levels/level{}", (number - 1) / kLevelsInSector + 1,
                     (number - 1) % kLevelsInSector + 1);
}

void Road::PressBack() {
  game->Key("back");
  game->Run(0.5F);
}

void Road::ReachHome() {
  if (!game->IsStarted()) game->Start();
  AwaitScene("Main");
  game->Run(1.5F);
  // The button is looked for before each press, so no back is sent once it is there.
  for (int i = 0; i < kMostWindows && !Driver::FindButton("ADVENTURE"); ++i) PressBack();
}

void Road::ReachMap() {
  ReachHome();
  Tap("ADVENTURE");
  AwaitMap();
}

void Road::AwaitMap() {
  for (int i = 0; i < kMostWindows && !game->RunUntilScene("Map_level", 2); ++i) PressBack();
  AwaitScene("Map_level");
  game->Run(0.5F);
}

void Road::OpenLevel(int number) {
  Tap(LevelPath(number));
  AwaitText(fmt::format("LEVEL {}", number));
}

void Road::StartLevel(int number) {
  Tap("OnClick_StartBeforePlay");
  AwaitScene(fmt::format("Level{}", number));
  game->Run(0.5F);
}

void Road::EnterLevel(int number) {
  ReachMap();
  OpenLevel(number);
  StartLevel(number);
}

void Road::FlyToVictory() {
  game->SetPilot(true, true);
  AwaitText("VICTORY", kLongestBattle);
  game->SetPilot(false);
  game->Run(1.5F);
}

void Road::WinAtOnce() {
  GameManagerBehavior::Instance->Victory();
  AwaitText("VICTORY");
  game->Run(1.5F);
}

void Road::DriftToDefeat() {
  // Up among the enemies, where something is bound to hit it.
  game->Swipe(Driver::ShipPosition().value(), {0.5F, 0.7F}, 1);
  AwaitDefeat(kLongestBattle);
}

void Road::LoseAtOnce() {
  // The condition itself deals the hit, so the ship is struck at every check until a hit answers
  // Defeated.
  game->RunUntil([] { return Player::instance->TakeHit() == ShipHit::Result::Defeated; }, 10);
  AwaitDefeat(5);
}

void Road::AwaitDefeat(float seconds) {
  game->RunUntil([] { return Driver::Shows("DEFEAT") || Driver::Shows("NO THANKS"); }, seconds);
  // The offer is declined only if the result is not up yet.
  if (!Driver::Shows("DEFEAT")) Tap("NO THANKS");
  AwaitText("DEFEAT");
  game->Run(0.5F);
}

}  // namespace ember
