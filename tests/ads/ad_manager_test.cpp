/*
 * Runs the ad manager frame by frame against a local server, placeholder ad networks and a clock
 * that the test can move. A test launches the manager with a mediation reply, lets seconds of
 * frames pass, and checks what is offered, paid and shown. Where the order of a network's reports
 * matters, a scripted Chartboost takes the placeholder's place before the launch, and the test
 * calls its listener from a second thread.
 */
#include "ads/ad_manager.h"

#include <thread>

#include "ads/admob_banner.h"
#include "app/game.h"
#include "battle/play_scenes.h"
#include "engine/audio/audio_source.h"
#include "menu/rewarded_video.h"
#include "platform/prefs.h"
#include "platform/services/services.h"
#include "support/online_test.h"
#include "support/probe.h"

namespace ember {
namespace {

constexpr const char* kRoute = "GET /base/api/mediation/1/key/hush";
// Chartboost comes first for rewarded videos, with AdMob behind it. The timer is the cooldown in
// seconds between interstitials, and the signature is what must not reach the log.
constexpr const char* kBothNetworks = R"({
  "admob": {"interstitial_ad_unit_id": "i", "rewarded_video_ad_unit_id": "r", "smart_banner": "b"},
  "chartboost": {"app_signature": "private"}, "interstitial_timer": 20, "app_version": 7,
  "interstitial": ["vungle", "chartboost", "admob"], "rewarded": ["chartboost", "admob"]})";
constexpr int kChartboostReward = 1500;

/// A network whose every report the test makes itself, from a thread of its own.
class ScriptedChartboost : public ChartboostService {
 public:
  void SetListener(Listener newListener) override { listener = std::move(newListener); }
  // Reports success from inside the call, so the listener must be set by then.
  void Cache(AdKind kind, const std::string& location) override { listener({Notice::What::Cached, kind, location}); }
  bool Has(AdKind, const std::string&) const override { return true; }
  void Show(AdKind, const std::string&) override {}

  Listener listener;
};

class Mediation : public OnlineTest {
 protected:
  using What = ChartboostService::Notice::What;

  void Launch(const std::string& reply = kBothNetworks, int status = 200) {
    device.settings.mediationServer = server.Url() + "/base";
    device.settings.androidKey = "key";
    device.settings.androidSecret = "hush";
    server.Answer(kRoute, {reply, status});
    ads = Instantiate(Template("services/ads")).Get<AdManager>();
    ads->OnRewardEarnedEvent.Subscribe(screen, [this](int amount) { earned.push_back(amount); });
    Settle();
  }

  void LaunchScripted() {
    // Swapped before the launch, so that the new manager listens to the scripted network.
    device.GetServices().chartboost = std::make_unique<ScriptedChartboost>();
    Launch();
  }

  /// The frames go on while the report is being made, and for most of a second after it.
  void Report(What what) {
    // The cast holds only after LaunchScripted.
    const auto& network = static_cast<ScriptedChartboost&>(*device.GetServices().chartboost);
    std::thread reporter(network.listener, ChartboostService::Notice{what, AdKind::Rewarded, "Default"});
    Step(2);
    reporter.join();
    Wait(0.7F);
  }

  void Wait(float seconds) { Settle(static_cast<int>(seconds * Time::kFramesPerSecond)); }

  void Refocus(double minutesAway) {
    game->SetFocus(false);
    // No frame runs while the focus is away, so only the device's clock shows the absence.
    device.AdvanceClock(TimeSpan::FromMinutes(minutesAway));
    game->SetFocus(true);
    Settle();
  }

  // Stays valid after LaunchScripted, which replaces the chartboost service alone.
  PlaceholderAds& placeholder = *device.GetServices().placeholderAds;
  Probe& screen = Make("Probe: {}").Get<Probe>();
  Ref<AdManager> ads;
  std::vector<int> earned;
};

TEST_F(Mediation, WithoutAServerOnlyVideosAreOffered) {
  ads = Instantiate(Template("services/ads")).Get<AdManager>();
  Make("AdmobBanner: {}");
  // Outlasts the first cooldown of 300 seconds, so the refusals below are not due to waiting.
  Wait(301);
  EXPECT_TRUE(AdManager::CanOfferVideo());
  EXPECT_FALSE(ads->CanShowInterstitial() || ads->CanShowExtraAdmobInterstitial(0));
  EXPECT_TRUE(placeholder.banners.empty() && server.Requests().empty());
}

