/*
 * Supplies the pieces from which the victory and defeat screens are put together: header, titles,
 * award tiles, stars and reports. The methods read the current state, level and boss at each call
 * and keep little of their own, so the screens choose the order in which they run. The queries
 * near the top settle which mode is being played and what was picked up, and the methods below
 * them build on the answers. Several of them test for the menu controller, the boss selector or
 * the inventory, which a battle may lack.
 */
#include "economy/results/result_screen.h"

#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "economy/modes/boss_selector.h"
#include "economy/modes/quick_battle_controller.h"
#include "economy/results/epic_star_vfx.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/reward_tile.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(ResultScreen);

void ResultScreen::Describe(Schema<ResultScreen>& schema) {
  using Self = ResultScreen;
  schema.Field("backGarage", &Self::backGarage)
      .Field("FixCoinAward", &Self::FixCoinAward)
      .Field("NewAwardSystem", &Self::NewAwardSystem)
      .Required("loadingScreen", &Self::loadingScreen)
      .Required("award_area", &Self::award_area)
      .Required("starArea", &Self::starArea)
      .Field("downDoc", &Self::downDoc)
      .Required("defaultHeader", &Self::defaultHeader)
      .Required("dailyChalengeHeader", &Self::dailyChalengeHeader)
      .Required("dailyChalengeHeader_print", &Self::dailyChalengeHeader_print)
      .Field("panels", &Self::panels)
      .Required("btn_Replay", &Self::btn_Replay)
      .Required("btn_Back", &Self::btn_Back)
      .Required("text_StageNumber", &Self::text_StageNumber)
      .Required("text_StageDifficult", &Self::text_StageDifficult)
      .Field("VS_print", &Self::VS_print)
      .Required("coin_Award", &Self::coin_Award)
      .Required("item_Award", &Self::item_Award)
      .Required("EpicVfxStar", &Self::EpicVfxStar)
      .Action("setPanels", &Self::setPanels)
      .Action("loadActualScene", &Self::loadActualScene);
}

// Also runs when the shop switches the screen off, so it undoes what ShowHeader sets up; both
// screens call that again in OnEnable.
void ResultScreen::OnDisable() {
  if (setup::instance) setup::instance->hideHeader();
  FXSound::StopOwnSource();
  SetActive(downDoc, false);
}

// The music stops here and not in OnDisable, so the tune is not cut off when the screen is only
// switched off for a while.
void ResultScreen::OnDestroy() { Music::Stop(); }

void ResultScreen::setPanels(bool value) {
  for (const Ref<Object>& panel : panels) SetActive(panel, value);
}

// The endless state covers both quick battles and survival, so the state alone cannot tell them
// apart.
bool ResultScreen::IsQuickBattle() { return LevelManagerBase::Is(&LevelManagerBase::IsQuickBattle); }

bool ResultScreen::IsSurvival() { return LevelManagerBase::Is(&LevelManagerBase::IsSurvival); }

bool ResultScreen::IsMatch() { return LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer); }

bool ResultScreen::HasResultMusic() {
  using enum GameState;
  const GameState state = State();
  // A true result also promises that `Music::THIS` is set; callers use it without another check.
  return Music::THIS && (state == AdventureScene || state == BossGame || state == EndlessScene || state == PvP);
}

// A boss that is not null implies that `bossSelector::instance` and its `actualBoss` are set.
// ShowTitles and the callers of ReportBoss rely on this.
const MoveEnemy* ResultScreen::ChosenBoss() {
  if (State() != GameState::BossGame || !bossSelector::instance || !bossSelector::instance->actualBoss) return nullptr;
  return bossSelector::instance->actualBoss->InChildren<MoveEnemy>(true);
}

std::vector<ResultScreen::Loot> ResultScreen::Pickups() {
  const InGameUiInventory* inventory = FindOfType<InGameUiInventory>(true);
  if (!inventory) return {};
  // In the endless state only the ship counts diamonds.
  const bool countedByShip = State() == GameState::EndlessScene && Player::instance;
  std::vector<Loot> loot{{specOfferEvent::diamonds,
                          countedByShip ? Player::instance->itemCounter.diamond : inventory->pickupDiamondNumber}};
  for (int colour = 0; colour < InGameUiInventory::kGemColours; ++colour) {
    // One index serves both the kind and the count, so the two must list the colours in the same
    // order.
    loot.push_back({GemKind(colour), inventory->pickupGemNumber[colour]});
  }
  loot.push_back({specOfferEvent::droneCard, inventory->pickupDroneCardNumber});
  loot.push_back({specOfferEvent::shieldCard, inventory->pickupShieldCardNumber});
  // Kinds that were not picked up are dropped, so they get no empty tile. The order of the rest
  // stays.
  std::erase_if(loot, [](const Loot& item) { return item.amount <= 0; });
  return loot;
}

