#pragma once

#include <mutex>

#include "platform/services/remote_values.h"

namespace ember {

class Device;

/// Remote values from the JSON object at the `remoteConfig` address. The last activated one is kept in
/// "remote_values.json" for the next start.
class JsonRemoteValues : public RemoteValues {
 public:
  explicit JsonRemoteValues(Device& device);

  void SetDefaults(Table table) override { defaults = std::move(table); }
  Future<RemoteFetch> FetchAndActivate() override;
  Table All() const override;

 private:
  RemoteFetch Activate(const std::string& json);

  Device& device;
  const std::string path;
  Table defaults;
  /// Guards `active`, which the HTTP worker writes.
  mutable std::mutex mutex;
  Table active;
};

}  // namespace ember
