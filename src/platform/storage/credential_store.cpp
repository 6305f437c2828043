#include "platform/storage/credential_store.h"

#include <iomanip>
#include <sstream>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ember {

CredentialStore::CredentialStore(std::string path, std::string deviceId)
    : path(std::move(path)), deviceId(std::move(deviceId)) {
  try {
    const auto sealed = Files::Read(this->path);
    if (!sealed) return;
    const auto plain = Unseal(this->deviceId, *sealed);
    if (!plain) throw std::runtime_error("the file is damaged or comes from another device");
    std::istringstream pairs(*plain);
    for (std::string name, secret; pairs >> std::quoted(name) >> std::quoted(secret);) secrets[name] = secret;
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot read the credentials: {}", error.what());
  }
}

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
  const auto found = secrets.find(name);
  return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

bool CredentialStore::Set(const std::string& name, std::string secret) {
  secrets[name] = std::move(secret);
  std::ostringstream pairs;
  for (const auto& pair : secrets) pairs << std::quoted(pair.first) << std::quoted(pair.second);
  try {
    Files::Replace(path, Seal(deviceId, pairs.str()));
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot store the credentials: {}", error.what());
    return false;
  }
}

}  // namespace ember