// Recognised by the scene's name alone: under another name it would be treated as an ordinary
// adventure level.
bool ResultScreen::IsHazardZone() { return Scenes::Name() == "ExtraNehezites"; }

void ResultScreen::ShowTitles() {
  const GameState state = State();
  // Must come before the adventure branch, which would otherwise match and name the level last
  // chosen.
  if (IsHazardZone()) {
    text_StageNumber->text = "Hazard Zone";
    text_StageDifficult->text.clear();
  } else if (state == GameState::AdventureScene) {
    // The stored index counts from 0, so index 4 reads "Level 5".
    text_StageNumber->text = fmt::format("Level {}", *setup::adventure_lastIndex + 1);
    text_StageDifficult->text = adventure::TierName(adventure::Stars(setup::adventure_lastIndex));
  } else if (state == GameState::EndlessScene) {
    // A quick battle sets no stage title, because its own header replaces the default one below.
    if (IsSurvival()) text_StageNumber->text = "Survival";
    text_StageDifficult->text = std::to_string(GameManagerBehavior::Instance->Wave());
  } else if (state == GameState::PvP) {
    text_StageNumber->text = "1 vs 1";
  } else if (ChosenBoss()) {
    text_StageDifficult->text = fmt::format("{} mode", NameOf(bossSelector::instance->actualBossMode));
  }

  const bool challenge = state == GameState::EndlessScene && IsQuickBattle();
  defaultHeader->SetActive(!challenge);
  dailyChalengeHeader->SetActive(challenge);
  dailyChalengeHeader_print->text = quickBattleController::actualHeader;
  text_StageDifficult->object().SetActive(!challenge && state != GameState::PvP);
}

void ResultScreen::ShowHeader(bool shown) {
  SetActive(downDoc, true);
  // Without the menu controller there is no header to set, but `downDoc` is shown all the same.
  if (!setup::instance) return;
  setup::instance->hideHeader();
  if (shown) setup::instance->showHeader();
  // The screen has its own back button, which takes the right road out of the battle.
  SetActive(setup::instance->headerBackButton, false);
}

RewardTile& ResultScreen::AddTile(specOfferEvent kind, int amount) {
  const RewardTile& model = kind == specOfferEvent::coins ? *coin_Award : *item_Award;
  // The tile becomes a child of `award_area`, which is how the defeat screen finds it again to
  // remove it.
  RewardTile& tile = Instantiate(model, {.parent = award_area.get()});
  tile.Show(kind, amount);
  return tile;
}

void ResultScreen::ShowStars(int stars, float delay) {
  // Kept even when the value is no star count and no effect is made.
  starNumber = stars;
  if (!adventure::IsStarValue(stars)) return;
  EMBER_LOG_DEBUG("{} STAR", stars);
  auto& effect = Instantiate(*EpicVfxStar, {.parent = starArea.get()});
  effect.levelStarNumber = stars;
  // With no stars earned the template's own delay stays.
  if (stars > 0) effect.yellowStarStartDelay = delay;
  // Set last, when the number of stars and the delay are in place.
  effect.start = true;
  curEpicVfxStar = effect.object();
}

void ResultScreen::ReportLevel(std::string_view result, const std::string& wave) {
  const EventParams params{{"Result", std::string(result)}, {"Defeat_wave", wave}};
  // Only a level that has no star yet is logged, so a win must be reported before its new star is
  // stored.
  if (LevelManager::instance && adventure::Stars(setup::adventure_lastIndex) == 0) {
    Analytics::Log("Level_finished_" + Scenes::Name(), params);
  }
  if (IsMatch()) Analytics::Log("Level_finished_1vs1", params);
}

// Call it only when ChosenBoss has found a boss, as the selector is used unchecked. Boss 3 is
// logged as "boss_finished_boss03", with the mode and the outcome joined by an underscore.
void ResultScreen::ReportBoss(std::string_view outcome) {
  const bossSelector& selector = *bossSelector::instance;
  Analytics::Log(fmt::format("boss_finished_boss{:02}", selector.selectedBoss), "result",
                 fmt::format("{}_{}", NameOf(selector.actualBossMode), outcome));
}

}  // namespace ember
