/*
 * Sells the offer on show, for diamonds or for a video. Each run of an offer has a name, and
 * storing that name on delivery is what takes the run off sale. Both ways of paying end in
 * `Deliver`, which records the purchase, hands out the items and shows them.
 */
#include "ads/ad_manager.h"
#include "economy/rewards/reward_tile.h"
#include "economy/rewards/spec_offer_setup.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "menu/wallet.h"

namespace ember {
namespace {

/// Holds the name of the run that was bought last.
const char* BoughtKey(offerType type) { return type == offerType::DailyDeal ? "dailyDeal_bought" : "specOffer_bought"; }

}  // namespace

Ref<dailyOffer> specOfferSetup::ShownOffer() const {
  return actualOfferType == offerType::DailyDeal ? actualDay : actualSpecOffer;
}

std::string specOfferSetup::RunName(offerType type) const {
  if (type == offerType::SpecOffer) return actualSpecOfferDate.ToIso();
  // A new date or day index makes a new name, so the next daily deal is on sale without the stored
  // one being cleared.
  return fmt::format("{} {}", actualGameTime.Date().ToIso(), DayIndex());
}

bool specOfferSetup::IsOnSale(offerType type) const {
  const bool running = type == offerType::DailyDeal ? isDailyOffer : isSpecOffer;
  return running && Prefs::GetString(BoughtKey(type)) != RunName(type);
}

void specOfferSetup::ShowPrice() {
  const int price = ShownOffer()->daydailySpecOffer.price;
  SetActive(diamondIcon, price > 0);
  SetActive(videoIcon, price <= 0);
  SetActive(shortOfDiamonds, Wallet::Diamonds() < price);
  // A price of zero or less stands for a video, so the button then depends on one being available.
  if (buySpecButton) buySpecButton->interactable = price > 0 ? Wallet::Diamonds() >= price : AdManager::CanOfferVideo();
}

void specOfferSetup::BuyShownOffer() {
  if (setwin == showOffer::update || !IsOnSale(actualOfferType)) return;
  const int price = ShownOffer()->daydailySpecOffer.price;
  if (price <= 0) {
    // The offer and its type are captured at the press, because those on show may change while the
    // video plays.
    AdManager::PlayVideo(*this, [this, offer = ShownOffer(), type = actualOfferType] {
      // It is owed even if it ran out during the video.
      actualOfferType = type;
      (type == offerType::DailyDeal ? actualDay : actualSpecOffer) = offer;
      Deliver();
    });
  } else if (Wallet::Diamonds() >= price) {
    Wallet::SetDiamonds(Wallet::Diamonds() - price);
    Deliver();
  }
}

void specOfferSetup::Deliver() {
  Prefs::SetString(BoughtKey(actualOfferType), RunName(actualOfferType));
  buyItems();

  const std::vector<specOfferLoot>& loot = ShownOffer()->daydailySpecOffer.loot;
  // Icons beyond the loot are hidden, as they may still show an earlier purchase.
  for (size_t i = 0; i < boughtIcons.size(); ++i) {
    boughtIcons[i]->object().SetActive(i < loot.size());
    if (i < loot.size()) boughtIcons[i]->Show(loot[i].item, loot[i].amount);
  }
  SetActive(boughtWin, true);
  ShowCountdowns();
}

}  // namespace ember
