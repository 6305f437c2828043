#pragma once

#include <future>
#include <list>
#include <optional>

#include "platform/services/ad_networks.h"

namespace ember {

/// Stands in for both advertising networks. Its ads load and show while the network is reachable and fail otherwise,
/// and it reports from other threads, as the real kits do. The game draws what it has on show.
class PlaceholderAds {
 public:
  static constexpr float kCardSeconds = 3;

  struct Card {
    AdKind kind;
    float secondsLeft;
    std::function<void(bool watchedToTheEnd)> ended;
  };
  struct Banner {
    BannerSize size;
    BannerPlace place;
    bool shown = false;
  };

  explicit PlaceholderAds(std::function<bool()> isReachable) : isReachable(std::move(isReachable)) {}

  /// These must not outlive this object, nor their ads either.
  std::unique_ptr<AdmobService> MakeAdmob();
  std::unique_ptr<ChartboostService> MakeChartboost();

  /// Plays the card on, and ends it when its time is up.
  void Advance(float seconds);
  void CloseCard();
  /// Blocks until every report so far has been made.
  void AwaitReports();

  // For the two networks.
  bool OpenCard(AdKind kind, std::function<void(bool watchedToTheEnd)> ended);
  /// Runs it on another thread, after the reports before it.
  void Report(std::function<void()> report);

  std::function<bool()> isReachable;
  std::optional<Card> card;
  std::list<Banner> banners;

 private:
  std::future<void> lastReport_;
};

}  // namespace ember
