#pragma once

#include <map>
#include <optional>
#include <string>

namespace ember {

/// Named secrets in a file that only its owner can read, encrypted under a key derived from the device identifier.
/// A file that is damaged, or comes from another device, holds nothing.
class CredentialStore {
 public:
  CredentialStore(std::string path, std::string deviceId);

  std::optional<std::string> Get(const std::string& name) const;
  /// Returns whether the secret reached the disk. It can be read back in this run either way.
  bool Set(const std::string& name, std::string secret);

 private:
  std::string path;
  std::string deviceId;
  std::map<std::string, std::string> secrets;
};

}  // namespace ember
