/*
 * Plays the part of two ad networks with one shared state: a single full-screen card, a list of
 * banners and a chain of reports. Loading or caching succeeds if the network is reachable at that
 * moment, and showing a full-screen ad uses up that load and tries OpenCard. The card ends through
 * Advance or CloseCard, which calls the `ended` function given by the network that opened it.
 * Listeners hear of everything through Report, one after another on other threads.
 */
#include "platform/services/placeholder_ads.h"

#include <set>
#include <utility>

namespace ember {
namespace {

constexpr const char* kNoConnection = "No connection";

/// The loading that full-screen ads and banners share.
template <class Interface>
class LoadingAd : public Interface {
 public:
  LoadingAd(PlaceholderAds& ads, AdmobService::Listener listener) : ads(ads), listener(std::move(listener)) {}

  void Load() override {
    // The state changes at once, while the listener hears of it later. The report holds its own
    // copy of the callback, so it can still run after the ad is destroyed.
    loaded = ads.isReachable();
    ads.Report(loaded ? listener.loaded : [failed = listener.failedToLoad] { failed(kNoConnection); });
  }
  bool IsLoaded() const override { return loaded; }

 protected:
  PlaceholderAds& ads;
  AdmobService::Listener listener;
  bool loaded = false;
};

class FullScreenAd : public LoadingAd<AdmobService::Ad> {
 public:
  FullScreenAd(PlaceholderAds& ads, AdKind kind, AdmobService::Listener listener)
      : LoadingAd(ads, std::move(listener)), kind(kind) {}

  void Show() override {
    // Runs when the card closes, perhaps after this ad is gone, hence the copies. The reward is
    // reported before the closing.
    const auto ended = [&ads = ads, kind = kind, listener = listener](bool watchedToTheEnd) {
      if (watchedToTheEnd && kind == AdKind::Rewarded) ads.Report([listener] { listener.rewarded(1); });
      ads.Report(listener.closed);
    };
    // The load is spent even if another card is in the way, so a second Show without a new Load
    // reports failedToShow.
    ads.Report(std::exchange(loaded, false) && ads.OpenCard(kind, ended) ? listener.opened : listener.failedToShow);
  }

 private:
  AdKind kind;
};

class BannerAd : public LoadingAd<AdmobService::BannerView> {
 public:
  // Iterators of a list stay valid while other banners come and go, so each ad can keep hold of
  // its own entry until its destructor erases it.
  BannerAd(PlaceholderAds& ads, PlaceholderAds::Banner look, AdmobService::Listener listener)
      : LoadingAd(ads, std::move(listener)), banner(ads.banners.insert(ads.banners.end(), look)) {}
  ~BannerAd() override { ads.banners.erase(banner); }

  // A banner shown before it has loaded stays hidden, and a later Load does not reveal it; Show
  // has to be called again.
  void Show() override { banner->shown = loaded; }
  void SetPosition(BannerPlace place) override { banner->place = place; }

 private:
  std::list<PlaceholderAds::Banner>::iterator banner;
};

class PlaceholderAdmob : public AdmobService {
 public:
  explicit PlaceholderAdmob(PlaceholderAds& ads) : ads(ads) {}

  void Initialize(std::function<void()> done) override { ads.Report(std::move(done)); }
  std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string&, Listener listener) override {
    return std::make_unique<FullScreenAd>(ads, kind, std::move(listener));
  }
  std::unique_ptr<BannerView> CreateBanner(const std::string&, BannerSize size, BannerPlace place,
                                           Listener listener) override {
    return std::make_unique<BannerAd>(ads, PlaceholderAds::Banner{size, place}, std::move(listener));
  }

 private:
  PlaceholderAds& ads;
};

class PlaceholderChartboost : public ChartboostService {
 public:
  explicit PlaceholderChartboost(PlaceholderAds& ads) : ads(ads) {}

  void SetListener(Listener newListener) override { listener = std::move(newListener); }

  void Cache(AdKind kind, const std::string& location) override {
    if (!ads.isReachable()) return Tell({Notice::What::FailedToLoad, kind, location, kNoConnection});
    cached.emplace(kind, location);
    Tell({Notice::What::Cached, kind, location});
  }

  bool Has(AdKind kind, const std::string& location) const override { return cached.contains({kind, location}); }

  void Show(AdKind kind, const std::string& location) override {
    // This holds `this`, so the network must outlive its open card. A rewarded ad watched through
    // gives Completed with a reward of 1 and then Closed, one cut short gives Dismissed, and an
    // interstitial gives Closed either way.
    const auto ended = [this, kind, location](bool watchedToTheEnd) {
      const bool rewarded = kind == AdKind::Rewarded;
      if (rewarded && watchedToTheEnd) Tell({Notice::What::Completed, kind, location, {}, 1});
      Tell({rewarded && !watchedToTheEnd ? Notice::What::Dismissed : Notice::What::Closed, kind, location});
    };
    const bool opened = cached.erase({kind, location}) > 0 && ads.OpenCard(kind, ended);
    Tell({opened ? Notice::What::Opened : Notice::What::FailedToShow, kind, location});
  }

 private:
  void Tell(const Notice& notice) {
    // The listener is copied into the report, so one detached afterwards still gets the notices
    // already on their way.
    if (listener) ads.Report([listener = listener, notice] { listener(notice); });
  }

  PlaceholderAds& ads;
  Listener listener;
  std::set<std::pair<AdKind, std::string>> cached;
};

}  // namespace

std::unique_ptr<AdmobService> PlaceholderAds::MakeAdmob() { return std::make_unique<PlaceholderAdmob>(*this); }

std::unique_ptr<ChartboostService> PlaceholderAds::MakeChartboost() {
  return std::make_unique<PlaceholderChartboost>(*this);
}

bool PlaceholderAds::OpenCard(AdKind kind, std::function<void(bool)> ended) {
  // One card at a time, for both networks together. When this returns false, `ended` is dropped
  // without being called.
  if (card || !isReachable()) return false;
  card = Card{kind, kCardSeconds, std::move(ended)};
  return true;
}

void PlaceholderAds::Advance(float seconds) {
  // The card starts at 3 seconds, so steps of 1 close it on the third, when 0 are left.
  if (card && (card->secondsLeft -= seconds) <= 0) CloseCard();
}

void PlaceholderAds::CloseCard() {
  // The card is taken out before `ended` runs, so that function finds the place free, and closing
  // again does nothing. Time still left means the card was cut short.
  if (const std::optional<Card> ending = std::exchange(card, std::nullopt)) ending->ended(ending->secondsLeft <= 0);
}

void PlaceholderAds::Report(std::function<void()> report) {
  // Each task takes over the future of the one before and waits for it, which keeps the order
  // across threads. Moving it out also leaves lastReport_ empty for the assignment; overwriting a
  // live future from std::async would block the caller. Nothing locks lastReport_, so calls must
  // not overlap.
  lastReport_ =
      std::async(std::launch::async, [earlier = std::move(lastReport_), report = std::move(report)]() mutable {
        if (earlier.valid()) earlier.get();
        report();
      });
}

void PlaceholderAds::AwaitReports() {
  // A report must not call this, as it could end up waiting for itself. get empties the future, so
  // a second call returns at once.
  if (lastReport_.valid()) lastReport_.get();
}

}  // namespace ember
