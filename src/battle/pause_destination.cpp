/*
 * Fills in the label and icon of the pause panel's way out from a list of places, or hides the
 * object if the current state has none.
 */
#include "battle/pause_destination.h"

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

REGISTER_COMPONENT(PauseDestination);

void PauseDestination::Place::Describe(Schema<Place>& schema) {
  schema.Required("state", &Place::state).Required("text", &Place::text).Required("icon", &Place::icon);
}

void PauseDestination::Describe(Schema<PauseDestination>& schema) {
  schema.Required("label", &PauseDestination::label)
      .Required("icon", &PauseDestination::icon)
      .Required("places", &PauseDestination::places);
}

void PauseDestination::OnEnable() {
  // A test flight is looked up under its own state rather than that of the scene it takes place
  // in.
  const Place* const place = PlaceOf(TrackingSceneController::TestFlight().value_or(TrackingSceneController::State()));
  if (!place) return object().SetActive(false);
  label->text = place->text;
  icon->picture = place->icon;
}

const PauseDestination::Place* PauseDestination::PlaceOf(GameState state) const {
  // The first entry for a state wins if it is listed twice. The pointer leads into the vector, so
  // it must not be kept across a change to places.
  const auto found = std::ranges::find(places, state, &Place::state);
  return found == places.end() ? nullptr : &*found;
}

}  // namespace ember
