#include "platform/storage/credential_store.h"

#include <iomanip>
#include <sstream>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ember {
namespace {

constexpr size_t kKeyBytes = 32;

}  // namespace

CredentialStore::CredentialStore(std::string path, std::string keyPath, const std::string& deviceId)
    : path(std::move(path)), keyPath(std::move(keyPath)) {
  ReadKey();
  Open(deviceId);
}

void CredentialStore::ReadKey() {
  std::string why;
  try {
    const auto read = Files::Read(keyPath);
    if (!read) return;
    if (read->size() == kKeyBytes) {
      key = *read;
      return;
    }
    why = fmt::format("it has {} bytes, where a key has {}", read->size(), kKeyBytes);
  } catch (const std::system_error& error) {
    why = error.what();
  }
  Unopened(keyPath, why);
}

void CredentialStore::Unopened(const std::string& file, const std::string& why) {
  Log::Warning("Cannot open {}: {}", file, why);
  toSetAside.emplace(file, why);
}

void CredentialStore::Open(const std::string& deviceId) {
  std::optional<std::string> sealed;
  try {
    sealed = Files::Read(path);
  } catch (const std::system_error& error) {
    return Unopened(path, error.what());
  }
  if (!sealed) return;
  std::optional<std::string> plain = key.empty() ? std::nullopt : Unseal(key, *sealed);
  const bool sealedByEarlierVersion = !plain;
  if (!plain) plain = Unseal(deviceId, *sealed);
  if (!plain) return Unopened(path, "it is damaged, or sealed under a key that is not there");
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
    // Set aside so that the player may put them back, and never written over while they cannot be moved.
    for (auto file = toSetAside.begin(); file != toSetAside.end(); file = toSetAside.erase(file)) {
      Log::Warning("{} could not be opened ({}); it was set aside as {}", file->first, file->second,
                   Files::SetAside(file->first));
    }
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
