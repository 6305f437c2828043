#include "platform/settings.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/net/address.h"
#include "platform/paths.h"

namespace ember {
namespace {

/// Tidies a value and returns what was expected instead, or null when the value will do.
using Check = const char* (*)(std::string& value);

const char* Address(std::string& value) {
  return value.empty() || IsAllowedAddress(value) ? nullptr : "an https address (http only for this machine)";
}

const char* BaseAddress(std::string& value) {
  while (value.ends_with('/')) value.pop_back();
  return Address(value);
}

bool HoldsCertificate(const std::string& file) {
  std::optional<std::string> pem;
  try {
    // Anything but a regular file is refused without waiting on it, as a FIFO would have the read wait.
    pem = Files::Read(file);
  } catch (const std::system_error&) {
    return false;
  }
  if (!pem) return false;
  const std::unique_ptr<BIO, int (*)(BIO*)> input(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())),
                                                  BIO_free);
  const std::unique_ptr<X509, void (*)(X509*)> first(PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr),
                                                     X509_free);
  return first != nullptr;
}

const char* CertificateFile(std::string& value) {
  return value.empty() || HoldsCertificate(value) ? nullptr : "the path of a file of PEM certificates";
}

const char* OneCharacter(std::string& value) { return value.size() == 1 ? nullptr : "one character"; }

struct Key {
  std::string_view name;
  std::string DeviceSettings::*text = nullptr;
  Check check = nullptr;
  bool DeviceSettings::*flag = nullptr;
};

constexpr Key kKeys[] = {
    {"gameServer", &DeviceSettings::gameServer, BaseAddress},
    {.name = "aiOpponent", .flag = &DeviceSettings::aiOpponent},
    {"mediationServer", &DeviceSettings::mediationServer, BaseAddress},
    {"androidKey", &DeviceSettings::androidKey},
    {"androidSecret", &DeviceSettings::androidSecret},
    {"remoteConfig", &DeviceSettings::remoteConfig, Address},
    {"probe", &DeviceSettings::probe, Address},
    {"caFile", &DeviceSettings::caFile, CertificateFile},
    {"flurryKey", &DeviceSettings::flurryKey},
    {"deviceId", &DeviceSettings::deviceId},
    {"passwordSeparator", &DeviceSettings::passwordSeparator, OneCharacter},
    {.name = "cheats", .flag = &DeviceSettings::cheats},
};

const char* Assign(DeviceSettings& settings, const Key& key, const YAML::Node& value) {
  if (key.flag) return YAML::convert<bool>::decode(value, settings.*key.flag) ? nullptr : "true or false";
  if (!value.IsScalar() && !value.IsNull()) return "a text";
  settings.*key.text = value.IsNull() ? "" : value.Scalar();
  return key.check ? key.check(settings.*key.text) : nullptr;
}

/// Whether the line is a YAML document marker, "---" or "...", alone or before a space.
bool IsMarker(std::string_view line, std::string_view marker) {
  return line.starts_with(marker) &&
         (line.size() == marker.size() || line[marker.size()] == ' ' || line[marker.size()] == '\t');
}

bool IsBlankOrComment(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

/// The number of the line where a second YAML document begins: a "---" after anything but comments and
/// directives, or anything at all after a "...". YAML forbids these markers inside a value, so lines tell.
std::optional<int> SecondDocumentLine(std::string_view text) {
  bool begun = false;
  bool ended = false;
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (IsMarker(line, "---")) {
      if (begun || ended) return number;
      begun = true;
    } else if (IsMarker(line, "...")) {
      ended = true;
    } else if (!IsBlankOrComment(line)) {
      if (ended) return number;
      begun = begun || !line.starts_with('%');
    }
  }
  return std::nullopt;
}

YAML::Node Parse(const std::string& file) {
  std::string text;
  YAML::Node root;
  try {
    const auto read = Files::Read(file);
    if (!read) throw std::runtime_error("no such file");
    text = *read;
    root = YAML::Load(text);
    if (!root.IsMap() && !root.IsNull()) throw std::runtime_error("expected lines of \"key: value\"");
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("--settings {}: {}", file, error.what()));
  }
  // The game reads the first document only; whatever follows it would be ignored without a word.
  if (const auto line = SecondDocumentLine(text)) {
    throw std::runtime_error(
        fmt::format("{}:{}: a second document: the settings are one list of \"key: value\"", file, *line));
  }
  return root;
}

void Apply(DeviceSettings& settings, const std::string& file) {
  std::set<std::string> given;
  for (const auto& entry : Parse(file)) {
    const std::string& name = entry.first.Scalar();
    const std::string place = fmt::format("{}:{}: {}", file, entry.first.Mark().line + 1, name);
    const Key* key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys)) throw std::runtime_error(place + ": unknown setting");
    // Which of two values was meant is anybody's guess.
    if (!given.insert(name).second) throw std::runtime_error(place + ": given twice");
    if (const char* expected = Assign(settings, *key, entry.second)) {
      throw std::runtime_error(place + ": expected " + expected);
    }
  }
}

}  // namespace

DeviceSettings DeviceSettings::Load(const std::string& overrideFile) {
  DeviceSettings settings;
  // Beside the program a link may stand for the file, and one that leads nowhere is no file, as before.
  std::error_code unreadable;
  if (const std::string own = ProgramFolder() + "/settings.yaml"; std::filesystem::exists(own, unreadable))
    Apply(settings, own);
  if (!overrideFile.empty()) Apply(settings, overrideFile);
  return settings;
}

}  // namespace ember
