/*
 * Takes one second off survival's shared time at each tick and fails the battle when a tick finds
 * none left. decTimer does the counting and writes the text, while OnFrame just blinks or hides it
 * in between.
 */
#include "battle/levels/surv_timer.h"

#include "battle/game_manager_behavior.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

constexpr int kWarningSeconds = 10;
constexpr int64_t kBlinkFrames = 10;
constexpr Color kWarningColor{1, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(survTimer);

void survTimer::Describe(Schema<survTimer>& schema) {
  schema.Required("timerPrint", &survTimer::timerPrint)
      .Required("EF_PlayerDie", &survTimer::EF_PlayerDie)
      .Action("decTimer", &survTimer::decTimer);
}

void survTimer::Start() {
  // Start can run more than once, and without this a second series of ticks would join the first.
  CancelCall("decTimer");
  CallRepeating("decTimer", 0, 1);
}

void survTimer::AddBonus(int seconds) { actualTime = std::max(*actualTime + seconds, 0); }

void survTimer::OnFrame() {
  if (*actualTime == kOff) {
    timerPrint->SetEnabled(false);
  } else if (*actualTime <= kWarningSeconds && Time::frame % kBlinkFrames == 0) {
    // Frame 40 switches the text on and frame 50 off; each tick in between shows it again.
    timerPrint->SetEnabled(Time::frame % (2 * kBlinkFrames) == 0);
  }
}

void survTimer::decTimer() {
  Object* ship = Find("Player");
  if (*actualTime != kOff && ship) {
    // Tested before the subtraction, so 1 becomes a visible 0 and the battle ends one tick later.
    if (*actualTime < 1) {
      Expire(*ship);
    } else {
      --*actualTime;
    }
    timerPrint->color = *actualTime > kWarningSeconds ? Color{} : kWarningColor;
    timerPrint->text = fmt::format("{:02}", *actualTime);
  }
  timerPrint->SetEnabled(*actualTime != kOff);
}

void survTimer::Expire(Object& ship) {
  GameManagerBehavior::Instance->LevelFailedUIController();
  Spawn(*EF_PlayerDie, ship.Position());
  Music::Stop();
  FXSound::StopOwnSource();
  FXSound::Play(&FXSound::PlayerDie1);
  EMBER_LOG_DEBUG("Game End");
  ship.SetActive(false);
}

}  // namespace ember
