#include "ads/ad_manager.h"
#include "engine/core.h"

namespace ember {

/// Shows one of two objects, by whether a rewarded video can be shown when this one wakes.
class canShowRewarded : public Component {
 public:
  static void Describe(Schema<canShowRewarded>& schema) {
    schema.Field("activeRew", &canShowRewarded::activeRew).Field("inActiveRew", &canShowRewarded::inActiveRew);
  }

  void OnCreate() override {
    SetActive(activeRew, AdManager::CanOfferVideo());
    SetActive(inActiveRew, !AdManager::CanOfferVideo());
  }

 private:
  Ref<Object> activeRew;
  Ref<Object> inActiveRew;
};
REGISTER_COMPONENT(canShowRewarded);

}  // namespace ember
