/*
 * Turns the action that a sector triggers into a payment, a winner picture and a count. Two tables
 * drive it: `Describe` registers one action for each row, and the row's index travels as a
 * template argument to `PayResult` or `PaySkillResult`. Both pay through `Pay` before they touch
 * the screen, so the prize does not depend on what is shown. Skill results also raise a skill and
 * set `spinEnd`, which holds the highlight until the next spin.
 */
#include "economy/wheels/spin_wheel_controller.h"

#include <utility>

#include "ads/analytics.h"
#include "economy/wheels/game_skills_controller.h"
#include "economy/wheels/prize_wheel.h"
#include "economy/wheels/win_wheel_control.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

// A null `counter` means that the row itself adds nothing to the preferences, and a null `label`
// that nothing is logged for it.
struct WheelResult {
  const char* action;
  const char* counter;
  int amount;
  /// For analytics.
  const char* label;
};

/// In the order of the winner pictures. The last result shares the lottery display with `SpinResultNone`.
constexpr WheelResult kWheelResults[SpinWheelController::kResults] = {
    {"SpinResultShip1", "Inventory_startShip1", 1, "ship02"},
    {"SpinResultShip2", "Inventory_startShip2", 1, "ship03"},
    {"SpinResultShip3", "Inventory_startShip3", 1, "ship04"},
    {"SpinResultShip4", "Inventory_startShip4", 1, "ship05"},
    {"SpinResultShip5", "Inventory_startShip5", 1, "ship06"},
    {"SpinResultShip6", "Inventory_startShip6", 1, "ship07"},
    {"SpinResultShip7", "Inventory_startShip7", 1, "ship08"},
    {"SpinResultShip8", "Inventory_startShip8", 1, "ship09"},
    {"SpinResultShip9", "Inventory_startShip9", 1, "ship10"},
    {"SpinResultLife", "Inventory_extraLife", 1, "b_life"},
    {"SpinResultBomb", "Inventory_Bomb", 1, "b_bomb"},
    {"SpinResultCoins5000", "Coins", 5000, "coin5000"},
    {"SpinResultRetarder", "Inventory_Retarder", 1, "b_retarder"},
    {"SpinResultCoins1000", "Coins", 1000, "coin1000"},
    {"SpinResultDiamonds1", "diamond", 1, "diamond1"},
    {"SpinResultCoins10000", "Coins", 10000, "coin10000"},
    {"SpinResultShield", "Inventory_Shield", 1, "b_shield"},
    {"SpinResultNone", nullptr, 0, "none"},
    {"SpinResultBullet", "Inventory_Bullet", 1, "b_powerup"},
    {"SpinResultDiamonds2", "diamond", 2, "diamond2"},
    {"SpinResultSuperPower", "Inventory_superPower", 1, "b_super"},
    {"SpinResultCoins2000", "Coins", 2000, "coin2000"},
    {"SpinResultCoins3000", "Coins", 3000, "coin3000"},
    {"SpinResultDiamonds3", "diamond", 3, "diamond3"},
    {"SpinResultDroneCard", "droneCard", 1, "dronecard"},
    {"SpinResultShieldCard", "shieldCard", 1, "shieldcard"},
    {"SpinResultRandomGem", nullptr, 0, nullptr},
};

/// A sector of the skill wheel, and the result above that it pays as a bonus.
struct SkillBonus {
  const char* action;
  // Must match an `action` in `kWheelResults`, because `PaySkillResult` uses the row it finds
  // without a check.
  std::string_view bonus;
};

constexpr SkillBonus kSkillBonuses[] = {
    {"gameSkill_Result1", "SpinResultShip1"},  {"gameSkill_Result2", "SpinResultLife"},
    {"gameSkill_Result3", "SpinResultShip2"},  {"gameSkill_Result4", "SpinResultBomb"},
    {"gameSkill_Result5", "SpinResultShip3"},  {"gameSkill_Result6", "SpinResultCoins5000"},
    {"gameSkill_Result7", "SpinResultShip4"},  {"gameSkill_Result8", "SpinResultRetarder"},
    {"gameSkill_Result9", "SpinResultShip5"},  {"gameSkill_Result10", "SpinResultCoins1000"},
    {"gameSkill_Result11", "SpinResultShip6"}, {"gameSkill_Result12", "SpinResultDiamonds1"},
};

// The random gem has to stay the last row. New rows go before it, and `kResults` grows with them.
constexpr int kRandomGemRow = SpinWheelController::kResults - 1;
constexpr int kAutoSpins = 100;

