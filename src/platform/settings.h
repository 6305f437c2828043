#pragma once

#include <string>

namespace ember {

/// Every address, key and secret of a deployment. settings.yaml documents them.
struct DeviceSettings {
  /// The program's own settings.yaml, with single keys overridden by `overrideFile` unless that is empty. Throws
  /// std::runtime_error with one line that names the file, and the line or key at fault.
  static DeviceSettings Load(const std::string& overrideFile);

  std::string gameServer;
  bool aiOpponent = true;
  std::string mediationServer;
  std::string androidKey;
  std::string androidSecret;
  std::string remoteConfig;
  std::string probe;
  std::string caFile;
  std::string flurryKey;
  std::string deviceId;
  std::string passwordSeparator = ":";
  bool cheats = false;
};

}  // namespace ember
