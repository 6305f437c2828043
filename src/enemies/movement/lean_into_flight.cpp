#include "enemies/movement/lean_into_flight.h"

#include "engine/core.h"

namespace ember {
namespace {

constexpr float kEasePerSecond = 8;
/// A longer step than this is a jump to another place, not a flight.
constexpr float kLongestStep = 0.5F;

}  // namespace

REGISTER_COMPONENT(LeanIntoFlight);

void LeanIntoFlight::Describe(Schema<LeanIntoFlight>& schema) {
  schema.Field("degreesPerSpeed", &LeanIntoFlight::degreesPerSpeed)
      .Field("maxDegrees", &LeanIntoFlight::maxDegrees, NonNegative);
}

void LeanIntoFlight::OnLateFrame() {
  const float x = object().Position().x;
  const float step = x - std::exchange(lastX_, x);
  if (Time::delta <= 0 || std::abs(step) > kLongestStep) return;
  const float wanted = std::clamp(step / Time::delta * degreesPerSpeed, -maxDegrees, maxDegrees);
  object().SetLocalAngle(Lerp(object().LocalAngle(), wanted, kEasePerSecond * Time::delta));
}

}  // namespace ember