// Refreshes the coin display even for a row without a counter; only the preferences are skipped
// then.
void Pay(const WheelResult& result) {
  if (result.counter) {
    Prefs::AddInt(result.counter, result.amount);
    Prefs::Save();
  }
  if (setup::instance) setup::instance->refreshCoin();
  if (result.label) Analytics::Log("lucky_wheel_reward", "result_item", result.label);
}

}  // namespace

REGISTER_COMPONENT(SpinWheelController);

void SpinWheelController::Describe(Schema<SpinWheelController>& schema) {
  schema.Required("spinWheel", &SpinWheelController::spinWheel)
      .Field("skillScreen", &SpinWheelController::skillScreen)
      .Field("onRandomGem", &SpinWheelController::onRandomGem)
      .Field("spinText", &SpinWheelController::spinText)
      .Action("clearReward", &SpinWheelController::clearReward)
      .Action("spin100X", &SpinWheelController::spin100X)
      .Action("closeRewardButton", &SpinWheelController::closeRewardButton);
  // An action takes no argument, so each row gets its own instance of `Result`, with the row
  // number built in. The fold registers them all, from `Result<0>` to `Result<26>`.
  const auto addResults = [&schema]<int... Row>(std::integer_sequence<int, Row...>) {
    (schema.Action(kWheelResults[Row].action, &SpinWheelController::Result<Row>), ...);
  };
  const auto addSkillResults = [&schema]<int... Sector>(std::integer_sequence<int, Sector...>) {
    (schema.Action(kSkillBonuses[Sector].action, &SpinWheelController::SkillResult<Sector>), ...);
  };
  addResults(std::make_integer_sequence<int, std::size(kWheelResults)>{});
  addSkillResults(std::make_integer_sequence<int, std::size(kSkillBonuses)>{});
}

void SpinWheelController::OnEnable() {
  spinEnd = false;
  clearReward();
}

void SpinWheelController::clearReward() {
  rewardCnt.fill(0);
  spinCnt = 0;
  refreshRewardUI();
}

void SpinWheelController::refreshRewardUI() {
  if (spinText) spinText->text = std::to_string(spinCnt);
}

void SpinWheelController::PayResult(int row) {
  const WheelResult& result = kWheelResults[row];
  // Rows without a counter have no picture of their own. Rows 17 and 26 both show picture 17 and
  // are counted together there, so `rewardCnt[26]` stays 0.
  const int picture = result.counter ? row : PrizeWheel::kLotteryPicture;
  Pay(result);
  spinWheel->showWinnerSprite(picture);
  if (row == kRandomGemRow) onRandomGem.Call(*this);
  ++spinCnt;
  ++rewardCnt[picture];
  refreshRewardUI();
}

void SpinWheelController::PaySkillResult(int sector) {
  // Compares the text of the names, not pointers. Sector 5, `gameSkill_Result6`, finds
  // `SpinResultCoins5000` and pays 5000 coins on top of the skill.
  Pay(*std::ranges::find(kWheelResults, kSkillBonuses[sector].bonus, &WheelResult::action));
  skillScreen->setActualBox(sector);
  skillScreen->setSkillEndWhill(sector);
  // `showWinnerSprite` takes the 1 off again when it finds the skill screen: sector 5 is passed as
  // 6 and shown as 5.
  spinWheel->showWinnerSprite(sector + 1);
  // From here on `wheelCollider` ignores passing sectors, so the highlight stays on the box that
  // won.
  spinEnd = true;
  EMBER_LOG_DEBUG("gameSkill {}", sector + 1);
}

// Calls itself again until `spinCnt` reaches the limit, and keeps the spin button hidden
// meanwhile. It counts results, not attempts: a call that comes during a round starts nothing and
// merely sets up the next try.
void SpinWheelController::spin100X() {
  winWheelControl& control = *winWheelControl::instance;
  SetActive(control.spinnerButton, spinCnt >= kAutoSpins);
  if (spinCnt >= kAutoSpins) return;
  control.startSpinObject->StartSpinning();
  CallLater("closeRewardButton", 7);
  // With the wheel's default times a round takes 4.5 + 0.6 + 0.2 = 5.3 seconds, so the shortest
  // pauses may fall inside it.
  CallLater("spin100X", Random::Float(5, 12));
}

void SpinWheelController::closeRewardButton() {
  const winWheelControl& control = *winWheelControl::instance;
  Trigger(AnimatorOf(control.loseObject), "back");
  Trigger(AnimatorOf(control.winObject), "back");
  SetActive(control.rewardButton, false);
}

}  // namespace ember
