/*
 * Decides which challenge cards are open today, how each may be started, and what the one played
 * will pay. Opening the menu compares the cards' weekdays with `actualDay`, fills in the cards,
 * offers a start according to the stored state, and reorders them before the carousel is shown.
 * When a card is chosen, `setButtonCnt` has to come before `setQuickBattleState`, which stores
 * under the number it left. Prizes go out through the static list in `setup`, and the header
 * through `actualHeader`.
 */
#include "economy/modes/quick_battle_controller.h"

#include "ads/ad_manager.h"
#include "battle/sound/fx_sound.h"
#include "economy/modes/qb_event.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "hangar/garage/panel_carousel.h"
#include "menu/developer/cheat_manager.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr int kDaysInWeek = 7;
constexpr float kCarouselDelay = 0.3F;

std::string StateKey(int card) { return fmt::format("quickBattleState{}", card); }

}  // namespace

REGISTER_COMPONENT(quickBattleController);

void quickBattleController::Describe(Schema<quickBattleController>& schema) {
  using Self = quickBattleController;
  schema.Required("quickBattleChalenge", &Self::quickBattleChalenge)
      .Required("contentRoot", &Self::contentRoot)
      .Required("scrollWin", &Self::scrollWin)
      .Required("inActiveBg", &Self::inActiveBg)
      .Required("activeBg", &Self::activeBg)
      .Required("activeIconBg", &Self::activeIconBg)
      .Required("inActiveIconBg", &Self::inActiveIconBg)
      .Field("isDebug", &Self::isDebug)
      .Action("setActualQuickBattleReward", &Self::setActualQuickBattleReward)
      .Action("setButtonCnt", &Self::setButtonCnt)
      .Action("setQuickBattleState", &Self::setQuickBattleState)
      .Action("scrollEnable", &Self::scrollEnable)
      .Action("selectDay", &Self::selectDay)
      .Action("disButtonSoundClick", &Self::disButtonSoundClick);
}

void quickBattleController::OnEnable() {
  activeEvents.clear();
  for (int i = 0; i < std::ssize(quickBattleChalenge); ++i) {
    const Ref<qbEvent> card = quickBattleChalenge[i];
    if (!card) continue;
    // Set before the skip below, so that a card without weekdays counts as closed when the cards
    // are reordered.
    card->isActive = OpensToday(*card);
    if (card->activeDays.empty()) continue;
    card->ShowContent();
    // Has to precede `OfferStart`, since it hides all the buttons and would undo the choice made
    // there.
    ShowLook(*card, card->isActive);
    if (!card->isActive) continue;
    activeEvents.push_back(i);
    // The list counts from 0, but cards and their stored states count from 1.
    OfferStart(*card, i + 1);
  }
  PutActiveCardsLast();
  CallLater("scrollEnable", kCarouselDelay);
}

bool quickBattleController::OpensToday(const qbEvent& card) const {
  for (const qbEvent::day weekday : card.activeDays) {
    // The cards' week starts with Monday as 0, the server's with Sunday as 0. Monday becomes 1,
    // and Sunday becomes 7 % 7 = 0.
    if (!isDebug && (static_cast<int>(weekday) + 1) % kDaysInWeek != *actualDay) continue;
    EMBER_LOG_DEBUG("<color=green>Events: </color>{} Day: {}", card.header, NameOf(weekday));
    return true;
  }
  return false;
}

void quickBattleController::ShowLook(qbEvent& card, bool lit) const {
  card.ShowLook(lit, lit ? activeBg : inActiveBg, lit ? activeIconBg : inActiveIconBg);
}

void quickBattleController::OfferStart(qbEvent& card, int number) const {
  const std::string state = Prefs::GetString(StateKey(number));
  // Nothing stored means a free start. A state that matches none of the branches leaves all three
  // buttons hidden.
  if (state.empty()) {
    card.activeButton->object().SetActive(true);
  } else if (state.find("AD") != std::string::npos) {
    EMBER_LOG_DEBUG("*** AD");
    (AdManager::CanOfferVideo() ? card.ADButton->object() : *card.inActiveButton).SetActive(true);
  } else if (state.find("InActive") != std::string::npos) {
    EMBER_LOG_DEBUG("*** InActive");
    // Only the look goes dim. `isActive` stays true, so the card is still placed among today's
    // cards.
    ShowLook(card, false);
    card.inActiveButton->SetActive(true);
  }
}

void quickBattleController::PutActiveCardsLast() {
  // The child count is read after the card has joined the parent, so the index is that of the last
  // place.
  const auto attach = [this](const qbEvent& card) {
    card.object().SetParent(contentRoot.get(), false);
    card.object().SetSiblingIndex(contentRoot->ChildCount() - 1);
    card.object().SetLocalPosition(Vec3{});
  };
  // Closed cards go first and open ones after them, each group in list order: with 2 and 4 open,
  // cards 1 to 4 end up as 1, 3, 2, 4.
  for (const Ref<qbEvent>& card : quickBattleChalenge) {
    if (card && !card->isActive) attach(*card);
  }
  for (const int index : activeEvents) attach(*quickBattleChalenge[index]);
}

void quickBattleController::setActualQuickBattleReward(int day) {
  std::vector<QuickBattleReward>& prizes = setup::actualQuickBattleReward;
  // Emptied before the range check, so a number outside the list can't leave the prizes of an
  // earlier card behind. The header is left as it was.
  prizes.clear();
  if (day < 1 || day > std::ssize(quickBattleChalenge)) return;
  const qbEvent& card = *quickBattleChalenge[day - 1];
  prizes = card.DrawPrizes();
  if (!prizes.empty()) EMBER_LOG_DEBUG("*** quickBattle reward: ({}, {})", prizes[0].key, prizes[0].amount);
  actualHeader = card.header;
}

void quickBattleController::setQuickBattleState(const std::string& value) {
  // With cheats on, the stored state isn't touched, and the log shows the old one.
  if (!CheatManager::CheatsEnabled()) {
    Prefs::SetString(StateKey(button), value);
    Prefs::Save();
  }
  EMBER_LOG_DEBUG("*** Saved QuickBattle State: {}", Prefs::GetString(StateKey(button)));
}

void quickBattleController::scrollEnable() { scrollWin->object().SetActive(true); }

// Sunday goes to panel 7, Monday to 6 and Saturday to 1.
void quickBattleController::selectDay() { scrollWin->GoToPanel(kDaysInWeek - *actualDay); }

void quickBattleController::disButtonSoundClick() { FXSound::disButtonSoundClick(); }

}  // namespace ember
