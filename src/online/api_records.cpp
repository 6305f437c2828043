/*
 * Gives the records their JSON text, their constructors and their number parsing. An event's value
 * is held as text whatever type it came in, and IntValue and FloatValue parse it again on request.
 */
#include "online/api_records.h"

#include <fmt/core.h>

#include "platform/decimal.h"
#include "platform/identity.h"

namespace ember::wire {

std::string UserObject::Data::ToString() const { return ToJson(*this); }
std::string UserObject::ToString() const { return ToJson(*this); }

EventObject::EventObject(float timeStamp, EventID eventID, std::string eventValue)
    : timeStamp(timeStamp), eventID(eventID), eventValue(std::move(eventValue)) {}

EventObject::EventObject(float timeStamp, EventID eventID, int eventValue)
    : EventObject(timeStamp, eventID, std::to_string(eventValue)) {}

// Formats the shortest text that reads back as the same float, so 0.1f becomes "0.1".
EventObject::EventObject(float timeStamp, EventID eventID, float eventValue)
    : EventObject(timeStamp, eventID, fmt::format("{}", eventValue)) {}

std::optional<int> EventObject::IntValue() const { return ParseDecimal<int>(eventValue); }
std::optional<float> EventObject::FloatValue() const { return ParseDecimal<float>(eventValue); }

PvpRunObject::PvpRunObject(std::vector<std::string> waves, float combatPower)
    : PvpRunObject(NewGuid(), std::move(waves), combatPower) {}

// Stamps the run with the current version; id, userId, runtime and wave keep their defaults.
PvpRunObject::PvpRunObject(std::string guid, std::vector<std::string> waves, float combatPower)
    : version(kPvpRunVersion), combatPower(combatPower), data{.guid = std::move(guid), .waves = std::move(waves)} {}

}  // namespace ember::wire
