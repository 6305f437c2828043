/*
 * Binds the offer component to its content and sets it up when enabled. The window's own fields
 * are described separately by `DescribeWindow`.
 */
#include "economy/rewards/spec_offer_setup.h"

#include "arsenal/records/ship_data.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(specOfferSetup);

void specOfferSetup::Describe(Schema<specOfferSetup>& schema) {
  schema.Required("shipsData", &specOfferSetup::shipsData)
      .Field("dailyDays", &specOfferSetup::dailyDays)
      .Field("specOfferEventPriorList", &specOfferSetup::specOfferEventPriorList)
      .Field("chkItems", &specOfferSetup::chkItems)
      .Field("SpecOfferShowInterval", &specOfferSetup::SpecOfferShowInterval)
      .Field("debug_DayOffset", &specOfferSetup::debug_DayOffset)
      .Field("debug_HourOffset", &specOfferSetup::debug_HourOffset)
      .Field("debug_MinuteOffset", &specOfferSetup::debug_MinuteOffset)
      .Action("chkOffer", &specOfferSetup::chkOffer)
      .Action("setOffersUpdate", &specOfferSetup::setOffersUpdate);
  DescribeWindow(schema);
}

void specOfferSetup::OnEnable() {
  // The first component enabled keeps the place and a later one does not displace it. `AllShips`
  // takes its ships from this instance.
  if (!instace) instace = this;
  // Each enabling returns to `update`, the mode in which new offers may begin.
  setwin = showOffer::update;
  needItems();
}

}  // namespace ember
