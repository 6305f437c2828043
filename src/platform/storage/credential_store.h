#pragma once

#include <map>
#include <optional>
#include <string>

namespace ember {

/// Named secrets in a file that only its owner can read, encrypted under a random key that is kept in a file of its
/// own, so that they outlive a change of the device identifier and go with a copied data folder. Earlier versions
/// sealed the file under a key derived from the device identifier; such a file still opens, and is sealed anew. A file
/// that is damaged, or whose key is gone, holds nothing; before anything is stored in its place it is set aside as
/// "PATH.damaged-N", as is a damaged key, so that putting them back opens it again. Neither is ever written over.
class CredentialStore {
 public:
  CredentialStore(std::string path, std::string keyPath, const std::string& deviceId);

  std::optional<std::string> Get(const std::string& name) const;
  /// Returns whether the secret reached the disk. It can be read back in this run either way.
  bool Set(const std::string& name, std::string secret);

 private:
  void ReadKey();
  void Unopened(const std::string& file, const std::string& why);
  void Open(const std::string& deviceId);
  bool Store();

  std::string path;
  std::string keyPath;
  /// Empty until there is one.
  std::string key;
  /// The files that could not be opened, with the reason. Each is moved aside before anything takes its place, and
  /// while one cannot be moved nothing is written, lest the secrets in it be lost.
  std::map<std::string, std::string> toSetAside;
  std::map<std::string, std::string> secrets;
};

}  // namespace ember
