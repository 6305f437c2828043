/*
 * Fills, opens and closes the one window that the daily deal and the special offer share, and
 * keeps the countdowns current. PopUp calls PrepareWindow, which waits for a clear home screen,
 * sets setwin and lets chkOffer fill the window through showOfferItem. A second later showOfferWin
 * opens it, or waits if the preparation is still pending. ShowCountdowns closes it once its offer
 * is no longer on sale and puts setwin back to update, which lets chkOffer start offers again.
 */
#include "ads/analytics.h"
#include "battle/utilities.h"
#include "economy/calendar/daily_reward_manager.h"
#include "economy/rewards/reward_tile.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr float kPopUpSeconds = 1;
constexpr float kRetrySeconds = 2;
constexpr const char* kPrepareCall = "prepareOfferWin";
// PopUp schedules this call by name alone, without a function, so it must stay equal to the action
// name registered in DescribeWindow.
constexpr const char* kShowCall = "showOfferWin";
constexpr Vec2 kIconStep{220, 0};
constexpr Vec2 kIconsCentre{0, -122};

void Print(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void specOfferSetup::DescribeWindow(Schema<specOfferSetup>& schema) {
  using Self = specOfferSetup;
  schema.Field("specOfferWin", &Self::specOfferWin)
      .Field("uiRayCast", &Self::uiRayCast)
      .Field("dailyReward", &Self::dailyReward)
      .Field("timerText", &Self::timerText)
      .Field("descriptionTex", &Self::descriptionTex)
      .Field("nameTex", &Self::nameTex)
      .Field("multiplyText", &Self::multiplyText)
      .Field("priceText", &Self::priceText)
      .Field("oldPriceText", &Self::oldPriceText)
      .Field("panel_screen", &Self::panel_screen)
      .Field("bg_screen", &Self::bg_screen)
      .Field("itemIcons", &Self::itemIcons)
      .Field("buySpecButton", &Self::buySpecButton)
      .Field("diamondIcon", &Self::diamondIcon)
      .Field("videoIcon", &Self::videoIcon)
      .Field("shortOfDiamonds", &Self::shortOfDiamonds)
      .Field("boughtWin", &Self::boughtWin)
      .Field("boughtIcons", &Self::boughtIcons)
      .Field("specOfferObject", &Self::specOfferObject)
      .Field("dailyOfferObject", &Self::dailyOfferObject)
      .Field("iconTimerUI", &Self::iconTimerUI)
      .Field("specIconTimerText", &Self::specIconTimerText)
      .Field("dailyIconTimerText", &Self::dailyIconTimerText);
  schema.Action("showDailyOfferWin", &Self::showDailyOfferWin)
      .Action("showSpecOfferWin", &Self::showSpecOfferWin)
      .Action("showOfferWin", &Self::showOfferWin)
      .Action("disableUiRayCast", &Self::disableUiRayCast)
      .Action("closeDailySpecOffer", &Self::closeDailySpecOffer)
      .Action("BuyShownOffer", &Self::BuyShownOffer);
}

// Daily deals are matched by today's index, while for a special offer the first entry is taken.
// False means either that nothing matched, which leaves all fields but the game time as they were,
// or that the offer is over, in which case the window has still been filled.
bool specOfferSetup::showOfferItem(const std::vector<Ref<dailyOffer>>& offers, showOffer kind) {
  RefreshGameTime();
  const bool daily = kind == showOffer::dailyOffer;
  const auto shown = std::ranges::find_if(offers, [&](const Ref<dailyOffer>& offer) {
    return !daily || offer->daydailySpecOffer.dailyDealActivationDay == DayIndex();
  });
  if (shown == offers.end()) return false;

  const specOfferClass& offer = (*shown)->daydailySpecOffer;
  // A deal with activation day 3 and Hours 24 begins three days after dailyTimer and ends four
  // days after it.
  offerDate = StartOf(**shown) + TimeSpan(offer.Hours, offer.Minutes, 0);
  ellapsedTime = offerDate - setup::instance->gameTime;
  actualDay = *shown;
  // Written for deals only, so that showing a special offer does not overwrite the end that the
  // deal's countdown uses.
  if (daily) actualDailyDate = offerDate;
  FillWindow(offer);
  return actualGameTime < offerDate;
}

void specOfferSetup::FillWindow(const specOfferClass& offer) {
  Print(nameTex, offer.name);
  Print(descriptionTex, offer.description);
  Print(multiplyText, offer.valueIndication);
  Print(priceText, offer.price_print);
  Print(oldPriceText, offer.oldPrice);
  SwitchObjectOf(oldPriceText, !offer.oldPrice.empty());
  SwitchObjectOf(bg_screen, static_cast<bool>(offer.bg_Screen));
  if (bg_screen) bg_screen->picture = offer.bg_Screen;
  // Unlike the background, which is hidden when the offer has none, the panel keeps its previous
  // picture.
  if (panel_screen && offer.panel_Screen) panel_screen->picture = offer.panel_Screen;

  // With empty loot, size() - 1 below would wrap around, and with more entries than tiles some
  // loot would stay unseen. In both cases the tiles are left as they are.
  if (offer.loot.empty() || offer.loot.size() > itemIcons.size()) return;
  const float middle = static_cast<float>(offer.loot.size() - 1) / 2;
  for (size_t i = 0; i < itemIcons.size(); ++i) {
    Object& icon = itemIcons[i]->object();
    icon.SetActive(i < offer.loot.size());
    if (i >= offer.loot.size()) continue;
    // Centres the row whatever its length: three tiles have the middle 1 and stand at -220, 0 and
    // 220, two have 0.5 and stand at -110 and 110.
    icon.SetLocalPosition(kIconsCentre + kIconStep * (static_cast<float>(i) - middle));
    itemIcons[i]->Show(offer.loot[i].item, offer.loot[i].amount);
  }
}

bool specOfferSetup::IsHomeClear() const { return !IsOn(dailyReward) && !IsOn(boughtWin) && Navigation::IsAtHome(); }

void specOfferSetup::PopUp(showOffer kind) {
  PrepareWindow(kind);
  CallLater(kShowCall, kPopUpSeconds);
}

void specOfferSetup::PrepareWindow(showOffer kind) {
  // At most one preparation is pending, so a newer request replaces a waiting one, even of the
  // other kind.
  CancelCall(kPrepareCall);
  // An open window must not change under the player's finger.
  if (!dailyReward || IsOn(specOfferWin)) return;
  const bool daily = kind == showOffer::dailyOffer;
  if (!IsHomeClear()) {
    if (daily) EMBER_LOG_DEBUG("*** Daily win active!");
    return CallLater(kPrepareCall, kRetrySeconds, [this, kind] { PrepareWindow(kind); });
  }
  SetActive(uiRayCast, true);
  // Must be set before chkOffer below, which picks the offer to fill in by setwin. The time of
  // showing is also taken here, not when the window opens.
  setwin = kind;
  actualOfferType = daily ? offerType::DailyDeal : offerType::SpecOffer;
  (daily ? lastDailyOfferShow : lastSpecOfferShow) = Time::realNow;
  chkOffer();
}

// Opens the prepared window. While the home screen is covered or the preparation is pending, it
// tries again every two seconds. If setwin is still update, nothing was prepared and nothing
// opens.
void specOfferSetup::showOfferWin() {
  CancelCall(kShowCall);
  if (!dailyReward || IsOn(specOfferWin)) return;
  if (!IsHomeClear() || IsCallPending(kPrepareCall)) return CallLater(kShowCall, kRetrySeconds);
  if (setwin == showOffer::update) return;

  // The window has to be active first, since ShowCountdowns skips the price and the sale check for
  // a closed one. It may close the window again at once, which is why its state is tested once
  // more before logging.
  SetActive(specOfferWin, true);
  ShowCountdowns();
  const std::string day = std::to_string(DailyRewardManager::RewardsCollected());
  if (!IsOn(specOfferWin)) return Analytics::Log("offer_unknown_show", "day", day);
  Analytics::Log(actualOfferType == offerType::DailyDeal ? "offer_daily_show" : "offer_spec_show",
                 {{"offer_id", ShownOffer()->daydailySpecOffer.IAP_ID}, {"day", day}});
}

void specOfferSetup::setTimersUI(bool on) {
  SwitchObjectOf(timerText, on);
  if (dailyIconTimerText) SetActive(iconTimerUI, on);
}

void specOfferSetup::ShowCountdowns() {
  // A deal also ends with its calendar day.
  const DateTime dealEnd = std::min(actualDailyDate, actualGameTime.Date().AddDays(1));
  // At 20:00, a deal that ends at 10:00 tomorrow shows four hours, the time left to midnight. An
  // offer that is not running gets an empty text.
  const std::string dealLeft = isDailyOffer ? Utilities::FormatTime(dealEnd - actualGameTime) : "";
  const std::string specialLeft = isSpecOffer ? Utilities::FormatTime(actualSpecOfferDate - actualGameTime) : "";
  Print(dailyIconTimerText, dealLeft);
  Print(specIconTimerText, specialLeft);
  Print(timerText, setwin == showOffer::specOffer ? specialLeft : dealLeft);
  if (isDailyOffer || isSpecOffer) SetActive(uiRayCast, true);
  SetActive(dailyOfferObject, IsOnSale(offerType::DailyDeal));
  SetActive(specOfferObject, IsOnSale(offerType::SpecOffer));

  if (!IsOn(specOfferWin)) return;
  if (IsOnSale(actualOfferType)) return ShowPrice();
  specOfferWin->SetActive(false);
  // searchOffer and StartDailyDealIfDue run only in this state, so without the reset no further
  // offer would start by itself.
  setwin = showOffer::update;
}

}  // namespace ember