TEST_F(Mediation, AVideoFreezesPlayAndComesFromTheFirstReadyNetwork) {
  Launch();
  ads->ShowRewarded();
  EXPECT_TRUE(Time::scale == 0 && AudioSource::AllPaused());
  Wait(1);
  EXPECT_TRUE(ads->IsShowingShroud());
  Wait(3);
  EXPECT_TRUE(Time::scale == 1 && !AudioSource::AllPaused() && !ads->IsShowingShroud());

  // The preferred network fails to load its next video, so the other one serves.
  ads->ShowRewarded();
  // Cut while the second video plays: that one still pays 1500, but its successor cannot load. The
  // third comes from AdMob, loaded earlier, and pays 1.
  device.OverrideNetwork(false);
  Wait(4);
  device.OverrideNetwork(true);
  ads->ShowRewarded();
  Wait(4);
  EXPECT_THAT(earned, testing::ElementsAre(kChartboostReward, kChartboostReward, 1));
}

TEST_F(Mediation, InterstitialsWaitForTheCooldown) {
  Launch();
  Wait(299);
  EXPECT_FALSE(ads->CanShowInterstitial() || ads->CanShowExtraAdmobInterstitial(0));
  Wait(1.1F);
  EXPECT_TRUE(ads->CanShowExtraAdmobInterstitial(0) && !ads->CanShowExtraAdmobInterstitial(1));
  AdManager::ShowInterstitialIfDue();
  Wait(2);
  EXPECT_EQ(ads->InterstitialTimeLeft(), 20) << "it stands still during the ad";
  // The cooldown is 20 seconds, yet 22 after the show the next ad is not due, and at 24 it is: the
  // ad itself took between two and four.
  Wait(20);
  EXPECT_FALSE(ads->CanShowInterstitial());
  Wait(2);
  EXPECT_TRUE(ads->CanShowInterstitial() && earned.empty());
}

TEST_F(Mediation, AFailedLoadIsRetriedAfterTenSeconds) {
  Launch(R"({"admob": {"rewarded_video_ad_unit_id": "r"}, "rewarded": ["admob"]})");
  device.OverrideNetwork(false);
  ads->ShowRewarded();
  Settle();
  EXPECT_EQ(Time::scale, 1) << "a show that fails ends as a close";
  device.OverrideNetwork(true);
  // AdMob is the sole network here, so nothing else can fill the gap at 9 seconds; at 11 the retry
  // has loaded.
  Wait(9);
  EXPECT_FALSE(ads->CanShowRewarded());
  Wait(2);
  EXPECT_TRUE(ads->CanShowRewarded() && earned.empty());
}

TEST_F(Mediation, BadRepliesAreFetchedAgainAtEachFocusAndGoodOnesAfterFortyFiveMinutes) {
  Launch(kBothNetworks, 500);
  EXPECT_FALSE(AdManager::AdsReady());
  server.Answer(kRoute, {"{\"rewarded\": ["});
  Refocus(0);
  EXPECT_FALSE(AdManager::AdsReady());
  server.Answer(kRoute, {kBothNetworks});
  Refocus(0);
  // The three requests are the 500, the cut-off reply and the good one; 44 minutes later the good
  // one still holds. One more minute makes it due, and the broken reply then leaves the old
  // configuration in force.
  Refocus(44);
  EXPECT_EQ(server.Requests(kRoute).size(), 3);
  server.Answer(kRoute, {"broken"});
  Refocus(1);
  EXPECT_EQ(ads->MediationAppVersion(), 7);
  EXPECT_NEAR(ads->InterstitialTimeLeft(), 180, 0.5);
  EXPECT_TRUE(ads->CanShowRewarded());
}

TEST_F(Mediation, AConfigurationThatArrivesDuringAnAdWaitsForItsReward) {
  Launch();
  ads->ShowRewarded();
  // An empty configuration offers no videos. Fifty minutes make a fetch due while the video is
  // open, and applying the reply at once would lose the reward.
  server.Answer(kRoute, {"{}"});
  Refocus(50);
  Wait(4);
  EXPECT_EQ(earned.size(), 1);
  EXPECT_FALSE(ads->CanShowRewarded());
}

