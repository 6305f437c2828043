/*
 * Refreshes the profile panel whenever it is enabled: ship, drone and shield records are reloaded,
 * items not owned are covered, and the adventure and boss figures are written. Masks and records
 * belong together by index. Disabling the panel has UserName save the typed name. setOpenScreen
 * notes the open state and moves the navigation state, but shows or hides nothing itself.
 */
#include "hangar/profile/profile_control.h"

#include "arsenal/records/ship_data.h"
#include "economy/modes/boss_selector.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "hangar/profile/user_name.h"
#include "menu/navigation_state.h"

namespace ember {
namespace {

/// Reads each record afresh, as the garage does, so that the panel shows what the player owns now.
void ReloadAndCoverUnowned(const std::vector<Ref<Object>>& masks, const std::vector<Ref<shipData>>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    // Enable has to come before IsOwned, or the cover would follow what was read the last time.
    records[i]->Enable();
    masks[i]->SetActive(!records[i]->IsOwned());
  }
}

}  // namespace

REGISTER_COMPONENT(profileControl);

void profileControl::Describe(Schema<profileControl>& schema) {
  using Self = profileControl;
  schema.Required("shipsMask", &Self::shipsMask)
      .Required("dronesMask", &Self::dronesMask)
      .Required("shieldMask", &Self::shieldMask)
      .Required("shipsData", &Self::shipsData)
      .Required("dronesData", &Self::dronesData)
      .Required("shieldsData", &Self::shieldsData)
      .Required("adv_FinishedLevelPrint", &Self::adv_FinishedLevelPrint)
      .Required("adv_StarsPrint", &Self::adv_StarsPrint)
      .Required("boss_levelsPrint", &Self::boss_levelsPrint)
      .Required("pvp_ExperiencePrint", &Self::pvp_ExperiencePrint)
      .Check(&Self::CheckLists)
      .Action("getLevelsValue", &Self::getLevelsValue)
      .Action("setOpenScreen", &Self::setOpenScreen);
}

std::string profileControl::CheckLists() const {
  // Compares lengths, not contents: five ships with four masks give the message.
  // ReloadAndCoverUnowned relies on this, as it indexes the masks by the records' count.
  const bool paired = shipsMask.size() == shipsData.size() && dronesMask.size() == dronesData.size() &&
                      shieldMask.size() == shieldsData.size();
  return paired ? "" : "every record needs a mask";
}

void profileControl::OnEnable() {
  instance.Claim(*this);
  ReloadAndCoverUnowned(shipsMask, shipsData);
  ReloadAndCoverUnowned(dronesMask, dronesData);
  ReloadAndCoverUnowned(shieldMask, shieldsData);
  getLevelsValue();
}

void profileControl::OnDisable() {
  if (UserName::Instance) UserName::Instance->FinalizeName();
}

void profileControl::getLevelsValue() {
  adv_FinishedLevelPrint->text = std::to_string(adventure::Completed());
  adv_StarsPrint->text = std::to_string(adventure::TotalStars());
  // The selector is kept once found. Until then each refresh searches again and the panel shows 0.
  if (!bossControll) bossControll = FindOfType<bossSelector>(true);
  boss_levelsPrint->text = std::to_string(bossControll ? bossControll->getActivatedBoss() : 0);
  pvp_ExperiencePrint->SetText("0");
}

void profileControl::setOpenScreen(bool val) {
  isOpenScreen = val;
  Navigation::SetCurrent(val ? GameState::Profile : GameState::HomeScene);
}

}  // namespace ember
