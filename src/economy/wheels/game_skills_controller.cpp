/*
 * Sells spins of a wheel for coins, and shows and raises the levels of twelve skills. SpinWheel
 * takes the price and starts the wheel; setSkillEndWhill turns a sector into a skill, raises its
 * stored level and shows it. Levels live in Prefs under kLevelKeys, and `skills` holds a copy that
 * ShowSkill refreshes before it draws. The number of spins is stored too, and the price grows with
 * it. An index means the same skill in skills, skillButtons and kLevelKeys.
 */
#include "economy/wheels/game_skills_controller.h"

#include <array>
#include <climits>

#include "battle/game_skills.h"
#include "economy/wheels/prize_wheel.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr const char* kSpinCountKey = "SkillSpinCount";
constexpr float kButtonDelay = 0.5F;
// Levels are stored from 0, so the top one is one less than their number; the labels add 1 back.
constexpr int kTopLevel = gameSkills::kLevels - 1;
// The order ties each key to the skill at the same index. Moving an entry would hand a stored
// level to another skill.
constexpr std::array kLevelKeys = {"bossShotDelay_Index",
                                   "bossBulletSpeed_Index",
                                   "shield_ActiveTime_Index",
                                   "playerDamage_Index",
                                   "gemWinningChance_Index",
                                   "superTime_Index",
                                   "bombDamageMultiplier_Index",
                                   "droneLife_Index",
                                   "droneDropRate_Index",
                                   "enemyBulletRateMultiplier_Index",
                                   "enemyBulletSpeedMultiplier_Index",
                                   "enemySpeedMultiplier_Index"};

}  // namespace

REGISTER_COMPONENT(gameSkillsController);

void skill::Describe(Schema<skill>& schema) {
  schema.Required("name", &skill::name)
      .Required("icon", &skill::icon)
      .Required("desccription", &skill::desccription)
      .Field("level", &skill::level);
}

void gameSkillsController::Describe(Schema<gameSkillsController>& schema) {
  using Self = gameSkillsController;
  schema.Required("skills", &Self::skills)
      .Required("wheelButtons", &Self::wheelButtons)
      .Required("skillButtons", &Self::skillButtons)
      .Required("colliderButtons", &Self::colliderButtons)
      .Required("selector", &Self::selector)
      .Required("skillName_print", &Self::skillName_print)
      .Required("skillDesc_print", &Self::skillDesc_print)
      .Required("skillIcon", &Self::skillIcon)
      .Required("spinButton", &Self::spinButton)
      .Required("spinButton_print", &Self::spinButton_print)
      .Required("wheel", &Self::wheel)
      .Field("backButton", &Self::backButton)
      .Field("winAnim", &Self::winAnim)
      .Check(&Self::FindProblem);
  // showButton passes the name enableSpinButton to CallLater, so the two strings have to stay the
  // same.
  schema.Action("SpinWheel", &Self::SpinWheel)
      .Action("setSkill", &Self::setSkill)
      .Action("enableSpinButton", &Self::enableSpinButton)
      .Action("closeHelpWin", &Self::closeHelpWin);
}

std::string gameSkillsController::FindProblem() const {
  // An empty text means that there is no problem. Equal sizes keep the lookups by skill index
  // within kLevelKeys.
  return skills.size() == kLevelKeys.size() ? "" : "skills needs twelve entries";
}

void gameSkillsController::OnEnable() {
  if (setup::instance) setup::instance->disableAllMainTextureRender();
  instance = this;
  // Set before setSkill, which moves the selector through it; MoveSelectorTo does nothing while it
  // is null.
  selectorPos = selector;
  SetActive(backButton, false);
  ShowPrice();
  setSkill(0);
}

void gameSkillsController::OnFrame() { spinButton->interactable = CanSpin(); }

int gameSkillsController::SpinPrice() {
  // The 64-bit count makes the product and the sum 64-bit as well, so a large count cannot
  // overflow before the cap at INT_MAX. With a default of 500 and an increase of 100, the price
  // after 3 spins is 800.
  const int64_t spins = std::max(Prefs::GetInt(kSpinCountKey), 0);
  return static_cast<int>(std::min<int64_t>(defaultSpinPrice + spinPriceIncrease * spins, INT_MAX));
}

bool gameSkillsController::CanSpin() const { return !wheel->IsRoundUnderWay() && Wallet::Coins() >= SpinPrice(); }

void gameSkillsController::SpinWheel() {
  if (!CanSpin()) return;
  // The price depends on the spin count, so it is taken before the count goes up. ShowPrice comes
  // after that and shows what the next spin costs.
  Wallet::SetCoins(Wallet::Coins() - SpinPrice());
  Prefs::AddInt(kSpinCountKey, 1);
  Prefs::Save();
  ShowPrice();
  wheel->StartSpinning();
}

void gameSkillsController::ShowPrice() {
  spinButton_print->text = Wallet::FormatAmount(SpinPrice());
  if (setup::instance) setup::instance->refreshCoin();
}

void gameSkillsController::setSkill(int index) {
  EMBER_LOG_DEBUG("SkillData: {}", index);
  ShowSkill(index);
  MoveSelectorTo(*skillButtons.at(index));
}

void gameSkillsController::setSkillEndWhill(int sector) {
  const int index = wheelButtons.at(sector);
  // A skill at the top level gains nothing more, but is still shown. `sector` is an index into
  // wheelButtons, whose entry is the skill's index.
  if (Prefs::GetInt(kLevelKeys.at(index)) < kTopLevel) Prefs::AddInt(kLevelKeys.at(index), 1);
  Prefs::Save();
  ShowSkill(index);
}

void gameSkillsController::refreshSkillData() {
  for (size_t i = 0; i < skills.size(); ++i) {
    // A skill with no stored level keeps the one it has, and the clamp holds stored values within
    // 0 and the top level.
    skills[i].level = std::clamp(Prefs::GetInt(kLevelKeys.at(i), skills[i].level), 0, kTopLevel);
  }
}

void gameSkillsController::ShowSkill(int index) {
  refreshSkillData();
  const skill& shown = skills.at(index);
  skillName_print->text = shown.name;
  skillDesc_print->text = shown.desccription;
  skillIcon->picture = shown.icon;
  // Relabels all the skills, not just the one shown, so a level just won appears on its button.
  // Level 0 reads as 1 of kLevels; a button without a text is passed over.
  for (size_t i = 0; i < skills.size(); ++i) {
    if (Text* label = skillButtons.at(i)->object().InChildren<Text>()) {
      label->text = fmt::format("{}/{}", skills[i].level + 1, gameSkills::kLevels);
    }
  }
}

void gameSkillsController::setActualBox(int box) { MoveSelectorTo(*colliderButtons.at(box)); }

// The selector and the boxes are placed from the same anchor.
void gameSkillsController::MoveSelectorTo(const Rect& box) {
  if (selectorPos) selectorPos->at = box.at;
}

void gameSkillsController::showButton() {
  EMBER_LOG_DEBUG("SHOW");
  CallLater("enableSpinButton", kButtonDelay);
}

void gameSkillsController::enableSpinButton() {
  // The button is found as the parent of its price text, so the text must stay a direct child of
  // it.
  Object& button = *spinButton_print->object().Parent();
  button.SetActive(true);
  EMBER_LOG_DEBUG("Button {}", button.Name());
}

void gameSkillsController::closeHelpWin() { Trigger(winAnim, "close"); }

}  // namespace ember
