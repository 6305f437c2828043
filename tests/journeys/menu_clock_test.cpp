/*
 * Checks the menu's clock and what runs on it: the daily reward, the free spin, the shop video and
 * the loot boxes. The tests let time pass by running the game or by moving the device's clock
 * while the game is out of focus, then compare labels, flags and stored dates. Dates are stored in
 * parts under separate Prefs keys, which lets a test damage a single part. The last tests take the
 * time from a server whose answer is prepared before the scene loads.
 */
#include "battle/utilities.h"
#include "economy/modes/quick_battle_controller.h"
#include "economy/shop/shop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menu/split_date.h"
#include "platform/device.h"
#include "support/menu_journey.h"
#include "support/online_test.h"

namespace ember {
namespace {

constexpr SplitDate kCycleStart{"DailyReward"};
// The suffix goes after the part, as in "DailyReward_day_next", so both dates share one prefix
// without sharing keys.
constexpr SplitDate kNextCollect{"DailyReward", "_next"};

class MenuClock : public MenuJourney {
 protected:
  // The clock has to move between losing and regaining the focus, since the return is when the
  // menu sets its time again. The short run afterwards lets labels and flags catch up, and takes
  // 0.3 seconds off any countdown.
  void ComeBackAfter(TimeSpan away) {
    game->SetFocus(false);
    Device::Current().AdvanceClock(away);
    game->SetFocus(true);
    game->Run(0.3F);
  }

