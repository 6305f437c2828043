/*
 * Presents a defeat: it offers a continue, sets the titles, reports, pays the awards and then
 * counts the numbers up. OnStart does this for the first defeat and binds the buttons. Each later
 * OnEnable presents again only if Continue has cleared `presented`, but restarts the count in
 * either case. As one battle can be lost more than once, the payments remember what they have
 * already paid, and the tiles and stars are rebuilt each time.
 */
#include "economy/results/level_failed_ui_controller.h"

#include <algorithm>
#include <utility>

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_difficulty_data.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "economy/modes/boss_selector.h"
#include "economy/rewards/spec_offer_setup.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr int kCountSteps = 50;

void ShowNumber(Text& text, int number) {
  text.text = Wallet::FormatAmount(number);
  text.object().SetActive(true);
}

// Shows one value a frame in steps of a fiftieth of the target, at least 1. From 0 to 1234 the
// step is 24; the loop shows 0, 24 and so on up to 1224, the last step is cut to 10, and 1234 is
// shown after it. A start at or above the target skips the loop and shows the target at once.
// `text` is taken by value because the routine outlives the call that started it.
Routine Count(Ref<Text> text, int from, int to) {
  const int step = std::max(1, to / kCountSteps);
  for (int shown = from; shown < to; shown += std::min(step, to - shown)) {
    ShowNumber(*text, shown);
    co_await NextFrame();
  }
  ShowNumber(*text, to);
}

itemCnt Collected() { return Player::instance ? Player::instance->itemCounter : itemCnt{}; }

std::string LostWave() {
  const Ref<LevelManagerMultiplayer> match = LevelManagerMultiplayer::Instance;
  if (!match) return LevelDifficultyData::LastActiveWave;
  // A negative index turns into a huge unsigned one, so the single comparison with the size
  // rejects both ends. Such an index, or a wave without an object, gives an empty name.
  const auto index = static_cast<size_t>(match->ActiveWaveIndex);
  return index < match->Waves.size() && match->Waves[index].waveObject ? match->Waves[index].waveObject->Name() : "";
}

}  // namespace

REGISTER_COMPONENT(LevelFailedUIController);

void LevelFailedUIController::Describe(Schema<LevelFailedUIController>& schema) {
  using Self = LevelFailedUIController;
  // Parts that are used without a check are Required. `giftWin` is a plain Field and is tested
  // before it is used.
  schema.Extends<ResultScreen>()
      .Required("btn_TakeHeath", &Self::btn_TakeHeath)
      .Field("bossMenuFace", &Self::bossMenuFace)
      .Field("continueFace", &Self::continueFace)
      .Field("videoContinue", &Self::videoContinue)
      .Required("text_Score", &Self::text_Score)
      .Required("text_Time", &Self::text_Time)
      .Required("text_Bonus", &Self::text_Bonus)
      .Required("text_Total", &Self::text_Total)
      .Required("text_HighScore", &Self::text_HighScore)
      .Field("awardCoinValue", &Self::awardCoinValue)
      .Field("giftWin", &Self::giftWin)
      .Action("OnClick_Replay", &Self::OnClick_Replay)
      .Action("OnClick_Back", &Self::OnClick_Back)
      .Action("OnClick_BossMenu", &Self::OnClick_BossMenu)
      .Action("OnClick_TakeHeath", &Self::OnClick_TakeHeath)
      .Action("CallBackAfterWatchBrackelAds", &Self::CallBackAfterWatchBrackelAds)
      .Action("StarNumberLoadBack", &Self::StarNumberLoadBack)
      .Action("waitReplay", &Self::waitReplay)
      .Action("WaitedBack", &Self::WaitedBack);
}

void LevelFailedUIController::OnCreate() {
  instance.Claim(*this);
  backGarage = backGarage || InTestFlight();
  // Leaves at once. OnEnable and OnStart test the same flag, so nothing is presented or paid on
  // the way to the garage.
  if (backGarage) OnClick_Back();
}

