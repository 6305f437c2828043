/*
 * Runs one calendar cell as a small state machine and pays out its reward. The calendar panel puts
 * the cell into a state, and Enter derives colour, marks and button from it; a waiting cell checks
 * each frame whether its reward has fallen due. A tap on a ready cell pays into the preferences,
 * rewrites the start date, moves the manager's schedule on and has the panel assign all states
 * anew. The tap relies on that order, because the start date is computed from the count before it
 * grows.
 */
#include "economy/calendar/daily_reward_controll.h"

#include <charconv>

#include "battle/sound/fx_sound.h"
#include "economy/calendar/daily_reward_gui.h"
#include "economy/calendar/daily_reward_manager.h"
#include "economy/calendar/move_button.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/spec_offer_setup.h"
#include "economy/shop/shop.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/map/start_ships.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/split_date.h"

namespace ember {
namespace {

constexpr Color kCollectedTint{0.5F, 0.5F, 0.5F, 1};
constexpr Color kFlashTint{0, 1, 0, 1};
constexpr float kFlashSeconds = 0.3F;

// Drops each character of `text` that occurs in `letters`, so Without("x1.000", "xX,.") gives
// "1000".
std::string Without(std::string text, std::string_view letters) {
  std::erase_if(text, [letters](char letter) { return letters.find(letter) != std::string_view::npos; });
  return text;
}

/// The counter of the item that lies `offset` after `first`, unless that is past `last`.
std::string CounterBetween(specOfferEvent first, specOfferEvent last, int offset) {
  // The range test works on the enum's numeric order, so the kinds from `first` to `last` must
  // stay contiguous. A negative offset lands before `first` and gives an empty name too.
  const auto kind = static_cast<specOfferEvent>(static_cast<int>(first) + offset);
  return kind >= first && kind <= last ? CounterOf(kind) : "";
}

}  // namespace

REGISTER_COMPONENT(dailyRewardControll);

void dailyRewardControll::Describe(Schema<dailyRewardControll>& schema) {
  using Self = dailyRewardControll;
  schema.Field("selectReward", &Self::selectReward)
      .Field("selectIcon", &Self::selectIcon)
      .Field("setValue", &Self::setValue)
      .Required("coins", &Self::coins)
      .Required("diamonds", &Self::diamonds)
      .Required("gems", &Self::gems)
      .Required("lootBoxes", &Self::lootBoxes)
      .Required("Boosters", &Self::Boosters)
      .Required("startShips", &Self::startShips)
      .Required("iconUI", &Self::iconUI)
      .Required("rewardValue", &Self::rewardValue)
      .Required("dayLabel", &Self::dayLabel)
      .Required("parent", &Self::parent)
      .Required("myButton", &Self::myButton)
      .Required("moveButton", &Self::claimPanel)
      .Field("collectedMark", &Self::collectedMark)
      .Field("nextMark", &Self::nextMark)
      .Field("claimMark", &Self::claimMark);
}

void dailyRewardControll::OnCreate() {
  myButton->onClick.Subscribe(
      *this, [this] { OnClick(); }, "OnClick");
  // Any x already in the text is removed before one is put in front, so "500", "X500" and "x500"
  // all show as "x500". Coins go without the prefix.
  setValue = (selectReward == dailyReward::Coins ? "" : "x") + Without(setValue, "xX");
  rewardValue->text = setValue;
  // An index past the list shows the last picture: 7 among 3 pictures becomes 2. Counter() still
  // uses the unclamped selectIcon.
  iconUI->picture = Pictures().at(std::clamp(selectIcon, 0, static_cast<int>(Pictures().size()) - 1));
}

const std::vector<Picture>& dailyRewardControll::Pictures() const {
  // The position in this array is the enum's value, so the order must follow dailyReward.
  const std::vector<Picture>* const lists[] = {&coins, &diamonds, &gems, &lootBoxes, &Boosters, &startShips};
  return *lists[static_cast<int>(selectReward)];
}

void dailyRewardControll::OnFrame() {
  // The reward can fall due while the calendar is open, and it can be due before the home screen
  // is current. Trying again on each waiting frame covers both.
  if (state == State::Waiting && DailyRewardManager::IsRewardDue()) SetNextCollectable();
  if (state != State::Ready) return;
  secondsReady += Time::realDelta;
  // The colour changes every 0.3 seconds: 0.4 / 0.3 truncates to 1, which is odd and plain, and
  // 0.7 / 0.3 to 2, which is even and green.
  parent->color = static_cast<int>(secondsReady / kFlashSeconds) % 2 == 0 ? kFlashTint : Color{};
}

void dailyRewardControll::Enter(State next) {
  state = next;
  // Starting from zero makes a newly ready cell begin with the green phase.
  secondsReady = 0;
  parent->color = state == State::Collected ? kCollectedTint : Color{};
  // Only a ready cell takes taps; OnClick tests the state again because ClaimDueReward calls it
  // directly.
  myButton->interactable = state == State::Ready;
  SetActive(collectedMark, state == State::Collected);
  SetActive(nextMark, state == State::Waiting);
  SetActive(claimMark, state == State::Ready);
}

void dailyRewardControll::SetCollected() {
  Enter(State::Collected);
  Prefs::SetInt(shop::kVideosLeftKey, shop::kVideosADay);
  Prefs::Save();
  if (shop::instance) shop::instance->refreshADCount();
  EMBER_LOG_DEBUG("Set Collected!");
}

void dailyRewardControll::SetNotCollected() { Enter(State::NotCollected); }

void dailyRewardControll::SetNextCollectable() {
  // Away from the home screen a due reward stays in Waiting, and OnFrame calls here again until
  // both conditions hold.
  const bool ready = DailyRewardManager::IsRewardDue() && Navigation::Current() == GameState::HomeScene;
  Enter(ready ? State::Ready : State::Waiting);
  DailyRewardGUI::Instance->ShowRewardReady(ready);
  if (ready) EMBER_LOG_DEBUG("Active Day!");
}

void dailyRewardControll::OnClick() {
  if (state != State::Ready) return;
  EMBER_LOG_DEBUG("Daily click: {} Index: {} Time: {}", object().Name(), DailyRewardManager::NextRewardIndex(),
                  setup::instance->gameTime.ToIso());
  // The panel takes its texts and picture from this cell, so it is filled before the steps below
  // change the calendar.
  claimPanel->Show(dayLabel->text, iconUI->picture, setValue);
  getDailyReward();
  // This must come before OnRewardCollected, which raises the count that the start date is
  // computed from.
  saveDailyDate();
  DailyRewardManager::OnRewardCollected();
  // Takes this cell out of Ready. After the last day the index wraps to 0, so the cell then
  // becomes NotCollected instead of Collected.
  DailyRewardGUI::Instance->UpdateGUI();
}

std::string dailyRewardControll::Counter() const {
  switch (selectReward) {
    case dailyReward::Coins: return Wallet::kCoinsKey;
    case dailyReward::Diamonds: return Wallet::kDiamondsKey;
    // Here selectIcon chooses which gem is paid, not just its picture.
    case dailyReward::Gems: return Wallet::GemKey(selectIcon);
    case dailyReward::LootBoxes:
      return CounterBetween(specOfferEvent::blueLootBox, specOfferEvent::goldLootBox, selectIcon);
    case dailyReward::Boosters: return CounterBetween(specOfferEvent::firePower, specOfferEvent::retarder, selectIcon);
    case dailyReward::StartShips: return StartShipCounter(selectIcon);
  }
  return "";
}

int dailyRewardControll::Amount() const {
  const std::string digits = Without(setValue, "xX,.");
  const char* const end = digits.data() + digits.size();
  int amount = 0;
  // Text with anything left after the digits gives 0, as "5a" does. Empty text and a number too
  // large for an int also give 0, since from_chars then leaves `amount` as it was.
  return std::from_chars(digits.data(), end, amount).ptr == end ? amount : 0;
}

void dailyRewardControll::getDailyReward() {
  // A reward without a counter adds nothing, yet the save and the refresh below still run.
  if (const std::string counter = Counter(); !counter.empty()) Prefs::AddInt(counter, Amount());
  Prefs::Save();
  setup::instance->refreshCoin();
  FXSound::buttonClick01();
  if (specOfferSetup::instace) specOfferSetup::instace->setTimersUI(true);
}

void dailyRewardControll::saveDailyDate() {
  // The reward being paid is not counted yet, which the extra day makes up for: with 3 collected
  // before, the start lies 4 days before the game time.
  const DateTime start = setup::instance->gameTime.AddDays(-1.0 - DailyRewardManager::RewardsCollected());
  Prefs::SetInt("DailyReward_ActualButton", 0);
  SplitDate{"DailyReward"}.Write(start);
  EMBER_LOG_DEBUG("Saved indexed Date: {}", start.ToIso());
  // Called after the new date is written, so that whatever setup reads from it is current.
  setup::instance->DailyRewardOnGetServerTime();
}

}  // namespace ember
