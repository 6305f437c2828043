#pragma once

#include <functional>
#include <memory>
#include <string>

// What the game needs of the two advertising networks. They are called on the frame loop, and report on any thread.

namespace ember {

enum class AdKind { Interstitial, Rewarded };

enum class BannerSize { Standard, Smart };
enum class BannerPlace { Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight };

/// A network that hands out one object for each ad. Destroying the object withdraws the ad.
class AdmobService {
 public:
  /// A banner reports only the first two.
  struct Listener {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> failedToShow;
    std::function<void(double amount)> rewarded;
    std::function<void()> closed;
  };

  class Ad {
   public:
    virtual ~Ad() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
  };

  class BannerView : public Ad {
   public:
    virtual void SetPosition(BannerPlace place) = 0;
  };

  virtual ~AdmobService() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string& unitId, Listener listener) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerPlace place,
                                                   Listener listener) = 0;
};

/// A network that caches ads at named locations, and has one listener for all.
class ChartboostService {
 public:
  static constexpr const char* kDefaultLocation = "Default";

  struct Notice {
    enum class What { Cached, FailedToLoad, Opened, FailedToShow, Completed, Closed, Dismissed };
    What what;
    AdKind kind;
    std::string location;
    std::string error;
    int reward = 0;
  };
  using Listener = std::function<void(Notice)>;

  virtual ~ChartboostService() = default;
  /// An empty listener detaches the present one.
  virtual void SetListener(Listener listener) = 0;
  virtual void Cache(AdKind kind, const std::string& location) = 0;
  virtual bool Has(AdKind kind, const std::string& location) const = 0;
  virtual void Show(AdKind kind, const std::string& location) = 0;
};

}  // namespace ember
