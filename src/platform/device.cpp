#include "platform/device.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "platform/log.h"
#include "platform/net/address.h"
#include "platform/net/http.h"
#include "platform/paths.h"
#include "platform/services/file_analytics.h"
#include "platform/services/json_remote_values.h"
#include "platform/services/services.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/pref_store.h"

namespace ember {
namespace {

constexpr int64_t kFramesPerSecond = 60;
/// How often a data folder that could not be made is sought again: soon enough for the store's next try to save.
constexpr int64_t kFramesBetweenSearches = kFramesPerSecond / 4;
constexpr std::chrono::seconds kLinkCheckInterval(1);

Device* current = nullptr;

bool NeedsLink(const DeviceSettings& settings) {
  for (const std::string* address :
       {&settings.gameServer, &settings.mediationServer, &settings.remoteConfig, &settings.probe}) {
    if (!address->empty() && !IsLoopbackAddress(*address)) return true;
  }
  return false;
}

/// How a refusal names the folder: as the option that chose it, or as the game's own.
std::string Named(const DeviceOptions& options, const std::string& folder) {
  return options.dataFolder.empty() ? "the data folder " + folder : "--data " + folder;
}

/// The data folder, where the store's files can also be opened by their real paths, as by the player's own tools and by
/// earlier versions of the game, whose SQLite opens none that is longer.
std::string UsableFolder(const DeviceOptions& options) {
  std::string folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
  std::error_code unresolved;
  const size_t longest = RealPath(folder, unresolved).string().size() + 1 + PrefDatabase::kLongestName.size();
  if (longest <= PrefDatabase::kLongestPath) return folder;
  throw std::runtime_error(fmt::format(
      "{}: too deep to keep a save in, as the save's files may have paths of at most {} characters; the folder's "
      "path, links resolved, may have at most {}",
      Named(options, folder), PrefDatabase::kLongestPath,
      PrefDatabase::kLongestPath - 1 - PrefDatabase::kLongestName.size()));
}

}  // namespace

/// The folder is found once, at launch, and its files are reached from then on through the descriptor that the lock
/// holds on it, by paths such as /proc/self/fd/N/prefs.db, which the kernel resolves through the descriptor rather
/// than by the folder's path: a link or a folder on that path that changes later, by whoever, moves nothing. Every
/// file is still opened, made, renamed or removed by a path, so nothing that handles files needs to know of the
/// descriptor, SQLite included, which opens its files by path and need only keep that path as it is given
/// (PrefDatabase), where a way to the disk of our own that opened files relative to the descriptor would have to redo
/// SQLite's locks and shared memory. What the player is told names the folder as they know it (ShownFolder).
struct Device::State {
  explicit State(const DeviceOptions& options)
      : folder(UsableFolder(options)),
        lock(folder, options.dataFolder.empty() ? FolderLock::Owner::Game : FolderLock::Owner::Player),
        prefs(lock.Reach()),
        simulatedStart(options.simulatedStart) {
    if (!prefs.Unopened()) return;
    // The player chose the folder, and would rather fix it than play on unsaved.
    if (!options.dataFolder.empty()) {
      throw std::runtime_error(
          fmt::format("{}: {}; the save is kept as it is", Named(options, folder), AsShown(*prefs.Unopened())));
    }
    Log::Error("The save is kept as it is and nothing is saved in this run: {}", *prefs.Unopened());
  }

  /// As the player knows it.
  std::string folder;
  FolderLock lock;
  PrefStore prefs;
  std::string id;

  std::optional<DateTime> simulatedStart;
  std::atomic<int64_t> frames = 0;
  std::atomic<int64_t> skippedTicks = 0;

  std::optional<bool> networkOverride;
  bool reachable = true;
  std::chrono::steady_clock::time_point nextLinkCheck;

  std::optional<CredentialStore> credentials;
  Services services;
  std::optional<HttpClient> http;
};

Device::Device(const DeviceOptions& options) : settings(DeviceSettings::Load(options.settingsFile)) {
  if (current) throw std::logic_error("Only one device can exist at a time");
  state = std::make_unique<State>(options);
  state->http.emplace(*this);
  const std::string analyticsPath = DataPath("analytics.log");
  state->services.firebase = std::make_unique<FileAnalytics>("firebase", analyticsPath);
  state->services.flurry = std::make_unique<FileAnalytics>("flurry", analyticsPath);
  state->services.remoteValues = std::make_unique<JsonRemoteValues>(*this);
  state->services.placeholderAds = std::make_unique<PlaceholderAds>([this] { return NetworkReachable(); });
  state->services.admob = state->services.placeholderAds->MakeAdmob();
  state->services.chartboost = state->services.placeholderAds->MakeChartboost();
  current = this;
}

Device::~Device() {
  Settle();
  // Replies are handled on the worker thread, which must end while the rest is still here.
  state->http.reset();
  current = nullptr;
}

bool Device::Exists() { return current != nullptr; }

Device& Device::Current() {
  if (!current) throw std::logic_error("There is no device");
  return *current;
}

void Device::EndFrame() {
  if (!state->lock.Held() && state->frames % kFramesBetweenSearches == 0) state->lock.Retry();
  state->prefs.EndFrame();
  ++state->frames;
}

void Device::Commit() {
  state->lock.Retry();
  state->prefs.Commit();
}

void Device::Settle() {
  state->lock.Retry();
  state->prefs.Settle();
}

DateTime Device::Now() const {
  if (!state->simulatedStart) return DateTime::SystemNow();
  return *state->simulatedStart + TimeSpan(state->skippedTicks + state->frames * kTicksPerSecond / kFramesPerSecond);
}

void Device::AdvanceClock(TimeSpan span) { state->skippedTicks += span.Ticks(); }

std::string Device::DataPath(std::string_view fileName) const {
  return state->lock.Reach() + "/" + std::string(fileName);
}

const std::string& Device::ShownDataFolder() const { return state->folder; }

const std::string& Device::Id() {
  if (!settings.deviceId.empty()) return settings.deviceId;
  if (state->id.empty()) state->id = MachineIdentifier(DataPath("device_id"));
  return state->id;
}

void Device::Vibrate() const {
  if (onVibrate) onVibrate();
}

void Device::AllowScreenSleep(bool allowed) {
  if (onScreenSleep) onScreenSleep(allowed);
}

bool Device::NetworkReachable() {
  if (state->networkOverride) return *state->networkOverride;
  if (const auto now = std::chrono::steady_clock::now(); now >= state->nextLinkCheck) {
    state->reachable = !NeedsLink(settings) || HasNetworkLink();
    state->nextLinkCheck = now + kLinkCheckInterval;
  }
  return state->reachable;
}

void Device::OverrideNetwork(std::optional<bool> reachable) { state->networkOverride = reachable; }

void Device::AwaitRequests(double seconds) {
  Http().Await(seconds);
  state->services.placeholderAds->AwaitReports();
}

PrefStore& Device::Preferences() { return state->prefs; }
HttpClient& Device::Http() { return *state->http; }
Services& Device::GetServices() { return state->services; }

CredentialStore& Device::Credentials() {
  if (!state->credentials) state->credentials.emplace(DataPath("credentials.dat"), DataPath("credentials.key"), Id());
  return *state->credentials;
}

}  // namespace ember
