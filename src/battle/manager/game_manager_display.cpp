/*
 * Keeps the battle's numbers and their texts in step and turns wave counts into banners or a
 * victory. SetWave is the centre: it receives the number of cleared waves and compares it with the
 * maximum, so SetMaxWave has to come first. Either banner is taken down by HideBanners, which then
 * notes when the wave began.
 */
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr float kBannerSeconds = 2;
constexpr float kHeaderHideSeconds = 0.1F;

bool IsSurvival() { return LevelManagerBase::Is(&LevelManagerBase::IsSurvival); }

}  // namespace

void GameManagerBehavior::ResetCounters() {
  const GameState state = TrackingSceneController::State();
  if (scenesValue == 0 || (state != GameState::EndlessScene && state != GameState::AdventureScene)) return;
  Level_Infor->text = state == GameState::EndlessScene ? "ENDLESS MODE" : fmt::format("LEVEL {}", scenesValue);
  time = 0;
  SetScore(0);
  SetPower(1);
  CoinsEarn = 0;
}

void GameManagerBehavior::TickClock() {
  onesecond -= Time::delta;
  if (onesecond < 0) {
    onesecond = 1;
    ++time;
  }
  // LevelFailedUIController raises this flag at a loss. It is used up here, so the coins are wiped
  // once for each loss and not on every call.
  if (checkLevelFailedUIController == 1) {
    CoinsEarn = 0;
    checkLevelFailedUIController = 0;
  }
  if (CoinText) CoinText->text = Wallet::FormatAmount(*CoinsEarn);
}

void GameManagerBehavior::SetScore(int value) {
  score = value;
  scoreIngame->text = Wallet::FormatAmount(value);
}

void GameManagerBehavior::SetPower(int value) {
  const Ref<Player> ship = Player::instance;
  // Without a ship, neither the stored power nor the text changes.
  if (!ship) return;
  power = value;
  // The ship reports on every frame, so the text is built in place.
  std::string& text = powerText->text.assign("Fire level ");
  // MAX depends on FireLevelMax, while the fraction shows FireLevelLimit: with a maximum of 10 and
  // a limit of 8, a power of 8 reads "8/8".
  if (ship->IsPowerActive || value == ship->FireLevelMax()) {
    text.append("MAX");
  } else {
    fmt::format_to(std::back_inserter(text), "{}/{}", value, ship->FireLevelLimit());
  }
}

void GameManagerBehavior::SetMaxWave(int value) {
  maxwave = value;
  waveMax->text = IsSurvival() ? "/ ∞ " : fmt::format("/{}", value);
}

void GameManagerBehavior::SetWave(int value) {
  EMBER_LOG_DEBUG("*** Wave aktiválás: {}", value);
  wave = value;
  if (wave == maxwave) return ClaimVictory();

  // The value counts cleared waves, so the wave now starting is one higher. With a maximum of 10,
  // a value of 4 announces "Wave 5", 9 the final wave, and 10 has already claimed the victory
  // above.
  if (wave + 1 == maxwave) {
    waveLabel->object().SetActive(false);
    waveMax->object().SetActive(false);
    finalwave->object().SetActive(true);
    FXSound::finalWaveScreen();
    Run(HideBanners());
    return;
  }
  FXSound::nextWaveScreen();
  ShowWaveBanner();
  Run(HideBanners());
  if (IsSurvival()) powerUpGeneralas();
}

void GameManagerBehavior::ShowWaveBanner() {
  // Switching the banner off and on again replays its entrance.
  const Ref<Object> banner = waveLabel->object().Parent();
  SetActive(banner, false);
  waveLabel->text = fmt::format("Wave {}", wave + 1);
  waveLabel->object().SetActive(true);
  const GameState state = TrackingSceneController::State();
  // The total is shown in adventure and hidden in the endless scene; in other states it stays as
  // it was.
  if (state == GameState::AdventureScene) waveMax->object().SetActive(true);
  if (state == GameState::EndlessScene) waveMax->object().SetActive(false);
  SetActive(banner, true);
}

Routine GameManagerBehavior::HideBanners() {
  co_await Seconds(kBannerSeconds);
  waveLabel->object().SetActive(false);
  finalwave->object().SetActive(false);
  waveMax->object().SetActive(false);
  EMBER_LOG_DEBUG("### wait 2 sec, start wave time");
  // Taken from the real clock after the banners are gone, so their two seconds do not count
  // towards the wave.
  waweStartTime = static_cast<float>(Time::realNow);
}

void GameManagerBehavior::hideUIElements() {
  // An empty list leaves the header alone too, because its hiding is scheduled below this test.
  if (hideUIObjects.empty()) return;
  CallLater("hideUpDocPanel", kHeaderHideSeconds);
  for (const Ref<Object>& element : hideUIObjects) SetActive(element, false);
}

void GameManagerBehavior::hideUpDocPanel() {
  if (const Object* header = Find("HeaderUI")) {
    // Touches the first two children at most, and copes with a header that has fewer.
    for (int i = 0; i < std::min(header->ChildCount(), 2); ++i) header->Child(i).SetActive(false);
  }
  SetActive(Find("DownLosePanelPos"), false);
  SetActive(Find("DownWinPanelPos"), false);
}

}  // namespace ember
