/*
 * Buys, draws, pays and opens loot boxes, and keeps their cooldowns. A table of pointers to
 * members, reached through BoxOf, lets the same code serve each colour. BuyBox raises the owned
 * count; selectOpenBoxAnim runs the colour's lottery, which pays the prizes and fills the slots;
 * openBox then takes the box off the count and starts the cooldown. Owned counts sit in Prefs,
 * while the cooling flags are members of shop that RestoreCooldowns rebuilds from Prefs.
 * refreshBox turns both into buttons, prices and reasons.
 */
#include <array>

#include "ads/analytics.h"
#include "economy/shop/box_lottery.h"
#include "economy/shop/shop.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "menu/split_date.h"
#include "menu/switching.h"

namespace ember {
namespace {

// The kinds count from 1 and the tables from 0, hence the `kind - 1` in the lookups. The length of
// kKinds also sets the number of rows in BoxOf.
constexpr int kBlue = 1;
constexpr int kSilver = 2;
constexpr int kGold = 3;
constexpr int kKinds[] = {kBlue, kSilver, kGold};
/// A cooldown that has ended is stored with the year 1.
constexpr int kFirstRealYear = 2020;

/// Pays one item, if its code is at least `first` and below `end`.
bool AddOneOf(int code, int first, int end) {
  // The end is excluded: addBooster passes 2 and 8, so code 7 pays a booster, while code 8, the
  // first ship, pays nothing and returns false.
  const bool fits = code >= first && code < end;
  if (fits) Prefs::AddInt(BoxPrize{code}.Counter(), 1);
  Prefs::Save();
  return fits;
}

// The tests run from the highest range down, so the first match settles the sort: code 9 fails the
// gem test at 18, passes the ship test at 8 and goes to addShip. Coins and diamonds fall through
// and pay `amount`; the other sorts pay one item, whatever `amount` says.
void Pay(const BoxPrize& prize) {
  if (prize.code >= BoxPrize::kFirstGem) return shop::addGem(prize.code);
  if (prize.code >= BoxPrize::kFirstShip) return shop::addShip(prize.code);
  if (prize.code >= BoxPrize::kFirstBooster) return shop::addBooster(prize.code);
  Prefs::AddInt(prize.Counter(), prize.amount);
  Prefs::Save();
}

/// Shows the child of the stand-in that is named for the reason, and none when the box can be opened.
void ShowWhyShut(const Object& shut, std::string_view reason) {
  for (Object* child : shut.Children()) child->SetActive(child->Name() == reason);
}

}  // namespace

/// What differs between the kinds of box.
struct shop::Box {
  /// Also the prefix of the cooldown's keys.
  std::string Counter() const { return std::string(colour) + "LootBox"; }
  int Owned() const { return Prefs::GetInt(Counter()); }

