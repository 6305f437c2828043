#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace ember {

/// The files that the game keeps in its data folder, which may be one that the player chose and shares with files of
/// their own.
inline constexpr std::string_view kOwnFiles[] = {
    "prefs.db",      "prefs.good.db",      "credentials.dat",   "credentials.key",    "apilog.txt",
    "analytics.log", "remote_values.json", "PvpStatistics.dat", "sounfFxVolume.json", "device_id"};

/// One of those, or one with more after a "." or a "-": a draft ".new", the store's side files such as "-wal", a file
/// set aside as ".damaged-1", the analytics file's older half ".1".
bool IsOwnFileName(std::string_view name);

/// The draft that a write of one of those leaves when it is cut short: the name with ".new".
bool IsOwnDraft(std::string_view name);

/// Reads one of those as Files::Read does, but sets aside anything other than a regular file at its name, which then
/// reads as no file.
std::optional<std::string> ReadOwnFile(const std::string& path, size_t limit = Files::kDefaultLimit);

}  // namespace ember
