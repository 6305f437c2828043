/*
 * Keeps a table of remote values that starts from a file on the disk and is replaced when a
 * fetched JSON object differs. FetchAndActivate sends the request, and its callback passes a good
 * reply to Activate, which swaps the table, saves the text and settles the future. All lays the
 * active table over the defaults.
 */
#include "platform/services/json_remote_values.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

std::optional<RemoteValues::Table> ParseTable(const std::string& text) {
  // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
  // next test.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  RemoteValues::Table table;
  for (const auto& [key, value] : json.items()) {
    // Strings lose their quotes and other simple values keep their JSON spelling: 3 becomes "3",
    // true "true", null "null". Nested arrays and objects are left out.
    if (value.is_primitive()) table[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return table;
}

}  // namespace

JsonRemoteValues::JsonRemoteValues(Device& device) : device(device), path(device.DataPath("remote_values.json")) {
  try {
    active = ParseTable(ReadOrSetAside(path).value_or("")).value_or(Table());
  } catch (const std::system_error& error) {
    Log::Warning("Cannot read the remote values: {}", error.what());
  }
}

Future<RemoteFetch> JsonRemoteValues::FetchAndActivate() {
  if (device.settings.remoteConfig.empty()) return Future<RemoteFetch>::Of({});
  Promise<RemoteFetch> promise;
  // The callback holds `this`, so this object must still exist when the reply comes.
  device.Http().Send({.url = device.settings.remoteConfig}, [this, promise](const HttpResponse& response) {
    if (response.Ok()) return promise.Set(Activate(response.body));
    promise.Set({.error = response.status == 0 ? response.error : fmt::format("Status {}", response.status)});
  });
  return promise.GetFuture();
}

RemoteFetch JsonRemoteValues::Activate(const std::string& json) {
  auto fetched = ParseTable(json);
  if (!fetched) return {.error = "The reply is not a JSON object"};
  {
    const std::lock_guard lock(mutex);
    // Tables are compared, not text, so a reply that differs only in spacing neither activates nor
    // rewrites the file.
    if (*fetched == active) return {};
    active = std::move(*fetched);
  }
  try {
    // Written after the lock is released, so All never waits for the disk. If this fails, the new
    // values stay in use for this run.
    Files::Replace(path, json);
  } catch (const std::system_error& error) {
    Log::Warning("Cannot keep the remote values: {}", error.what());
  }
  return {.activated = true};
}

RemoteValues::Table JsonRemoteValues::All() const {
  const std::lock_guard lock(mutex);
  Table all = active;
  // insert skips keys already there, so active values win: active a=1 with defaults a=0, b=2 gives
  // a=1, b=2.
  all.insert(defaults.begin(), defaults.end());
  return all;
}

}  // namespace ember