  const char* colour;
  // These point to members and hold no values, so one constant table is enough: `this->*box.price`
  // reads the price from the shop at hand, including one set through the schema.
  void (shop::*lottery)();
  void (setup::*startCooldown)();
  int shop::*price;
  bool shop::*coolingDown;
  Ref<Object> shop::*openButton, shop::*shut;
  Ref<Image> shop::*buyButton;
  Ref<Text> shop::*timer, shop::*countPrint, shop::*pricePrint;
  std::vector<Ref<Image>> shop::*pictures;
  std::vector<Ref<Text>> shop::*amounts, shop::*names;
};

const shop::Box& shop::BoxOf(int kind) {
  // The rows are filled by position, in the order in which Box declares its fields. Two neighbours
  // of the same type, such as timer and countPrint, would still compile if swapped, so a new field
  // needs its value at the same place in each row.
  static constexpr std::array<Box, std::size(kKinds)> kBoxes{{
      {"blue", &shop::blue_lottery, &setup::startBlueLootBox, &shop::buyBlueDiamondPrice, &shop::isLootBlueBoxTimer,
       &shop::blueOpenButton, &shop::blueShut, &shop::buyBlueDiamond, &shop::blueLootBoxTimer, &shop::blueLootBoxPrint,
       &shop::blueDiamondPrint, &shop::blueButtons, &shop::blueText, &shop::blueNames},
      {"silver", &shop::silver_lottery, &setup::startSilverLootBox, &shop::buySilverDiamondPrice,
       &shop::isLootSilverBoxTimer, &shop::silverOpenButton, &shop::silverShut, &shop::buySilverDiamond,
       &shop::silverLootBoxTimer, &shop::silverLootBoxPrint, &shop::silverDiamondPrint, &shop::silverButtons,
       &shop::silverText, &shop::silverNames},
      {"gold", &shop::gold_lottery, &setup::startGoldLootBox, &shop::buyGoldDiamondPrice, &shop::isLootGoldBoxTimer,
       &shop::goldOpenButton, &shop::goldShut, &shop::buyGoldDiamond, &shop::goldLootBoxTimer, &shop::goldLootBoxPrint,
       &shop::goldDiamondPrint, &shop::goldButtons, &shop::goldText, &shop::goldNames},
  }};
  // Kind 3 reads row 2. Kind 0 turns into a huge unsigned index, for which `at` throws rather than
  // read outside the table.
  return kBoxes.at(kind - 1);
}

void shop::DescribeBoxes(Schema<shop>& schema) {
  constexpr const char* kSettings[][10] = {
      {"buyBlueDiamondPrice", "blueOpenButton", "blueShut", "buyBlueDiamond", "blueLootBoxTimer", "blueLootBoxPrint",
       "blueDiamondPrint", "blueButtons", "blueText", "blueNames"},
      {"buySilverDiamondPrice", "silverOpenButton", "silverShut", "buySilverDiamond", "silverLootBoxTimer",
       "silverLootBoxPrint", "silverDiamondPrint", "silverButtons", "silverText", "silverNames"},
      {"buyGoldDiamondPrice", "goldOpenButton", "goldShut", "buyGoldDiamond", "goldLootBoxTimer", "goldLootBoxPrint",
       "goldDiamondPrint", "goldButtons", "goldText", "goldNames"}};
  for (const int kind : kKinds) {
    const Box& box = BoxOf(kind);
    // Unpacks the ten names of a row by position, so this order must match the columns of
    // kSettings, and a new column needs a new name here.
    const auto& [price, openButton, shut, buyButton, timer, countPrint, pricePrint, pictures, amounts, names] =
        kSettings[kind - 1];
    schema.Field(price, box.price)
        .Required(openButton, box.openButton)
        .Required(shut, box.shut)
        .Required(buyButton, box.buyButton)
        .Required(timer, box.timer)
        .Required(countPrint, box.countPrint)
        .Required(pricePrint, box.pricePrint)
        .Required(pictures, box.pictures)
        .Required(amounts, box.amounts)
        .Required(names, box.names);
  }
  schema.Required("prizes", &shop::prizes)
      .Required("prizeNames", &shop::prizeNames)
      .Required("openLootBoxAnims", &shop::openLootBoxAnims)
      .Required("lootBoxShop", &shop::lootBoxShop)
      .Required("lootBoxAnimWin", &shop::lootBoxAnimWin);
  schema.Action("buyBlueBox", &shop::buyBlueBox)
      .Action("buySilverBox", &shop::buySilverBox)
      .Action("buyGoldBox", &shop::buyGoldBox)
      .Action("selectOpenBoxAnim", &shop::selectOpenBoxAnim)
      .Action("openBox", &shop::openBox)
      .Action("refreshBox", &shop::refreshBox);
}

void shop::RestoreCooldowns() {
  for (const int kind : kKinds) {
    const Box& box = BoxOf(kind);
    // openBox stores the kind under `_Value` when it starts a cooldown, so a value above 0 tells
    // that one was begun. At least one box must also be owned for the flag to be set.
    this->*box.coolingDown = Prefs::GetInt(box.Counter() + "_Value") > 0 && box.Owned() > 0;
    SwitchObjectOf(this->*box.timer, this->*box.coolingDown);
  }
}

void shop::refreshBox() {
  // selectOpenBoxAnim switches lootBoxShop off, so the refresh that follows a payout stops here;
  // the panel needs another call once it is back on.
  if (!IsOn(lootBoxShop)) return;
  for (const int kind : kKinds) {
    const Box& box = BoxOf(kind);
    if (!Prefs::HasKey(box.Counter())) {
      Prefs::SetInt(box.Counter(), 0);
      Prefs::Save();
    }
    (this->*box.countPrint)->text = Wallet::FormatAmount(box.Owned());
    (this->*box.pricePrint)->text = Wallet::FormatAmount(this->*box.price);
    ShowAffordable((this->*box.buyButton)->object(), this->*box.price);
    const bool openable = box.Owned() > 0 && !(this->*box.coolingDown);
    SetActive(this->*box.openButton, openable);
    // Cooling is tested first and so hides the other two reasons. With no cooldown, no box owned
    // and a price of 2, a balance of 3 diamonds gives `none` and a balance of 1 gives `dear`.
    const char* reason = this->*box.coolingDown ? "cooling" : Wallet::Diamonds() >= this->*box.price ? "none" : "dear";
    ShowWhyShut(*(this->*box.shut), openable ? "" : reason);
  }
  SetActive(downDoc, !IsOn(lootBoxAnimWin));
}

void shop::showOpenButton() {
  // Switches on all three, then leaves it to refreshBox to take away those that cannot be opened,
  // which it does while lootBoxShop is on.
  SwitchOn({blueOpenButton, silverOpenButton, goldOpenButton});
  refreshBox();
}

void shop::hideOpenButton() { SwitchOff({blueOpenButton, silverOpenButton, goldOpenButton}); }

void shop::BuyBox(int kind) {
  const Box& box = BoxOf(kind);
  // A price of 2 with 2 diamonds leaves 0 and adds one box. With fewer, the call ends without a
  // change or a redraw.
  if (Wallet::Diamonds() < this->*box.price) return;
  Prefs::AddInt(box.Counter(), 1);
  Wallet::SetDiamonds(Wallet::Diamonds() - this->*box.price);
  RefreshWallet();
}

// The prizes are paid here, but the box leaves the count in openBox, so the two calls belong
// together, one for one and with the same kind.
void shop::selectOpenBoxAnim(int kind) {
  const Box& box = BoxOf(kind);
  EMBER_LOG_DEBUG("*** LootBox value: {}  blueBoxe cnt: {}", kind, BoxOf(kBlue).Owned());
  for (const Ref<Object>& opening : openLootBoxAnims) opening->SetActive(false);
  if (setup::instance) setup::instance->hideHeader();
  SwitchOff({lootBoxShop, downDoc});
  lootBoxAnimWin->SetActive(true);
  if (kind == kBlue)
    EMBER_LOG_DEBUG("{}", box.Owned() > 0 ? "*** LootBox blue open!" : "***  dont open LootBox blue !");
  // By now the window is up and the openings are off; with no box owned it stays that way, and no
  // prize is drawn, paid or reported.
  if (box.Owned() <= 0) return;

  (this->*box.lottery)();
  openLootBoxAnims.at(kind - 1)->SetActive(true);
  Analytics::Log(std::string("lootbox_open_") + box.colour);
}

void shop::blue_lottery() { PayAndShow(BoxOf(kBlue), DrawBlueBox()); }

void shop::silver_lottery() {
  const std::vector<BoxPrize> drawn = DrawSilverBox();
  if (drawn.at(1).code >= BoxPrize::kFirstGem) EMBER_LOG_DEBUG("*** ADD GEM Call!");
  PayAndShow(BoxOf(kSilver), drawn);
}

void shop::gold_lottery() { PayAndShow(BoxOf(kGold), DrawGoldBox()); }

void shop::addBooster(int code) { AddOneOf(code, BoxPrize::kFirstBooster, BoxPrize::kFirstShip); }

void shop::addShip(int code) { AddOneOf(code, BoxPrize::kFirstShip, BoxPrize::kFirstGem); }

void shop::addGem(int code) {
  EMBER_LOG_DEBUG("*** Add GEM RND4 {}", code);
  // The result limits this message to codes that were paid. Code 20 is logged as 2, counted from
  // the first gem.
  if (AddOneOf(code, BoxPrize::kFirstGem, BoxPrize::kCodes))
    EMBER_LOG_DEBUG("*** Add GEM: {}", code - BoxPrize::kFirstGem);
}

void shop::PayAndShow(const Box& box, const std::vector<BoxPrize>& drawn) {
  // Slot n of the box shows prize n of the draw. The three lists need a slot for each prize, and
  // prizes and prizeNames an entry for its code, because `at` throws otherwise.
  for (size_t slot = 0; slot < drawn.size(); ++slot) {
    const BoxPrize& prize = drawn[slot];
    Pay(prize);
    (this->*box.pictures).at(slot)->picture = prizes.at(prize.code);
    (this->*box.amounts).at(slot)->text = prize.Label();
    (this->*box.names).at(slot)->text = prizeNames.at(prize.code);
  }
  // Once for the whole draw, after the last payment, so that the header and prices show the final
  // balance.
  RefreshWallet();
}

void shop::openBox(int kind) {
  const Box& box = BoxOf(kind);
  const std::string counter = box.Counter();
  EMBER_LOG_DEBUG("*** LootBox openBox anim: {}", kind);
  if (kind == kGold) {
    EMBER_LOG_DEBUG("*** gold Lootbox db: {}", box.Owned());
    EMBER_LOG_DEBUG("{}", box.Owned() > 0 ? "*** gold Lootbox show" : "*** gold Lootbox hide");
  }
  // Read before the count goes down, so that opening the last box still shows its timer.
  SwitchObjectOf(this->*box.timer, box.Owned() > 0);
  if (box.Owned() > 0) {
    this->*box.coolingDown = true;
    Prefs::AddInt(counter, -1);
    const SplitDate cooldown{counter};
    // A year below the limit means that no cooldown is running, so one is started: a stored year
    // of 1 passes, while a real one leaves the running cooldown alone. `_Value` then records the
    // kind for RestoreCooldowns to find.
    if (Prefs::GetInt(cooldown.Key("_year")) < kFirstRealYear && setup::instance) {
      ((*setup::instance).*box.startCooldown)();
      hideOpenButton();
      Prefs::SetInt(cooldown.Key("_Value"), kind);
    }
  }
  Prefs::Save();
  refreshBox();
  // Has to follow refreshBox, which may have switched downDoc on again.
  SetActive(downDoc, false);
}

}  // namespace ember
