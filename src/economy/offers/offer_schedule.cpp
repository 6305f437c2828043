/*
 * Decides when the daily deal and the special offer run and asks for their window. OnStart waits
 * for the server time, starts the repeating chkOffer and restores a stored special offer. While
 * setwin is update, chkOffer looks for a new special offer and then for the day's deal; with
 * another value it starts nothing new. OnFrame ends what has run out. The methods share the cached
 * actualGameTime, so RefreshGameTime has to run before times are compared.
 */
#include "battle/game_state.h"
#include "economy/calendar/daily_reward_manager.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/core.h"
#include "hangar/profile/profile_control.h"
#include "menu/setup.h"
#include "menu/split_date.h"

namespace ember {
namespace {

constexpr SplitDate kSpecialOfferEnd{"specOffer"};
constexpr const char* kSpecialOfferKey = "specOffer_activeEvent";
constexpr float kRetrySeconds = 0.5F;
// The kinds are walked from 0 up to shieldCard, so it must stay the last enumerator. A later kind
// would get no entry in chkItemData, and the checked lookup in NeededShare would fail on it.
constexpr int kItemKinds = static_cast<int>(specOfferEvent::shieldCard) + 1;

bool IsPlayerBusy() {
  return Find("dailyRewardWin") || Find("Player") || Find("profileScreen") ||
         (profileControl::instance && profileControl::instance->isOpenScreen);
}

bool IsMainScene() { return TrackingSceneController::Scene() == SceneID::Main; }

}  // namespace

// A startServerTime in year 1 counts as not set yet. The method then calls itself again every half
// second, and neither the repeating check nor the stored offer is started before that.
void specOfferSetup::OnStart() {
  if (!setup::instance || setup::instance->startServerTime.Year() == 1) {
    return CallLater("Start", kRetrySeconds, [this] { OnStart(); });
  }
  EMBER_LOG_DEBUG("<color=gree>Ajánlatok</color>");
  CallRepeating("chkOffer", 1, 1);
  loadspecOfferActiveEvent();
  EMBER_LOG_DEBUG("spec offer actualGameTime.Day: {}", actualGameTime.Day());
}

// Works on one frame in kFramesPerSecond. actualDay stays null until showOfferItem has found an
// offer, and EndWhatHasRunOut dereferences it.
void specOfferSetup::OnFrame() {
  if (Time::frame % Time::kFramesPerSecond != 0 || !actualDay || !setup::instance) return;
  EndWhatHasRunOut();
  ShowCountdowns();
}

void specOfferSetup::RefreshGameTime() {
  actualGameTime = setup::instance->gameTime + TimeSpan(debug_DayOffset, debug_HourOffset, debug_MinuteOffset, 0);
}

int specOfferSetup::DayIndex() const { return (actualGameTime - setup::instance->dailyTimer.Date()).Days(); }

DateTime specOfferSetup::StartOf(const dailyOffer& deal) {
  return setup::instance->dailyTimer.AddDays(deal.daydailySpecOffer.dailyDealActivationDay);
}

void specOfferSetup::EndWhatHasRunOut() {
  RefreshGameTime();
  if (actualGameTime < StartOf(*actualDay)) isDailyOffer = false;
  if (!isSpecOffer) return;
  ellapsedTime = actualSpecOfferDate - actualGameTime;
  // The offer ends when its time is used up, and also when more hours remain than it ever lasts,
  // as after the clock was set back.
  isSpecOffer =
      actualSpecOffer && ellapsedTime >= TimeSpan{} && ellapsedTime.Hours() <= actualSpecOffer->daydailySpecOffer.Hours;
  // needItems does nothing while an offer runs, so from here it rebuilds the list only in the pass
  // that ends the offer.
  needItems();
}

void specOfferSetup::setOffersUpdate() {
  setwin = showOffer::update;
  chkOffer();
}

void specOfferSetup::chkOffer() {
  if (!setup::instance) return;
  if (setwin == showOffer::update) {
    setTimersUI(true);
    searchOffer();
  }
  // Tested afresh, not as an else: searchOffer can pop up an offer, which sets setwin and calls
  // this method again before returning here.
  if (setwin == showOffer::specOffer) {
    showOfferItem(specOffer, showOffer::specOffer);
    return;
  }
  // showOfferItem must come first, because it sets actualDay to today's deal before StartOf reads
  // it.
  offerIsActive = showOfferItem(dailyDays, showOffer::dailyOffer) && actualGameTime >= StartOf(*actualDay);
  if (!offerIsActive) {
    isDailyOffer = false;
  } else if (setwin == showOffer::update && !isDailyOffer) {
    StartDailyDealIfDue();
  }
}

void specOfferSetup::StartDailyDealIfDue() {
  ellapsedTime = actualGameTime - StartOf(*actualDay);
  const double running = ellapsedTime.TotalSeconds();
  if (IsPlayerBusy()) {
    // With the interval at zero, the window need not wait out the usual pause once the player is
    // free. searchOffer uses the same interval.
    SpecOfferShowInterval = 0;
    if (!IsCallPending("retryDeal")) CallLater("retryDeal", kRetrySeconds, [this] { chkOffer(); });
    return EMBER_LOG_DEBUG("NO Active daily offer: {}", running);
  }
  // The deal runs from here on even if the next test keeps its window closed. chkOffer then does
  // not come back to this method until isDailyOffer is cleared.
  isDailyOffer = true;
  const double sinceLast = Time::realNow - *lastDailyOfferShow;
  EMBER_LOG_DEBUG("Active daily offer: {}  <{}", SpecOfferShowInterval, sinceLast);
  if (!IsMainScene() || sinceLast <= SpecOfferShowInterval || !IsOnSale(offerType::DailyDeal)) return;
  PopUp(showOffer::dailyOffer);
  SpecOfferShowInterval = kShowInterval;
  EMBER_LOG_DEBUG("Active daily offer: {}", running);
}

// Fills chkItemData with one flag per kind, at the index of the kind's number. A kind is needed
// when its stock is at or below the amount in chkItems: with an amount of 2, a stock of 2 is
// needed and 3 is not. An unlisted kind has the threshold 0. For autoGem the stock is ignored and
// a positive amount is enough.
void specOfferSetup::needItems() {
  if (isSpecOffer) return;
  chkItemData.clear();
  for (int number = 0; number < kItemKinds; ++number) {
    const auto kind = static_cast<specOfferEvent>(number);
    const auto listed = std::ranges::find(chkItems, kind, &specOfferLoot::item);
    const int threshold = listed == chkItems.end() ? 0 : listed->amount;
    chkItemData.push_back(kind == specOfferEvent::autoGem ? threshold > 0
                                                          : Prefs::GetInt(CounterOf(kind)) <= threshold);
  }
}

// The part of the loot that is needed, from 0 to 1: two needed entries out of four give 0.5. Empty
// loot would divide by zero, and without chkItemData the lookup would fail, so both give 0.
float specOfferSetup::NeededShare(const dailyOffer& offer) const {
  const std::vector<specOfferLoot>& loot = offer.daydailySpecOffer.loot;
  if (loot.empty() || chkItemData.empty()) return 0;
  const auto isNeeded = [this](const specOfferLoot& entry) { return chkItemData.at(static_cast<size_t>(entry.item)); };
  return static_cast<float>(std::ranges::count_if(loot, isNeeded)) / static_cast<float>(loot.size());
}

// Wraps the offer in a list of one, so that showOfferItem can take it in the same form as the
// daily deals.
void specOfferSetup::SetSpecialOffer(const Ref<dailyOffer>& offer) {
  actualSpecOffer = offer;
  specOffer = {offer};
}

void specOfferSetup::searchOffer() {
  if (isSpecOffer || specOfferEventPriorList.empty()) return;
  priorHits.clear();
  for (const Ref<dailyOffer>& offer : specOfferEventPriorList) priorHits.push_back(NeededShare(*offer));
  // max_element returns the first of equal values, so list order breaks ties: shares of 0.5, 1 and
  // 1 choose index 1.
  const auto best = static_cast<int>(std::ranges::max_element(priorHits) - priorHits.begin());
  SetSpecialOffer(specOfferEventPriorList[best]);
  const int firstDay = actualSpecOffer->daydailySpecOffer.specOfferActivationDay;
  if (priorHits[best] <= 0 || DailyRewardManager::RewardsCollected() < firstDay) return;
  if (IsPlayerBusy() || !IsMainScene() || Time::realNow - *lastSpecOfferShow <= SpecOfferShowInterval) return;

  isSpecOffer = true;
  // The end time and index are stored before the window is prepared, because preparing it reads
  // specOffer and the countdown needs actualSpecOfferDate.
  activatedEvent(best);
  PopUp(showOffer::specOffer);
}

void specOfferSetup::activatedEvent(int index) {
  if (!actualSpecOffer) return;
  const specOfferClass& offer = actualSpecOffer->daydailySpecOffer;
  // actualGameTime carries the debug offsets, so the end must carry them too. With Hours 24 and an
  // hour offset of 2, the end lies 26 hours after gameTime, which is 24 after the shifted clock.
  kSpecialOfferEnd.Write(setup::instance->gameTime +
                         TimeSpan(offer.Hours + debug_HourOffset, offer.Minutes + debug_MinuteOffset, 0));
  Prefs::SetInt(kSpecialOfferKey, index);
  loadspecOfferActiveEvent();
}

// Rebuilds the running offer from the preferences. The index is checked because the list may be
// shorter than when it was stored. An end already past is still accepted here; EndWhatHasRunOut
// clears it on its next pass.
void specOfferSetup::loadspecOfferActiveEvent() {
  const std::optional<DateTime> end = kSpecialOfferEnd.Read();
  const int index = Prefs::GetInt(kSpecialOfferKey);
  isSpecOffer = end && index >= 0 && index < std::ssize(specOfferEventPriorList);
  if (!isSpecOffer) return;
  actualSpecOfferDate = *end;
  SetSpecialOffer(specOfferEventPriorList[index]);
  // Special offers do not start on a calendar day. With 0, StartOf returns dailyTimer itself for
  // them.
  for (const Ref<dailyOffer>& offer : specOfferEventPriorList) offer->daydailySpecOffer.dailyDealActivationDay = 0;
  showOfferItem(specOffer, showOffer::specOffer);
  EMBER_LOG_DEBUG("Load SpecOffer!  {} actualTime: {}", end->ToIso(), actualGameTime.ToIso());
}

}  // namespace ember
