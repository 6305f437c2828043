/*
 * Gives the schema the fields of the garage's price records, with prices and required levels held
 * to zero or more.
 */
#include "arsenal/records/price_rows.h"

#include "engine/content/schema.h"

namespace ember {

void currency::Describe(Schema<currency>& schema) {
  // The currency flags are independent of each other here. When both are set, diamonds win, by the
  // rule stated at the declaration.
  schema.Field("diamond", &currency::diamond)
      .Field("crystal", &currency::crystal)
      .Field("droneCard", &currency::droneCard)
      .Field("shieldCard", &currency::shieldCard)
      .Field("price", &currency::price, NonNegative)
      .Field("coinPrice", &currency::coinPrice, NonNegative)
      .Field("finishedLevel", &currency::finishedLevel, NonNegative);
}

void fireLevel::Describe(Schema<fireLevel>& schema) {
  // This record has an amount for each currency instead of flags, so one step can ask for several
  // at once.
  schema.Field("levelUpdatePrice", &fireLevel::levelUpdatePrice, NonNegative)
      .Field("levelUpdateCrystal", &fireLevel::levelUpdateCrystal, NonNegative)
      .Field("levelUpdateDiamond", &fireLevel::levelUpdateDiamond, NonNegative)
      .Field("levelUpdateGem", &fireLevel::levelUpdateGem, NonNegative)
      .Field("finishedLevel", &fireLevel::finishedLevel, NonNegative);
}

void garageData::Describe(Schema<garageData>& schema) {
  // `isBuy` is left out, so it does not come from content and starts as false.
  schema.Field("isPurchasable", &garageData::isPurchasable)
      .Field("isFixBuyed", &garageData::isFixBuyed)
      .Field("diamondPrice", &garageData::diamondPrice, NonNegative)
      .Field("gemPrice", &garageData::gemPrice, NonNegative)
      .Field("infoMessage1", &garageData::infoMessage1)
      .Field("infoMessage2", &garageData::infoMessage2);
}

}  // namespace ember
