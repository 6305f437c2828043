#pragma once

#include <string_view>
#include <vector>

#include "economy/rewards/daily_offer.h"
#include "economy/rewards/spec_offer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class shipData;

/// The offers of the main menu, and the grants by which rewards reach the inventory. A grant adds to one counter and
/// saves. It is static, since battles pay after the menu has gone, and it leaves refreshing the header to its caller.
class specOfferSetup : public Component {
 public:
  static inline Ref<specOfferSetup> instace;
  static inline PerRun<std::vector<Ref<shipData>>> buyedShip;

  static void Describe(Schema<specOfferSetup>& schema);
  void OnEnable() override;

  /// Pays any kind. `autoGem` is the gem of a bought ship drawn at random, and is skipped when there is none.
  static void Grant(specOfferEvent kind, int value);

  static void setFirePower(int value) { Grant(specOfferEvent::firePower, value); }
  static void setSuperPower(int value) { Grant(specOfferEvent::superPower, value); }
  static void setExtraLife(int value) { Grant(specOfferEvent::extraLife, value); }
  static void setShield(int value) { Grant(specOfferEvent::shield, value); }
  static void setBomb(int value) { Grant(specOfferEvent::bomb, value); }
  static void setRetarder(int value) { Grant(specOfferEvent::retarder, value); }
  static void setCoins(int value) { Grant(specOfferEvent::coins, value); }
  static void setDiamonds(int value) { Grant(specOfferEvent::diamonds, value); }
  static void setBlueLootBox(int value) { Grant(specOfferEvent::blueLootBox, value); }
  static void setSilverLootBox(int value) { Grant(specOfferEvent::silverLootBox, value); }
  static void setGoldLootBox(int value) { Grant(specOfferEvent::goldLootBox, value); }
  static void setDroneCard(int value) { Grant(specOfferEvent::droneCard, value); }
  static void setShieldCard(int value) { Grant(specOfferEvent::shieldCard, value); }
  /// `cnt` is the gem's colour, "0" to "9".
  static void setGems(std::string_view cnt, int value);

  static void getBuyedShip();
  /// Pays an offer's loot and refreshes the header.
  void checkItem(const dailyOffer& offer);
  /// Pays the offer shown last. It charges nothing, so it must not be bound to a button by itself.
  void buyItems();

  /// Every ship. Where no offer component lives, the ships of content/tables/ships.yaml serve.
  std::vector<Ref<shipData>> shipsData;
  float multiply = 1;
  offerType actualOfferType = offerType::DailyDeal;
  Ref<dailyOffer> actualDay, actualSpecOffer;
};

}  // namespace ember
