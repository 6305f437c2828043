#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/game_state.h"
#include "economy/rewards/spec_offer_event.h"
#include "engine/scene/component.h"

namespace ember {

class Button;
class EpicStarVfx_customScript;
class InGameUiInventory;
class MoveEnemy;
class RewardTile;
class Text;

/// What the victory and the defeat screen share: titles, stars, award tiles and the roads out of a battle.
/// Both work in a battle that was started without the menus.
class ResultScreen : public Component {
 public:
  static void Describe(Schema<ResultScreen>& schema);
  void OnDisable() override;
  void OnDestroy() override;

  /// The shop hides the screen while it is open over it.
  void setPanels(bool value);
  void loadActualScene();

  /// The screen is only the way back to the garage. A test flight sets it by itself.
  bool backGarage = false;
  bool FixCoinAward = false;
  bool NewAwardSystem = false;
  Ref<Object> loadingScreen, award_area, starArea, downDoc, defaultHeader, dailyChalengeHeader;
  std::vector<Ref<Object>> panels;
  Ref<Button> btn_Replay, btn_Back;
  Ref<Text> dailyChalengeHeader_print, text_StageNumber, text_StageDifficult, VS_print;
  /// Templates. A tile takes its icon from the kind of item, so one serves all but the coins.
  Ref<RewardTile> coin_Award, item_Award;
  Ref<EpicStarVfx_customScript> EpicVfxStar;
  Ref<Object> curEpicVfxStar;
  int starNumber = 0;

 protected:
  struct Loot {
    specOfferEvent kind;
    int amount;
  };

  static GameState State() { return TrackingSceneController::State(); }
  /// Not just by the state: a screen opened over the flight may have written its own.
  static bool InTestFlight() { return TrackingSceneController::TestFlight().has_value(); }
  static void SetState(GameState state) { TrackingSceneController::Set(state, TrackingSceneController::Previous()); }
  static bool IsQuickBattle();
  static bool IsSurvival();
  /// It runs in the adventure's state, but is no level: it must not earn the stars or the coins of the one last chosen.
  static bool IsHazardZone();
  static bool IsMatch();
  /// The boss of a boss game; null in any other.
  static const MoveEnemy* ChosenBoss();
  /// What the ship picked up besides coins, in the order in which it is shown.
  static std::vector<Loot> Pickups();

  void ShowTitles();
  void ShowHeader(bool shown);
  RewardTile& AddTile(specOfferEvent kind, int amount);
  /// Shows nothing for a value outside 0 to 3.
  void ShowStars(int stars, float delay);
  static void ReportLevel(std::string_view result, const std::string& wave);
  static void ReportBoss(std::string_view outcome);
  /// The modes that end with a tune.
  static bool HasResultMusic();

  static void ClearShots();
  void LoadScene(const std::string& name);
  void LoadMap(GameState state);
  /// Removes the menu controller and what it kept, and loads a new one.
  void LoadMain();
  void LeaveMatch();
  /// Back to the garage from which the flight was started.
  void LeaveTestFlight();
};

}  // namespace ember