void LevelFailedUIController::OnEnable() {
  if (backGarage) return;
  if (State() == GameState::PvP) GameManagerBehavior::Instance->hideUIElements();
  ShowHeader(true);
  // Before the first start OnStart does the presenting; doing it here too would start a second
  // count.
  if (!started) return;
  if (!presented) Present();
  Run(CountUp());
}

void LevelFailedUIController::OnStart() {
  // Comes before the garage check, so that time also runs at normal speed on that road.
  Time::scale = 1;
  started = true;
  if (backGarage) return;
  // The buttons are bound here and not in Present, which runs again after a continue and would add
  // each handler a second time.
  btn_Replay->onClick.Subscribe(
      *this, [this] { OnClick_Replay(); }, "OnClick_Replay");
  btn_Back->onClick.Subscribe(
      *this, [this] { OnClick_Back(); }, "OnClick_Back");
  const bool bossGame = State() == GameState::BossGame;
  if (bossGame) {
    btn_TakeHeath->onClick.Subscribe(
        *this, [this] { OnClick_BossMenu(); }, "OnClick_BossMenu");
  } else {
    btn_TakeHeath->onClick.Subscribe(
        *this, [this] { OnClick_TakeHeath(); }, "OnClick_TakeHeath");
  }
  SetActive(bossMenuFace, bossGame);
  SetActive(continueFace, !bossGame);
  Present();
  Run(CountUp());
}

void LevelFailedUIController::Present() {
  presented = true;
  if (Player::instance) Player::instance->hideActualShip();
  OfferContinue();
  ShowTitles();
  ReportDefeat();

  // Walks a copy, because destroying a tile changes the list of children. The tiles of an earlier
  // defeat have to go before the awards add theirs.
  for (const Ref<Object> tile : std::vector(award_area->Children())) DestroyImmediate(tile);
  DestroyImmediate(curEpicVfxStar);
  FixCoinAward ? AwardFixedCoins() : EMBER_LOG_DEBUG("NINCS BEKÖTVE");
  NewAwardSystem ? AwardCollected() : EMBER_LOG_DEBUG("NINCS GEM");
  if (State() == GameState::AdventureScene && !IsHazardZone()) {
    // A defeat earns nothing, so these are the stars that the level already has.
    ShowStars(adventure::Stars(setup::adventure_lastIndex), 0);
  }
  if (const MoveEnemy* boss = ChosenBoss()) ShowBoss(*boss);
  // Comes after the awards, which may have paid coins.
  if (setup::instance) setup::instance->refreshCoin();

  if (HasResultMusic()) {
    EMBER_LOG_DEBUG("Lose snd");
    Music::THIS->playLoseMusic();
  }
  FXSound::stopAllsoundFX();
}

// At most one continue is offered, and only while none has been used. With an extra life it is the
// button, in any mode; without one it is the video, in the adventure's state and when a video can
// be offered. A boss game keeps the button in every case, since there it leads to the boss menu.
void LevelFailedUIController::OfferContinue() {
  const bool first = countTakeHeath == 0;
  const bool extraLife = *LevelManager::CheckBuyHeath == 1;
  btn_TakeHeath->object().SetActive((first && extraLife) || State() == GameState::BossGame);
  SetActive(videoContinue, first && !extraLife && State() == GameState::AdventureScene && AdManager::CanOfferVideo());
}

void LevelFailedUIController::ReportDefeat() {
  if (State() == GameState::EndlessScene) {
    // Sent in addition to what ReportLevel logs below, which goes by its own conditions.
    Analytics::Log(
        "Level_finished_Survival",
        {{"Defeat_wave", LostWave()}, {"Wave_count", std::to_string(LevelManagerBase::BaseInstance->WaveCount())}});
  }
  ReportLevel("fail", LostWave());
}

