/*
 * Shows the calendar and hands each cell its state from the manager's count of collected rewards.
 * Enabling the panel refreshes the cells and hides the menu header, and disabling it brings the
 * header back. The cell whose turn it is reports through ShowRewardReady, which swaps the exit
 * button for the claim button.
 */
#include "economy/calendar/daily_reward_gui.h"

#include "economy/calendar/daily_reward_controll.h"
#include "economy/calendar/daily_reward_manager.h"
#include "engine/core.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(DailyRewardGUI);

void DailyRewardGUI::Describe(Schema<DailyRewardGUI>& schema) {
  schema.Required("rewardButtons", &DailyRewardGUI::rewardButtons)
      .Required("exitButton", &DailyRewardGUI::exitButton)
      .Field("claimButton", &DailyRewardGUI::claimButton)
      .Action("Open", &DailyRewardGUI::Open)
      .Action("ClaimDueReward", &DailyRewardGUI::ClaimDueReward);
}

void DailyRewardGUI::Open() {
  if (!DailyRewardManager::IsInitialized() || !Navigation::IsAtHome()) return;
  setup::instance->OnOpenDailyRewardPanel();
  object().SetActive(true);
}

void DailyRewardGUI::OnEnable() {
  UpdateGUI();
  // The menu may be gone while scenes change, hence the test here and in OnDisable.
  if (setup::instance) SetActive(setup::instance->headerUI, false);
}

void DailyRewardGUI::OnDisable() {
  if (setup::instance) SetActive(setup::instance->headerUI, true);
}

void DailyRewardGUI::UpdateGUI() {
  // With 30 rewards collected the index is 30 % 28 = 2, so days 0 and 1 are collected and day 2 is
  // next.
  const int next = DailyRewardManager::NextRewardIndex();
  for (int day = 0; day < std::ssize(rewardButtons); ++day) {
    dailyRewardControll& cell = *rewardButtons[day];
    if (day < next) {
      cell.SetCollected();
    } else if (day == next) {
      cell.SetNextCollectable();
    } else {
      cell.SetNotCollected();
    }
  }
}

void DailyRewardGUI::ShowRewardReady(bool ready) {
  SetActive(exitButton, !ready);
  SetActive(claimButton, ready);
}

// Goes through the cell's own OnClick, which ignores the call unless the cell is ready.
void DailyRewardGUI::ClaimDueReward() { rewardButtons.at(DailyRewardManager::NextRewardIndex())->OnClick(); }

}  // namespace ember
