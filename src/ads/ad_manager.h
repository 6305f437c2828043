#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Shows ads from whichever network has one ready.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> Instance;

  static bool AdsReady() { return false; }
  bool CanShowRewarded() const { return false; }
  bool CanShowExtraAdmobInterstitial(int /*index*/) const { return false; }
  void ShowExtraAdmobInterstitial(int /*index*/) {}
  bool IsShowingAd() const { return false; }
};

}  // namespace ember
