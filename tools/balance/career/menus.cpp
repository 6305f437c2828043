/*
 * Drives the menus by taps, swipes and the back key, letting game time run after each so that the
 * screen can follow. Waiting is bounded by seconds or by a number of tries. Most steps end in Tap
 * or AwaitScene, which throw through GetLost when the screen does not get there.
 */
#include "balance/career/menus.h"

#include "engine/core.h"
#include "menu/setup.h"
#include "playtest/driver.h"

namespace ember {
namespace {

constexpr const char* kAdventureButton = "/home/content/start/adventure";
constexpr int kLevelsInSector = 8;
constexpr int kMostWindows = 12;
constexpr int kMostSwipes = 30;
constexpr float kPatienceSeconds = 15;
constexpr float kGlanceSeconds = 0.3F;
constexpr float kWindowSeconds = 1.5F;

}  // namespace

void Menus::Tap(std::string_view button) {
  if (!game.TapButton(button, kPatienceSeconds)) GetLost(button);
  game.Run(kGlanceSeconds);
}

// Looks at the present screen without waiting, unlike Tap, so it suits windows that may or may not
// appear.
bool Menus::TapIfOffered(std::string_view button) {
  if (!Driver::FindButton(button)) return false;
  Tap(button);
  return true;
}

void Menus::GoHome() {
  for (int window = 0; window < kMostWindows; ++window) {
    // Runs before looking, so that a window still opening or closing can settle.
    game.Run(kWindowSeconds);
    if (Driver::FindButton(kAdventureButton)) return;
    CloseWindow();
  }
  GetLost("home");
}

void Menus::CloseWindow() {
  if (TapIfOffered("CONFIRM")) return;
  game.Key("back");
}

void Menus::OpenLevel(int level) {
  Tap(kAdventureButton);
  AwaitScene(setup::kMapScene);
  // Sectors and the levels in them count from 1: level 17 gives (16 / 8) + 1 = 3 and (16 % 8) + 1
  // = 1, so sector3 and level1.
  const std::string button =
      fmt::format("sector{}/way/levels/level{}", (level - 1) / kLevelsInSector + 1, (level - 1) % kLevelsInSector + 1);
  // The map opens at the furthest level, so any other lies below.
  for (int swipe = 0; swipe < kMostSwipes && !Driver::FindButton(button); ++swipe) {
    game.Swipe({0.5F, 0.4F}, {0.5F, 0.6F}, 1);
    game.Run(kWindowSeconds);
  }
  // The swiping stops without an error when its tries run out; this tap then throws if the level
  // is still missing.
  Tap(button);
  for (int window = 0; window < kMostWindows && !Driver::FindButton("OnClick_StartBeforePlay"); ++window) {
    game.Run(kWindowSeconds);
    // Looks again because the panel may have opened during the wait, and the back key should not
    // reach it.
    if (!Driver::FindButton("OnClick_StartBeforePlay")) CloseWindow();
  }
}

void Menus::StartLevel(int level) {
  Tap("OnClick_StartBeforePlay");
  AwaitScene(fmt::format("Level{}", level));
}

void Menus::LeaveBattle() {
  const auto isDecided = [] { return Driver::Shows("VICTORY") || Driver::Shows("DEFEAT"); };
  for (float waited = 0; !isDecided(); waited += kGlanceSeconds) {
    if (waited > kPatienceSeconds) GetLost("a result screen");
    // A tap runs a glance of its own, so time passes on either branch and the wait stays bounded.
    if (!TapIfOffered("NO THANKS")) game.Run(kGlanceSeconds);
  }
  GoHome();
}

void Menus::AwaitScene(const std::string& scene) {
  if (!game.RunUntilScene(scene, kPatienceSeconds)) GetLost(scene);
  game.Run(kGlanceSeconds);
}

void Menus::GetLost(std::string_view goal) {
  std::string message = fmt::format("no way to {} in {}\ntexts:", goal, Scenes::Name());
  for (const std::string& text : VisibleTexts()) message += " [" + text + "]";
  message += "\nbuttons:";
  for (const ReachableControl& control : ReachableControls()) message += " " + control.path;
  throw std::runtime_error(message);
}

}  // namespace ember
