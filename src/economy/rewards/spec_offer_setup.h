#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/daily_offer.h"
#include "economy/rewards/spec_offer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "platform/date_time.h"

namespace ember {

class Button;
class Image;
class RewardTile;
class Text;
class shipData;

/// The offers of the main menu, and the grants by which rewards reach the inventory. A grant adds to one counter and
/// saves. It is static, since battles pay after the menu has gone, and it leaves refreshing the header to its caller.
/// The offers' schedule, window and purchase have a source file each in economy/offers/.
class specOfferSetup : public Component {
 public:
  /// What the window shows; `update` is neither, and the only mode in which new offers begin.
  enum class showOffer { dailyOffer, specOffer, update };

  static constexpr float kShowInterval = 600;

  static inline PerRun<bool> isSpecOffer{false};
  static inline PerRun<bool> isDailyOffer{false};
  /// When each kind last popped up, in seconds since launch.
  static inline PerRun<double> lastSpecOfferShow{std::numeric_limits<float>::lowest()};
  static inline PerRun<double> lastDailyOfferShow{std::numeric_limits<float>::lowest()};
  static inline Ref<specOfferSetup> instace;
  static inline PerRun<std::vector<Ref<shipData>>> buyedShip;

  static void Describe(Schema<specOfferSetup>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { CancelCalls(); }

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

  // The schedule.
  void chkOffer();
  void setOffersUpdate();
  void needItems();
  void searchOffer();
  void activatedEvent(int index);
  void loadspecOfferActiveEvent();

  // The window.
  /// Fills it with today's deal, or with the first special offer. Answers whether a deal is still running.
  bool showOfferItem(const std::vector<Ref<dailyOffer>>& offers, showOffer kind);
  void showDailyOfferWin() { PrepareWindow(showOffer::dailyOffer); }
  void showSpecOfferWin() { PrepareWindow(showOffer::specOffer); }
  void showOfferWin();
  void setTimersUI(bool on);
  void disableUiRayCast() { SetActive(uiRayCast, false); }
  void closeDailySpecOffer() {}
  /// Charges the diamonds or the video for the offer on show, and pays it. Each run of an offer sells once.
  void BuyShownOffer();

  /// Every ship. Where no offer component lives, the ships of content/tables/ships.yaml serve.
  std::vector<Ref<shipData>> shipsData;
  float multiply = 1;
  offerType actualOfferType = offerType::DailyDeal;
  Ref<dailyOffer> actualDay, actualSpecOffer;

  std::vector<Ref<dailyOffer>> dailyDays, specOfferEventPriorList;
  /// The current special offer alone.
  std::vector<Ref<dailyOffer>> specOffer;
  /// The player is short of an item while owning no more than this; of one that is not listed, while owning none.
  std::vector<specOfferLoot> chkItems;
  /// By kind: is the player short of it?
  std::vector<bool> chkItemData;
  /// By special offer: the share of its loot that the player is short of.
  std::vector<float> priorHits;
  showOffer setwin = showOffer::update;
  float SpecOfferShowInterval = kShowInterval;
  bool offerIsActive = false;
  DateTime actualGameTime, actualDailyDate, actualSpecOfferDate;
  /// The end of the offer last put into the window, and the span last measured against an offer's start or end.
  DateTime offerDate;
  TimeSpan ellapsedTime;
  int debug_DayOffset = 0, debug_HourOffset = 0, debug_MinuteOffset = 0;

  Ref<Object> specOfferWin, uiRayCast, dailyReward;
  Ref<Text> timerText, descriptionTex, nameTex, multiplyText, priceText, oldPriceText;
  Ref<Image> panel_screen, bg_screen;
  std::vector<Ref<RewardTile>> itemIcons;
  Ref<Button> buySpecButton;
  Ref<Object> diamondIcon, videoIcon, shortOfDiamonds;
  /// Shows what has been bought.
  Ref<Object> boughtWin;
  std::vector<Ref<RewardTile>> boughtIcons;
  Ref<Object> specOfferObject, dailyOfferObject, iconTimerUI;
  Ref<Text> specIconTimerText, dailyIconTimerText;

 private:
  static void DescribeWindow(Schema<specOfferSetup>& schema);

  void RefreshGameTime();
  int DayIndex() const;
  static DateTime StartOf(const dailyOffer& deal);
  float NeededShare(const dailyOffer& offer) const;
  void SetSpecialOffer(const Ref<dailyOffer>& offer);
  void StartDailyDealIfDue();
  void EndWhatHasRunOut();

  bool IsHomeClear() const;
  void PrepareWindow(showOffer kind);
  void PopUp(showOffer kind);
  void FillWindow(const specOfferClass& offer);
  void ShowCountdowns();

  Ref<dailyOffer> ShownOffer() const;
  /// Running, and not bought yet.
  bool IsOnSale(offerType type) const;
  std::string RunName(offerType type) const;
  void ShowPrice();
  void Deliver();
};

}  // namespace ember