  // Bare widgets that a test hands to the menu or the shop, so it can read a timer without the
  // screen around it.
  static Text& NewText() { return Object::Create("text").Add<Text>(); }
  static Object& NewButton() { return Object::Create("button").Add<Button>().object(); }
  static void SetRewardDue(DateTime date) { Utilities::SetPlayerPref("DailyRewardNextCollect", date); }
};

TEST_F(MenuClock, TheFirstRunStartsTheCycleAndLaterRunsKeepIt) {
  const DateTime first = options.now;
  Launch();
  EXPECT_EQ(kCycleStart.Read(), first);
  EXPECT_EQ(kNextCollect.Read(), first.AddDays(1));
  EXPECT_NEAR((Menu().gameTime - first).TotalSeconds(), 1.5, 0.1);

  // With its day gone, the next date can't be read. It must be worked out again as a day after the
  // start, while the start itself stays as it was three hours ago.
  Prefs::DeleteKey("DailyReward_day_next");
  Reopen(TimeSpan::FromHours(3));
  Launch();
  EXPECT_NEAR((setup::FirstOpenServerTime() - first).TotalSeconds(), 0, 0.1);
  EXPECT_EQ(Menu().dailyTimer, first);
  EXPECT_EQ(Menu().nextTime, first.AddDays(1));

  // Month 13 makes the start itself unreadable, so a new cycle begins at the present time, three
  // hours after the first launch. Comparing hours this way needs a first launch before 21:00.
  Prefs::SetInt("DailyReward_month", 13);
  Reopen();
  Launch();
  EXPECT_EQ(kCycleStart.Read().value().Hour(), first.Hour() + 3);
  ExpectHome();
}

TEST_F(MenuClock, RunsWhilePausedAndIsSetAgainWithTheFocus) {
  Launch();
  const DateTime before = Menu().gameTime;
  // A scale of 0 stops game time, yet the menu's clock must still move on by two seconds.
  Time::scale = 0;
  game->Run(2);
  EXPECT_NEAR((Menu().gameTime - before).TotalSeconds(), 2, 0.05);
  ComeBackAfter(TimeSpan::FromDays(2));
  EXPECT_EQ(Menu().gameTime.Day(), before.Day() + 2);
  EXPECT_EQ(*quickBattleController::actualDay, 3);
}

TEST_F(MenuClock, TheFreeSpinCoolsDownForHalfAnHourUnlessAVideoPaid) {
  Launch();
  setup& menu = Menu();
  menu.spinnerButon = NewButton();
  menu.timerPrint = NewText();
  menu.freePrint = NewText();
  // A spin paid with a video must not store a cooldown date.
  menu.setADSpin(true);
  menu.startSpinnerTimer();
  EXPECT_FALSE(SplitDate{"spinWheel"}.Exists());

  menu.setADSpin(false);
  menu.pressedButton();
  menu.startSpinnerTimer();
  ComeBackAfter(TimeSpan::FromMinutes(20));
  // 30 minutes less 20, less the 0.3 seconds run after the return, leaves 9:59.7, which is cut to
  // whole seconds.
  EXPECT_EQ(menu.timerPrint->text, "00:09:59");
  EXPECT_FALSE(menu.spinnerButon->IsActive() || menu.freePrint->IsLive());

  ComeBackAfter(TimeSpan::FromMinutes(10));
  EXPECT_TRUE(menu.spinnerButon->Get<Button>().IsLive() && menu.freePrint->IsLive());
  EXPECT_FALSE(menu.timerPrint->IsLive());
}

TEST_F(MenuClock, TheShopVideoComesBackAfterFiveSeconds) {
  Launch();
  Menu().shopVideoButton = NewButton();
  Menu().videoTimerPrint = NewText();
  Menu().startADVideo();
  game->Run(1);
  // Slightly more than one of the five seconds has passed, so under four remain and the label
  // shows 3.
  EXPECT_EQ(Menu().videoTimerPrint->text, "00:03");
  EXPECT_FALSE(Menu().shopVideoButton->IsActive());
  game->Run(4);
  EXPECT_TRUE(Menu().shopVideoButton->IsActive());
  EXPECT_FALSE(Menu().videoTimerPrint->IsLive());
}

TEST_F(MenuClock, LootBoxesCountDownAndABrokenDateHasExpired) {
  Launch();
  Open("SHOP");
  ASSERT_TRUE(shop::instance) << Situation();
  shop& store = *shop::instance;
  store.blueLootBoxTimer = NewText();
  Menu().startBlueLootBox();
  Menu().startGoldLootBox();
  Prefs::SetInt("blueLootBox_Value", 1);
  // No month has a day 32, so the gold box's date is broken and must count as expired, while the
  // blue box keeps counting.
  Prefs::SetInt("goldLootBox_day", 32);
  ComeBackAfter(TimeSpan(0, 14, 29));
  // 30:00 less 14:29 is 15:31; the 0.3 seconds run after the return bring it just below that, to
  // 15:30.
  EXPECT_EQ(store.blueLootBoxTimer->text, "15:30");
  EXPECT_TRUE(store.isLootBlueBoxTimer);
  EXPECT_FALSE(store.isLootGoldBoxTimer);

  ComeBackAfter(TimeSpan::FromMinutes(16));
  EXPECT_FALSE(store.isLootBlueBoxTimer || store.blueLootBoxTimer->IsLive());
  EXPECT_EQ(Prefs::GetInt("blueLootBox_year"), 1);
  EXPECT_EQ(Prefs::GetInt("blueLootBox_Value"), 0);
}

TEST_F(MenuClock, ADueRewardBringsThePlayerHomeOnce) {
  Launch();
  Open("ADVENTURE");
  // Due in four seconds: after three the map must still be up, and then the reward leads home. The
  // garage message waiting meanwhile must not win over it.
  SetRewardDue(Menu().gameTime.AddSeconds(4));
  MenuMessage::Write("StartGarage");
  game->Run(3);
  EXPECT_EQ(Scenes::Name(), "Map_level");
  AwaitScene("Main");
  // If the scene were loaded a second time, this controller would be gone six seconds later.
  const Ref<setup> controller = setup::instance;
  game->Run(6);
  EXPECT_TRUE(controller);
  EXPECT_TRUE(*setup::newDay);
  EXPECT_EQ(States(), kHome);
}

using MenuOnline = OnlineTest;

TEST_F(MenuOnline, TheServersTimeIsTheMenus) {
  server.Answer("GET /server-time", {R"({"time":"2031-05-06T07:08:09Z"})"});
  Scenes::Load("Main");
  Settle();
  EXPECT_EQ(setup::instance->startServerTime, DateTime(2031, 5, 6, 7, 8, 9));
  EXPECT_EQ(setup::CurrentServerTime().Year(), 2031);
  EXPECT_FALSE(setup::instance->loadingScreen->IsActive());
}

TEST_F(MenuOnline, NothingFallsDueBeforeTheServerHasAnswered) {
  server.Answer("GET /server-time", {.delaySeconds = 600});
  // An empty date lies far in the past, so the reward would fall due at once if it were judged
  // before the server's answer.
  Utilities::SetPlayerPref("DailyRewardNextCollect", DateTime{});
  Scenes::Load("Main");
  RunFor(4);
  EXPECT_FALSE(setup::ServerTimeSynchronized());
  EXPECT_FALSE(*setup::newDay);
}

TEST_F(MenuOnline, ASilentServerHoldsTheLoadingScreenOnlyForSeconds) {
  server.Answer("GET /server-time", {.delaySeconds = 600});
  Scenes::Load("Main");
  Step(2);
  EXPECT_TRUE(setup::instance->loadingScreen->IsActive());
  // The answer is 600 seconds away, so the loading screen can close here only because the wait was
  // given up. The menu then goes by the device's own date.
  Device::Current().AwaitRequests(30);
  Step(2);
  EXPECT_FALSE(setup::instance->loadingScreen->IsActive());
  EXPECT_EQ(setup::CurrentServerTime().Date(), DateTime::Now().Date());
}

}  // namespace
}  // namespace ember
