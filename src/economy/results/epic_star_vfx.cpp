/*
 * Reveals a row of black stars one by one and then the level's yellow ones. CheckStarNumber sets
 * the yellow count and starts the black row; when that row ends, the yellow one is scheduled after
 * a pause.
 */
#include "economy/results/epic_star_vfx.h"

#include <utility>

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "hangar/map/adventure_progress.h"

namespace ember {

REGISTER_COMPONENT(EpicStarVfx_customScript);

void StarRow::Describe(Schema<StarRow>& schema) {
  schema.Required("StarFX", &StarRow::StarFX).Field("starNumber", &StarRow::starNumber).Field("delay", &StarRow::delay);
}

// Shows at most one star per call and ends one full delay after the last: with starNumber 2, the
// first two steps show stars and the third returns Ended. isEnd then holds the row, so Ended is
// returned once.
StarRow::Step StarRow::Advance(float seconds) {
  if (isEnd) return Step::Waiting;
  currentDelay -= seconds;
  if (currentDelay > 0) return Step::Waiting;
  currentDelay = delay;
  if (currentStarNumber == starNumber) {
    isEnd = true;
    currentStarNumber = 0;
    return Step::Ended;
  }
  // The lookup is checked, so StarFX needs at least starNumber entries.
  StarFX.at(currentStarNumber++)->SetActive(true);
  return Step::StarShown;
}

void EpicStarVfx_customScript::Describe(Schema<EpicStarVfx_customScript>& schema) {
  using Self = EpicStarVfx_customScript;
  schema.Required("black", &Self::black)
      .Required("yellow", &Self::yellow)
      .Field("start", &Self::start)
      .Field("levelStarNumber", &Self::levelStarNumber)
      .Field("yellowStarStartDelay", &Self::yellowStarStartDelay)
      .Action("CheckStarNumber", &Self::CheckStarNumber)
      .Action("StartYellowStarAdding", &Self::StartYellowStarAdding);
}

void EpicStarVfx_customScript::OnFrame() {
  // Clears the switch as it is read, so setting start triggers a single run.
  if (std::exchange(start, false)) CheckStarNumber();
  if (enabledBlackStars && black.Advance(Time::delta) == StarRow::Step::Ended) {
    CallLater("StartYellowStarAdding", yellowStarStartDelay);
  }
  if (enabledYellowStars && yellow.Advance(Time::delta) == StarRow::Step::StarShown) FXSound::starSound();
}

void EpicStarVfx_customScript::CheckStarNumber() {
  // A levelStarNumber that is no valid star value starts nothing.
  if (!adventure::IsStarValue(levelStarNumber)) return;
  yellow.starNumber = levelStarNumber;
  enabledBlackStars = true;
}

}  // namespace ember
