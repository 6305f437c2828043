/*
 * Decides at the start whether to offer a booster for a video, and goes straight on to the replay
 * if not. An offer draws a random icon, whose index is kept in `rnd` and later picks the gift.
 * showAD pays that gift and calls replay after a short delay, so both paths end there.
 */
#include "ads/ad_manager.h"
#include "economy/results/level_failed_ui_controller.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"

namespace ember {
namespace {

struct Gift {
  const char* counter;
  /// As the pre-battle panel numbers its boosters.
  int boosterIndex;
};

// Has the same order as boosterIcons, because `rnd` indexes both.
constexpr Gift kGifts[] = {
    {"Inventory_extraLife", 3}, {"Inventory_Bomb", 6}, {"Inventory_Shield", 5}, {"Inventory_Bullet", 4}};

}  // namespace

/// Now and then offers a booster for a video before a lost level is replayed.
class giftControl : public Component {
 public:
  static void Describe(Schema<giftControl>& schema) {
    schema.Field("probability", &giftControl::probability)
        .Required("boosterIcons", &giftControl::boosterIcons)
        .Required("boosterRawImage", &giftControl::boosterRawImage)
        .Required("visibilityObject", &giftControl::visibilityObject)
        .Action("showAD", &giftControl::showAD)
        .Action("replay", &giftControl::replay);
  }

  void OnStart() override {
    const bool offered =
        Prefs::GetInt("giftActive") == 1 && AdManager::CanOfferVideo() && Random::Int(0, 100) <= probability;
    if (!offered) return replay();
    visibilityObject->SetActive(true);
    rnd = Random::Index(boosterIcons.size());
    boosterRawImage->picture = boosterIcons[rnd];
  }

  /// Pays the gift.
  void showAD() {
    // An `rnd` of 1 adds one to Inventory_Bomb and stores 6 under selectBooster. An icon past the
    // end of kGifts has no gift, so nothing is added for it.
    if (rnd < std::ssize(kGifts)) {
      Prefs::AddInt(kGifts[rnd].counter, 1);
      Prefs::SetInt("selectBooster", kGifts[rnd].boosterIndex);
    }
    Prefs::Save();
    CallLater("replay", 0.1F);
  }

  void replay() {
    visibilityObject->SetActive(false);
    LevelFailedUIController::instance->OnClick_Replay();
  }

 private:
  int probability = 50;
  std::vector<Picture> boosterIcons;
  Ref<Image> boosterRawImage;
  Ref<Object> visibilityObject;
  int rnd = 0;
};
REGISTER_COMPONENT(giftControl);

}  // namespace ember
