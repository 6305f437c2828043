/*
 * Carries out playtest commands that come as lines of JSON and answers each with a line of JSON.
 * `RunCommand` parses the line, finds the handler for its "do" member in `kCommands`, and passes
 * it the driver, the request and a reply that starts out as ok. A handler adds its results to the
 * reply or throws. An exception becomes an error reply, so a bad request does not end the run.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/content/validation.h"
#include "engine/core.h"
#include "engine/scene/faults.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "playtest/driver.h"

namespace ember {
namespace {

using Json = nlohmann::ordered_json;

// A missing member or one that is not a string throws, which the caller sees as an error reply.
// The handlers rely on this instead of checking their input.
std::string TextOf(const Json& request, const char* member) { return request.at(member).get<std::string>(); }

Vec2 PointOf(const Json& request) { return {request.at("x").get<float>(), request.at("y").get<float>()}; }

// The JSON type decides the type that is stored: 5 becomes an integer, 5.0 a float, "5" a string,
// and null deletes the key. Anything else, such as true, throws at the conversion to a string,
// before a value is stored.
void Set(Driver&, const Json& request, Json&) {
  const std::string key = TextOf(request, "key");
  const Json& value = request.at("value");
  if (value.is_null()) {
    Prefs::DeleteKey(key);
  } else if (value.is_number_integer()) {
    // Clamped as a double, which holds every 32-bit integer exactly: 3000000000 is stored as
    // 2147483647 instead of wrapping round to a negative number.
    Prefs::SetInt(key, static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX)));
  } else if (value.is_number()) {
    Prefs::SetFloat(key, value.get<float>());
  } else {
    Prefs::SetString(key, value.get<std::string>());
  }
  Device::Current().Commit();
}

void ListPrefs(Driver&, const Json&, Json& reply) {
  // Set to an object first, so that an empty store is answered with {} and not with null.
  Json& prefs = reply["prefs"] = Json::object();
  for (const auto& entry : Prefs::All())
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
}

// Without a state, or with null, the scene starts with none asked for. An unknown name is refused
// before the driver is touched, so the running game stays as it was.
void Start(Driver& driver, const Json& request, Json&) {
  std::optional<GameState> state;
  if (request.contains("state") && !request["state"].is_null()) {
    state = ParseEnum<GameState>(TextOf(request, "state"));
    if (!state) throw std::invalid_argument("unknown state " + request["state"].dump());
  }
  driver.Start(request.value("scene", "Main"), state);
}

void Run(Driver& driver, const Json& request, Json& reply) {
  const float seconds = request.at("seconds").get<float>();
  // With "until", the seconds are only a limit, and running out of them is no error: "found" tells
  // whether the text appeared.
  if (request.contains("until")) {
    reply["found"] = driver.RunUntilText(TextOf(request, "until"), seconds);
  } else {
    driver.Run(seconds);
  }
}

Json CountTags() {
  // These two are in the answer even at zero, so a caller can read them without looking whether
  // they exist; other tags appear only when something bears them.
  Json tags = {{"enemy", 0}, {"boss", 0}};
  std::vector<Ref<Object>> open = SceneRoots();
  while (!open.empty()) {
    const Object& object = *open.back();
    open.pop_back();
    // An inactive object is left out together with everything below it, as its children are never
    // put on the stack.
    if (!object.IsActive()) continue;
    if (!object.Tag().empty()) tags[object.Tag()] = tags.value(object.Tag(), 0) + 1;
    open.insert(open.end(), object.Children().begin(), object.Children().end());
  }
  return tags;
}

void Look(Driver&, const Json&, Json& reply) {
  reply["scene"] = Scenes::Name();
  reply["state"] = NameOf(TrackingSceneController::State());
  reply["previous"] = NameOf(TrackingSceneController::Previous());
  reply["time"] = Time::realNow;
  reply["timeScale"] = Time::scale;
  reply["objects"] = ObjectCount();
  reply["texts"] = VisibleTexts();
  Json& buttons = reply["buttons"] = Json::array();
  // The x and y of a button can be sent back unchanged in a "tap".
  for (const ReachableControl& control : ReachableControls()) {
    buttons.push_back({{"path", control.path},
                       {"label", control.label},
                       {"calls", control.calls},
                       {"x", control.position.x},
                       {"y", control.position.y}});
  }
  const std::optional<Vec2> ship = Driver::ShipPosition();
  // Null when there is no ship, so the member itself is always there.
  reply["ship"] = ship ? Json{{"x", ship->x}, {"y", ship->y}} : Json();
  reply["tags"] = CountTags();
  reply["faults"] = Faults::All();
}

void TapButton(Driver& driver, const Json& request, Json&) {
  const std::string match = TextOf(request, "match");
  // Waits up to 3 seconds unless told otherwise. A button that is not found becomes an error
  // reply, unlike a text that `Run` waits for in vain.
  if (!driver.TapButton(match, request.value("seconds", 3.0F), request.value("off", false)))
    throw std::runtime_error("no button matches " + match);
}

// Writes an object before its children. The depth counts the object itself: 1 gives one line, 3
// goes down to the grandchildren. Inactive objects are listed as well, marked if they are switched
// off themselves.
void DescribeTree(const Object& object, int depth, Json& lines) {
  std::string line = fmt::format("{}{} ({:.2f}, {:.2f})", object.Path(), object.IsActiveSelf() ? "" : " [off]",
                                 object.Position().x, object.Position().y);
  for (const Component* component : object.Components()) line += fmt::format(" {}", component->Type().name);
  lines.push_back(line);
  if (depth <= 1) return;
  for (const Object* child : object.Children()) DescribeTree(*child, depth - 1, lines);
}

void Tree(Driver&, const Json& request, Json& reply) {
  const std::string path = request.value("path", "");
  Json& lines = reply["tree"] = Json::array();
  // Without a path the top objects are listed, one line each by default; with one, that object
  // down to a depth of 3. If nothing is found there, the tree is an empty array and not an error.
  for (const Ref<Object>& top : path.empty() ? SceneRoots() : std::vector<Ref<Object>>{Find(path)}) {
    if (top) DescribeTree(*top, request.value("depth", path.empty() ? 1 : 3), lines);
  }
}

using Command = void (*)(Driver& driver, const Json& request, Json& reply);

// A new command needs only an entry here. Handlers are plain function pointers, so the lambdas
// must not capture anything.
const std::map<std::string, Command> kCommands = {
    {"set", Set},
    {"prefs", ListPrefs},
    {"start", Start},
    {"run", Run},
    {"look", Look},
    {"press", [](Driver& driver, const Json& request, Json&) { driver.Press(PointOf(request)); }},
    {"move", [](Driver& driver, const Json& request, Json&) { driver.Move(PointOf(request)); }},
    {"release", [](Driver& driver, const Json& request, Json&) { driver.Release(PointOf(request)); }},
    {"tap", [](Driver& driver, const Json& request, Json&) { driver.Tap(PointOf(request)); }},
    {"swipe",
     [](Driver& driver, const Json& request, Json&) { driver.Swipe(PointOf(request), PointOf(request.at("to"))); }},
    {"tapButton", TapButton},
    {"key", [](Driver& driver, const Json& request, Json&) { driver.Key(TextOf(request, "name")); }},
    {"type", [](Driver& driver, const Json& request, Json&) { driver.Type(TextOf(request, "text")); }},
    {"focus", [](Driver& driver, const Json& request, Json&) { driver.SetFocus(request.at("on").get<bool>()); }},
    {"network",
     [](Driver&, const Json& request, Json&) { Device::Current().OverrideNetwork(request.at("on").get<bool>()); }},
    {"pilot", [](Driver& driver, const Json& request,
                 Json&) { driver.SetPilot(request.value("on", true), request.value("invulnerable", false)); }},
    {"shot", [](Driver&, const Json& request, Json&) { Driver::Screenshot(TextOf(request, "file")); }},
    {"audit", [](Driver&, const Json&, Json& reply) { reply["problems"] = AuditScreen(); }},
    {"tree", Tree},
    {"validate",
     [](Driver&, const Json&, Json& reply) {
       reply["errors"] = ValidateContent({"templates", "waves"});
     }},
    {"quit", [](Driver&, const Json&, Json&) {}},
};

}  // namespace

Reply RunCommand(Driver& driver, const std::string& line) {
  Json reply = {{"ok", true}};
  bool quit = false;
  try {
    const Json request = Json::parse(line);
    const std::string name = TextOf(request, "do");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command " + name);
    command->second(driver, request, reply);
    // Reached only if the handler did not throw. The handler for "quit" does nothing itself; this
    // flag is what tells the caller to stop.
    quit = name == "quit";
  } catch (const std::exception& error) {
    // Replaces the whole reply, so that nothing a handler had filled in before it failed is taken
    // for a result.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Without indentation the reply stays on one line, as line breaks within texts are escaped.
  // Bytes that are not valid UTF-8 are replaced; by default they would make `dump` throw, and here
  // that would be outside the try block.
  return {reply.dump(-1, ' ', false, Json::error_handler_t::replace), quit};
}

}  // namespace ember
