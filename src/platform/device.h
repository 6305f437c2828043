#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/identity.h"
#include "platform/settings.h"

namespace ember {

class CredentialStore;
class HttpClient;
class PrefStore;
struct Services;

struct DeviceOptions {
  /// Empty: the user's data folder.
  std::string dataFolder;
  /// Overrides single keys of settings.yaml. May be empty.
  std::string settingsFile;
  /// The local time at which a simulated clock starts. None: the machine's clock.
  std::optional<DateTime> simulatedStart;
};

/// The machine as the game sees it: settings, storage, clock, network and outside services. One exists at a time.
class Device {
 public:
  /// Throws std::runtime_error, with one line that names the key, for bad settings, or the folder, for a data folder
  /// that is in use or that others may change.
  explicit Device(const DeviceOptions& options);
  /// Settles the preferences and abandons the requests in flight.
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  static bool Exists();
  static Device& Current();

  /// Commits the frame's saves in one transaction, and moves a simulated clock on by 1/60 s.
  void EndFrame();
  /// Commits every preference written so far, saved or not.
  void Commit();
  /// Commits, and then refreshes the good copy of the save, so that damage while the game is away loses nothing. For
  /// the loss of focus, after the game's own handlers, and for the end of the game.
  void Settle();

  /// Local time. Any thread may ask.
  DateTime Now() const;
  /// Lets a simulated clock jump, as if the game had been put away for a while.
  void AdvanceClock(TimeSpan span);

  /// The way to a file in the data folder, through the descriptor held on the folder since launch: the file is there
  /// whatever becomes of the folder's path meanwhile.
  std::string DataPath(std::string_view fileName) const;
  /// The data folder as the player knows it, for what they are told.
  const std::string& ShownDataFolder() const;
  /// The `deviceId` setting, or else an identifier that stays the same on this machine.
  const std::string& Id();

  void Vibrate() const;
  void AllowScreenSleep(bool allowed);

  bool NetworkReachable();
  /// Overrides reachability; none hands it back to the machine. While unreachable, new requests fail at once.
  void OverrideNetwork(std::optional<bool> reachable);
  /// Blocks until the requests in flight are answered, for `seconds` of wall time at most. No request is waited for
  /// twice, so a driver may call this on every frame.
  void AwaitRequests(double seconds);

  PrefStore& Preferences();
  HttpClient& Http();
  CredentialStore& Credentials();
  Services& GetServices();

  DeviceSettings settings;
  /// Set by the window, where there is one.
  std::function<void()> onVibrate;
  std::function<void(bool allowed)> onScreenSleep;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace ember
