#pragma once

#include <map>
#include <optional>
#include <string>

namespace ember {

/// Named secrets in a file that only its owner can read, encrypted under a random key that is kept in a file of its
/// own, so that they outlive a change of the device identifier and go with a copied data folder. Earlier versions
/// sealed the file under a key derived from the device identifier; such a file still opens, and is sealed anew. A file
/// that is damaged, or whose key is gone, holds nothing.
class CredentialStore {
 public:
  CredentialStore(std::string path, std::string keyPath, const std::string& deviceId);

  std::optional<std::string> Get(const std::string& name) const;
  /// Returns whether the secret reached the disk. It can be read back in this run either way.
  bool Set(const std::string& name, std::string secret);

 private:
  void Open(const std::string& deviceId);
  bool Store();

  std::string path;
  std::string keyPath;
  /// Empty until there is one.
  std::string key;
  /// A key file that cannot be read is never replaced, lest the secrets sealed under it be lost.
  bool keyUnreadable = false;
  std::map<std::string, std::string> secrets;
};

}  // namespace ember
