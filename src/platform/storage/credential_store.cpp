#include "platform/storage/credential_store.h"

#include <iomanip>
#include <sstream>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ember {
namespace {

constexpr size_t kKeyBytes = 32;

/// Empty when there is no usable key yet. Throws when there may be one that cannot be read.
std::string ReadKey(const std::string& path) {
  std::string key = Files::Read(path).value_or("");
  if (key.empty() || key.size() == kKeyBytes) return key;
  Log::Warning("The key of the credentials is damaged; a new one takes its place");
  return "";
}

}  // namespace

CredentialStore::CredentialStore(std::string path, std::string keyPath, const std::string& deviceId)
    : path(std::move(path)), keyPath(std::move(keyPath)) {
  try {
    key = ReadKey(this->keyPath);
  } catch (const std::runtime_error& error) {
    keyUnreadable = true;
    Log::Warning("Cannot read the key of the credentials: {}", error.what());
  }
  try {
    Open(deviceId);
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot read the credentials: {}", error.what());
  }
}

void CredentialStore::Open(const std::string& deviceId) {
  const auto sealed = Files::Read(path);
  if (!sealed) return;
  std::optional<std::string> plain = key.empty() ? std::nullopt : Unseal(key, *sealed);
  const bool sealedByEarlierVersion = !plain;
  if (!plain) plain = Unseal(deviceId, *sealed);
  if (!plain) throw std::runtime_error("the file is damaged, or its key is gone");
  std::istringstream pairs(*plain);
  for (std::string name, secret; pairs >> std::quoted(name) >> std::quoted(secret);) secrets[name] = secret;
  if (sealedByEarlierVersion) Store();
}

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
  const auto found = secrets.find(name);
  return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

bool CredentialStore::Set(const std::string& name, std::string secret) {
  secrets[name] = std::move(secret);
  return Store();
}

bool CredentialStore::Store() {
  std::ostringstream pairs;
  for (const auto& pair : secrets) pairs << std::quoted(pair.first) << std::quoted(pair.second);
  try {
    if (key.empty() && keyUnreadable) throw std::runtime_error("its key cannot be read");
    if (key.empty()) {
      // The key reaches the disk before anything is sealed under it.
      std::string fresh = RandomBytes(kKeyBytes);
      Files::Replace(keyPath, fresh);
      key = std::move(fresh);
    }
    Files::Replace(path, Seal(key, pairs.str()));
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot store the credentials: {}", error.what());
    return false;
  }
}

}  // namespace ember
