/*
 * Offers survival starts from two stored values, the number of free starts left and the time at
 * which the last one was used. The panel works out its state from them in every frame, so the
 * starts return and the buttons change without any event. Using the last free start begins the
 * hour, during which a video can start the game instead. Free and video starts meet in
 * `StartGame`, which logs the kind and opens the battle.
 */
#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "battle/utilities.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr const char* kFreeStartsKey = "SurvivalFreeStartCount";
constexpr const char* kCooldownKey = "SurvivalTimerStart";
constexpr int kFreeStarts = 2;
constexpr TimeSpan kCooldown{60 * kTicksPerMinute};

// A player with nothing stored has both free starts.
int FreeStarts() { return Prefs::GetInt(kFreeStartsKey, kFreeStarts); }

TimeSpan TimeLeft() {
  // If the last free start was used at 12:00, 40 minutes are left at 12:20. Zero or less means
  // that the hour is over.
  return kCooldown - (setup::CurrentServerTime() - Utilities::GetPlayerPrefDateTime(kCooldownKey, DateTime{}));
}

void StartGame(bool afterVideo) {
  Analytics::Log(afterVideo ? "survival_video" : "survival_freestart");
  setup::instance->OnClick_survivalBattle();
}

}  // namespace

/// Starts survival: twice for free, and then after a video until an hour has passed.
class SurvivalPanel : public Component {
 public:
  static void Describe(Schema<SurvivalPanel>& schema) {
    using Self = SurvivalPanel;
    schema.Required("timerText", &Self::timerText)
        .Required("freeStartButton", &Self::freeStartButton)
        .Required("videoStartButton", &Self::videoStartButton)
        .Required("freeStartsText", &Self::freeStartsText)
        .Field("cooldownUI", &Self::cooldownUI)
        .Action("TryStartGameForFree", &Self::TryStartGameForFree)
        .Action("WatchVideo", &Self::WatchVideo);
  }

  void OnEnable() override {
    Analytics::Log("survival_panel");
    OnFrame();
  }

  void OnFrame() override {
    const TimeSpan left = TimeLeft();
    const bool coolingDown = left > TimeSpan{};
    // Refills only an empty count. It comes before the count is read for the buttons, so the free
    // start is offered in the same frame.
    if (!coolingDown && FreeStarts() <= 0) Utilities::SetPlayerPref(kFreeStartsKey, kFreeStarts);
    // Until the clock is known, the cooldown would read as two thousand years.
    timerText->text = coolingDown && setup::ServerTimeSynchronized() ? Utilities::FormatTime(left) : "";

    const bool free = FreeStarts() > 0;
    freeStartButton->object().SetActive(free);
    videoStartButton->object().SetActive(!free && AdManager::CanOfferVideo());
    freeStartsText->text = free ? fmt::format("Free starts: {} of {}", FreeStarts(), kFreeStarts) : "";
    SetActive(cooldownUI, !free);
  }

  void OnDisable() override {
    object().SetActive(false);
    AdManager::ForgetVideo(*this);
  }

  void TryStartGameForFree() {
    // Checked again here, so that a call with none left can't take the count below zero.
    if (FreeStarts() <= 0) return;
    Utilities::SetPlayerPref(kFreeStartsKey, FreeStarts() - 1);
    // Going from 2 to 1 starts no cooldown; going from 1 to 0 does.
    if (FreeStarts() <= 0) Utilities::SetPlayerPref(kCooldownKey, setup::CurrentServerTime());
    StartGame(false);
  }

  void WatchVideo() {
    // Clears what an earlier video left, since `TryStartGame` needs both flags from the same one.
    videoClosed = rewardEarned = false;
    const auto onReward = [this] {
      rewardEarned = true;
      TryStartGame(true);
    };
    if (AdManager::PlayVideo(*this, onReward, [this] { videoClosed = true; })) return;
    Log::Error("Survival video start: no video available!");
    // Without a video the game starts all the same, logged as a free start but not taken from the
    // count.
    StartGame(false);
  }

 private:
  void TryStartGame(bool adStart) const {
    if (videoClosed && rewardEarned) StartGame(adStart);
  }

  Ref<Text> timerText, freeStartsText;
  Ref<Button> freeStartButton, videoStartButton;
  Ref<Object> cooldownUI;
  bool videoClosed = false, rewardEarned = false;
};

REGISTER_COMPONENT(SurvivalPanel);

}  // namespace ember