TEST_F(Mediation, SecretsStayOutOfTheMostDetailedLog) {
  Content::AddFile("templates/services/verbose", "{base: services/ads, AdManager: {logging: Detailed}}");
  Launch();
  // Launch is needed for its settings and the server's answer; its manager makes way for the one
  // that logs in detail.
  DestroyImmediate(ads->object());
  const bool wasEnabled = std::exchange(Log::debugEnabled, true);
  testing::internal::CaptureStderr();
  Instantiate(Template("services/verbose"));
  Settle();
  const std::string log = testing::internal::GetCapturedStderr();
  Log::debugEnabled = wasEnabled;
  // These two lines show that the configuration was logged at all, without which the missing
  // secrets would prove nothing.
  EXPECT_THAT(log, testing::HasSubstr("Mediation App Version: 7"));
  EXPECT_THAT(log, testing::HasSubstr(R"json("app_signature":"(hidden)")json"));
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("hush|private")));
}

TEST_F(Mediation, AVideoPaysOnceInEitherOrderAndOnlyToWhoeverAskedLast) {
  LaunchScripted();
  int paid = 0;
  const std::vector<What> scripts[] = {
      {What::Dismissed}, {What::Completed, What::Closed, What::Dismissed}, {What::Closed, What::Completed}};
  // Each video pays its own power of ten, captured by value, so the sum tells who was paid. The
  // first is dismissed without completing and pays nothing, the others 10 and 100. A second
  // payment would give 120 or 210, and a leftover first handler would add ones.
  int worth = 1;
  for (const std::vector<What>& script : scripts) {
    ASSERT_TRUE(AdManager::PlayVideo(screen, [&paid, worth] { paid += worth; }));
    Report(What::Opened);
    for (const What what : script) Report(what);
    worth *= 10;
  }
  EXPECT_EQ(paid, 110);
}

TEST_F(Mediation, AVideoWithoutRewardLeavesNoHandlersBehind) {
  Launch();
  // Counts the handlers of both events, including the one Launch subscribed, so zero after a video
  // means that this has gone too.
  const auto handlers = [this] {
    int count = 0;
    const auto add = [&count](const Component&, std::string_view) { ++count; };
    ads->OnRewardEarnedEvent.ForEachHandler(add);
    ads->OnRewardedClosedEvent.ForEachHandler(add);
    return count;
  };
  for (int video = 1; video <= 3; ++video) {
    ShowVideoWithoutReward(screen);
    EXPECT_EQ(handlers(), 2);
    Wait(4);
    EXPECT_EQ(handlers(), 0) << "after video " << video;
  }
}

TEST_F(Mediation, AShowThatNeverBeginsEndsAsACloseWithoutReward) {
  LaunchScripted();
  bool closed = false;
  AdManager::PlayVideo(
      screen, [] { FAIL(); }, [&closed] { closed = true; });
  // Show does nothing and no report follows, so the manager has to give up by itself within six
  // seconds.
  Wait(6);
  EXPECT_TRUE(closed && Time::scale == 1 && !AdManager::IsAdInProgress() && ads->CanShowRewarded());
}

TEST_F(Mediation, AFocusGainRestoresTheTimeScaleExceptBehindThePausePanel) {
  Launch();
  Time::scale = 0;
  PlayScenes::CheckPaused = 1;
  Refocus(0);
  EXPECT_EQ(Time::scale, 0);
  // Both rounds start from a scale of zero and differ in this flag alone.
  PlayScenes::CheckPaused = 0;
  Refocus(0);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(Mediation, BannersWaitForTheConfigurationAndOnlyPersistentOnesOutliveTheirScene) {
  const char* scene = "children: {kept: {AdmobBanner: {persistent: true}}, own: {AdmobBanner: {adPosition: Bottom}}}";
  const auto shown = [this] { return std::ranges::count(placeholder.banners, true, &PlaceholderAds::Banner::shown); };
  Launch(kBothNetworks, 500);
  LoadScene(scene);
  Settle();
  EXPECT_EQ(shown(), 0);
  server.Answer(kRoute, {kBothNetworks});
  Refocus(0);
  EXPECT_EQ(shown(), 2);
  LoadScene(scene);
  Settle();
  // The old persistent banner and the new scene's pair would make three; a second persistent one
  // must not add to the count.
  EXPECT_EQ(shown(), 2);
  AdmobBanner::SetBannersEnabled(false);
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace ember
