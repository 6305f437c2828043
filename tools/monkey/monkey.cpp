/*
 * Plays one save through many launches and throws at the first thing found wrong. `Play`
 * alternates a move with `Check` until enough game time has passed, then goes home and quits. The
 * choices are drawn from `dice_`, so one draw more or less anywhere changes all that follow for
 * the same seed. Each launch has a `Driver` of its own, while `launch_` carries the folder, the
 * settings and the clock from one to the next.
 */
#include "monkey/monkey.h"

#include <stdexcept>

#include "engine/core.h"
#include "engine/engine.h"
#include "engine/scene/faults.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"
#include "monkey/saves.h"
#include "platform/files.h"

namespace ember {
namespace {

/// Longer than any loading screen, advertisement or spin of a wheel.
constexpr double kLongestWithoutControls = 45;
// In this scene `Check` does not ask for something to tap.
constexpr std::string_view kKeyboardOnlyScene = "PictureTool";
// 960 stands here twice, so it is picked half of the time.
constexpr int kScreenHeights[] = {960, 960, 1170, 1260};
constexpr int kDaysInWeek = 7;

void RequireNoFault() {
  if (!Faults::All().empty()) throw std::runtime_error("fault: " + Faults::All().front());
}

void RequireNoDebt() {
  for (const auto& [key, value] : Prefs::All()) {
    const bool counted = key == Wallet::kCoinsKey || key == Wallet::kDiamondsKey || key == Wallet::kDroneCardsKey ||
                         key == Wallet::kShieldCardKey || key.starts_with("gem") || key.starts_with("Inventory_");
    if (counted && Prefs::GetInt(key) < 0) throw std::runtime_error(fmt::format("{} is {}", key, Prefs::GetInt(key)));
  }
}

}  // namespace

// The two lowest bits of the seed choose the kind of save, so four seeds in a row cover every
// combination: 1 is advanced, 2 has cheats, 3 has both, 4 has neither.
Monkey::Monkey(Options options, Coverage& coverage)
    : options_(std::move(options)), coverage_(coverage), dice_(options_.seed) {
  const bool advanced = options_.seed % 2 == 1;
  const bool cheats = options_.seed / 2 % 2 == 1;
  launch_.dataFolder = options_.folder + "/data";
  launch_.settingsFile = options_.folder + "/settings.yaml";
  launch_.height = dice_.Pick(kScreenHeights);
  launch_.now = launch_.now.AddDays(dice_.Below(kDaysInWeek));
  Files::Replace(launch_.settingsFile, fmt::format("cheats: {}\n", cheats));
  if (!advanced) return;
  // The save needs a game whose preferences it can be written into. This one is never started, and
  // is gone before `Launch` makes the next with the same options.
  const Driver unstarted(launch_);
  // One time in four every level is cleared; otherwise the number is from 1 to `kLevelCount`, as
  // `Below` takes away at most one less than that.
  WriteAdvancedSave(adventure::kLevelCount - (dice_.OneIn(4) ? 0 : dice_.Below(adventure::kLevelCount)));
}

void Monkey::Play(double seconds) {
  Launch();
  while (SecondsPlayed() < seconds) {
    MakeMove();
    Check();
    if (Engine::IsQuitRequested()) Restart();
  }
  // The session must also end with a way home from wherever the last move led; `GoHome` throws if
  // there is none.
  GoHome();
  Quit();
}

void Monkey::Launch() {
  launch_.seed = dice_.Below(INT32_MAX);
  game_ = std::make_unique<Driver>(launch_);
  // Has to come between the making of the `Driver` and its start, so that the first reads of the
  // game are spoilt too.
  if (options_.damage) SpoilPreferences();
  game_->Start();
  barrenSince_.reset();
  ++coverage_.totals["launches"];
}

void Monkey::Quit() {
  launch_.now = DateTime::Now();
  // The time must be added up before the game goes: without one, `SecondsPlayed` counts only the
  // earlier launches. Faults are looked for last, to catch those that arise while the game is torn
  // down.
  earlierLaunchesSeconds_ = SecondsPlayed();
  coverage_.totals["seconds of play"] += static_cast<int>(Time::realNow);
  game_.reset();
  RequireNoFault();
}

void Monkey::SpoilPreferences() {
  constexpr int kRarities[] = {4, 15, 50, 200};
  // The rarity is drawn once per launch, so one launch may have a quarter of its keys spoilt and
  // another one in 200.
  SpoilKeysAsTheyAreRead([this, rarity = dice_.Pick(kRarities)](std::string_view key) -> std::optional<PrefValue> {
    if (!dice_.OneIn(rarity)) return std::nullopt;
    const PrefValue& value = dice_.Pick(HostileValues());
    Trace(std::visit([key](const auto& held) { return fmt::format("  spoilt {}: {}", key, held); }, value));
    return value;
  });
}

void Monkey::Check() {
  if (onProgress) onProgress();
  coverage_.Look();
  RequireNoFault();
  // A spoilt preference may well be negative, so a debt means something only in an undamaged save.
  if (!options_.damage) RequireNoDebt();
  // A ship to steer counts as something to do, even with no control on show. The limit runs from
  // the first barren check: barren since second 100, it throws at the first check after 145.
  // Anything to do in between starts it anew.
  if (Scenes::Name() == kKeyboardOnlyScene || Driver::ShipPosition() || !ReachableControls().empty()) {
    barrenSince_.reset();
  } else if (!barrenSince_) {
    barrenSince_ = Time::realNow;
  } else if (Time::realNow - *barrenSince_ > kLongestWithoutControls) {
    throw std::runtime_error("no way out: there is nothing to tap");
  }
}

double Monkey::SecondsPlayed() const { return earlierLaunchesSeconds_ + (game_ ? Time::realNow : 0); }

void Monkey::Trace(std::string_view what) const {
  if (!options_.trace) return;
  fmt::print(stderr, "{:8.2f} {} {}/{}: {}\n", SecondsPlayed(), Scenes::Name(),
             NameOf(TrackingSceneController::State()), NameOf(TrackingSceneController::Previous()), what);
}

std::string Monkey::Situation() const {
  std::string situation = fmt::format("after {:.1f} s", SecondsPlayed());
  // `Quit` drops the game before its last check for faults, and then there is no scene left to
  // describe.
  if (!game_) return situation + ", while quitting";
  situation += fmt::format(" in {} ({}), with:", Scenes::Name(), NameOf(TrackingSceneController::State()));
  for (const ReachableControl& control : ReachableControls()) situation += " " + control.path;
  return situation;
}

}  // namespace ember