void LevelFailedUIController::ShowBoss(const MoveEnemy& boss) {
  SetActive(Find("Enemy_House"), false);
  if (VS_print) VS_print->text = boss.object().Name();
  ReportBoss("defeat");
  if (const Ref<Text> name = GameManagerBehavior::Instance->failedBossName) name->text = boss.enemyName;
  ShowStars(bossSelector::instance->actualBossStars, 0);
}

// Pays the fixed coins once per screen, but shows their tile again at a later defeat. In the
// endless state they are only for a run that ends with no coins and no diamonds. If such a run is
// continued and then lost with 30 coins, `fixedCoinsPaid` lets it past the first return: the tile
// appears again, nothing more is paid here, and AwardCollected handles the 30.
void LevelFailedUIController::AwardFixedCoins() {
  EMBER_LOG_DEBUG("*** Survival FIX coin Award");
  const itemCnt collected = Collected();
  const bool emptyHanded = collected.coin == 0 && collected.diamond == 0;
  const bool endless = State() == GameState::EndlessScene;
  if (!fixedCoinsPaid && endless && !emptyHanded) return;
  if (!endless) EMBER_LOG_DEBUG("*** preAwardCoin value: {}  {}", awardCoinValue, Wallet::Coins());
  if (!std::exchange(fixedCoinsPaid, true)) specOfferSetup::setCoins(awardCoinValue);
  AddTile(specOfferEvent::coins, awardCoinValue);
  if (!endless) return EMBER_LOG_DEBUG("*** FIX coin Award");
  EMBER_LOG_DEBUG("*** AwardCoin value: {}  {}", awardCoinValue, Wallet::Coins());
}

void LevelFailedUIController::AwardCollected() {
  if (State() != GameState::EndlessScene) return;
  EMBER_LOG_DEBUG("*** Level Faliure survival mode");
  if (const int coins = Collected().coin; coins > 0) {
    // Pays only what was added since the last defeat. With 30 coins at the first and 50 at the
    // second, it pays 30 and then 20, while the tile shows the full 50.
    specOfferSetup::setCoins(coins - std::exchange(collectedCoinsPaid, coins));
    AddTile(specOfferEvent::coins, coins);
  }
  // Everything but coins was paid when it was picked up.
  for (const auto& [kind, amount] : Pickups()) AddTile(kind, amount);
}

Routine LevelFailedUIController::CountUp() {
  const int coins = Collected().coin;
  const int diamonds = Collected().diamond;
  // Each line is hidden until ShowNumber turns it on, so the time appears only when the score has
  // finished counting.
  for (const Ref<Text>& line : {text_Time, text_Bonus, text_Total, text_HighScore}) line->object().SetActive(false);
  if (IsSurvival() || IsMatch()) ShowNumber(*text_HighScore, LevelManagerBase::BaseInstance->WaveCount());
  if (IsSurvival()) {
    // Survival shows the collected coins and diamonds in the score and time lines, without
    // counting.
    ShowNumber(*text_Score, coins);
    ShowNumber(*text_Time, diamonds);
    co_return;
  }
  const int score = GameManagerBehavior::Instance->Score();
  const int seconds = GameManagerBehavior::Instance->time;
  // The count starts from the collected coins, and the next one from the diamonds. If those
  // already reach the target, it is shown straight away.
  co_await Count(text_Score, coins, score);
  co_await Count(text_Time, diamonds, seconds);
  ShowNumber(*text_Bonus, 0);
  co_await Count(text_Total, 0, score);
  if (score != 0) ShowBestScore(score);
}

void LevelFailedUIController::ShowBestScore(int score) {
  if (State() == GameState::AdventureScene) {
    const std::string key = fmt::format("HighScore_{}", GameManagerBehavior::Instance->scenesValue);
    // A level without a stored record leaves the line hidden.
    if (Prefs::HasKey(key)) ShowNumber(*text_HighScore, Prefs::GetInt(key));
  } else if (State() == GameState::EndlessScene) {
    ShowNumber(*text_HighScore, Prefs::GetInt("HighScoreEndless", score));
    Prefs::SetInt("BestScoreAll", score);
  }
}

}  // namespace ember
