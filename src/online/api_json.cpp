/*
 * Turns the wire records into JSON text and back. One member list per record type drives both
 * directions: Write walks it to build an object, and Read walks it to look each member up in the
 * parsed reply. ToJson and FromJson are the ways in, and the instantiations at the end settle
 * which record can go which way. Reading is lenient about single members but insists on an object
 * at the top.
 */
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "online/api_records.h"

namespace ember::wire {
namespace {

// Replies are read into the unordered kind, which neither copies nor searches its members as it grows.
using Incoming = nlohmann::json;
using Outgoing = nlohmann::ordered_json;

// Each line below defines `ForEachMember(record, visit)`, which serves both reading and writing.
#define MEMBER(name) visit(#name, record.name)
// The constraint ties each overload to one record type, const or not, so Write gets const members
// and Read gets mutable ones from the same list. The visits are joined by comma operators and so
// run from left to right.
#define RECORD(Type, ...)                                  \
  template <class Record, class Visit>                     \
  requires std::same_as<std::remove_const_t<Record>, Type> \
  void ForEachMember(Record& record, const Visit& visit) { __VA_ARGS__; }

// A member left out of its list is neither sent nor read, and nothing reports it.
RECORD(UserObject::Data, MEMBER(name))
RECORD(UserObject, MEMBER(id), MEMBER(username), MEMBER(data))
RECORD(EventObject, MEMBER(timeStamp), MEMBER(eventID), MEMBER(eventValue))
RECORD(PvpRunObject::Data, MEMBER(guid), MEMBER(victory), MEMBER(waves), MEMBER(runtimeEvents))
RECORD(PvpRunObject, MEMBER(version), MEMBER(id), MEMBER(userId), MEMBER(runtime), MEMBER(combatPower), MEMBER(wave),
       MEMBER(data))
RECORD(LoginRequest, MEMBER(username), MEMBER(password))
RECORD(LoginResponse, MEMBER(token), MEMBER(user), MEMBER(runtimes))
RECORD(ErrorResponse, MEMBER(error))
RECORD(IdResponse, MEMBER(id))
RECORD(GetOpponentsResponse, MEMBER(runs))
RECORD(GetServerTimeResponse, MEMBER(time))
RECORD(UserRankObject, MEMBER(level), MEMBER(runtime), MEMBER(rank))
RECORD(GetUserRanksResponse, MEMBER(ranks))
RECORD(LevelRankObject, MEMBER(user_id), MEMBER(name), MEMBER(runtime), MEMBER(rank), MEMBER(car), MEMBER(engine),
       MEMBER(control))
RECORD(GetLevelRanksResponse, MEMBER(runtime), MEMBER(rank), MEMBER(car), MEMBER(engine), MEMBER(control),
       MEMBER(total), MEMBER(ranks))

#undef RECORD
#undef MEMBER

template <class Value>
concept Plain = std::is_scalar_v<Value> || std::same_as<Value, std::string>;

template <class Value>
Outgoing Write(const Value& value) {
  Outgoing json;
  // Text is itself a range and has to be caught here, or it would become an array of characters.
  // Enums are scalars and go out as numbers: StartWave is written as 100.
  if constexpr (Plain<Value>) {
    json = value;
  } else if constexpr (std::ranges::range<Value>) {
    // A fresh value is null, so without this an empty list would be sent as null instead of [].
    json = Outgoing::array();
    for (const auto& item : value) json.push_back(Write(item));
  } else {
    ForEachMember(value, [&json](const char* name, const auto& member) { json[name] = Write(member); });
  }
  return json;
}

// Compares as double before any conversion, so 3e10 is refused for an int instead of being cast
// out of range. A fraction within the range passes and is cut off: 2.7 is read as 2.
template <class Number>
bool Fits(const Incoming& json) {
  using Limits = std::numeric_limits<Number>;
  return json.is_number() && json.get<double>() >= Limits::lowest() && json.get<double>() <= Limits::max();
}

void Read(const Incoming& json, std::string& text) {
  if (json.is_string()) json.get_to(text);
}

// Bool counts as arithmetic, so the template below would look for a number and ignore true and
// false.
void Read(const Incoming& json, bool& flag) {
  if (json.is_boolean()) json.get_to(flag);
}

// An enum is neither arithmetic nor a range and would be taken for a record below. Numbers without
// an enumerator are kept: 999 stays 999.
void Read(const Incoming& json, EventID& id) {
  if (Fits<int>(json)) json.get_to(id);
}

template <class Value>
void Read(const Incoming& json, Value& value) {
  if constexpr (std::is_arithmetic_v<Value>) {
    if (Fits<Value>(json)) json.get_to(value);
  } else if constexpr (std::ranges::range<Value>) {
    if (!json.is_array()) return;
    // The element is added before it is read, so a bad one keeps its place with a default: ["a",
    // 5] read as texts gives "a" and an empty text.
    for (const Incoming& item : json) Read(item, value.emplace_back());
  } else {
    ForEachMember(value, [&json](const char* name, auto& member) {
      // On a value that is no object, find yields end, so a nested record sent as a number keeps
      // its defaults.
      if (const auto found = json.find(name); found != json.end()) Read(*found, member);
    });
  }
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
  // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
  return Write(record).dump(-1, ' ', false, Outgoing::error_handler_t::replace);
}

template <class Record>
Record FromJson(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which fails the object test like
  // an array or a number does.
  const Incoming json = Incoming::parse(text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("The reply is not a JSON object");
  Record record;
  Read(json, record);
  return record;
}

// The templates are defined in this file, so a record links elsewhere only in the directions
// listed here.
template std::string ToJson(const UserObject&);
template std::string ToJson(const UserObject::Data&);
template std::string ToJson(const LoginRequest&);
template std::string ToJson(const PvpRunObject&);
template UserObject FromJson(const std::string&);
template LoginResponse FromJson(const std::string&);
template ErrorResponse FromJson(const std::string&);
template IdResponse FromJson(const std::string&);
template GetOpponentsResponse FromJson(const std::string&);
template GetServerTimeResponse FromJson(const std::string&);
template GetUserRanksResponse FromJson(const std::string&);
template GetLevelRanksResponse FromJson(const std::string&);

}  // namespace ember::wire
