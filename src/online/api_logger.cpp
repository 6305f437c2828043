/*
 * Keeps a bounded list of stamped lines in memory and rewrites it as a file on Save. Every line
 * also goes to the platform's log, outside the lock. The stored lines are read by the first Add or
 * Save, and a count of unsaved entries lets them be merged with what is in memory.
 */
#include "online/api_logger.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <sstream>

#include "engine/scene/per_run.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

/// Keeps a server's error texts from swelling the file.
constexpr size_t kLongestEntry = 2000;

std::string FilePath() { return Device::Current().DataPath("apilog.txt"); }

std::string StarDate() {
  const DateTime now = DateTime::Now();
  return fmt::format("[{}:{}:{}-{}:{}:{}]", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

/// The entries in memory, of which the last `unsaved` are not in the file. Its users hold `mutex`.
struct Entries final : PerRunBase {
  void Reset() override {
    const std::lock_guard lock(mutex);
    currentLogs.clear();
    unsaved = 0;
    loaded = false;
  }

  void Load() {
    // Set before the attempt, so a read that fails is not repeated by each new entry. The list is
    // replaced only at the end, so a failure leaves it as it was.
    loaded = true;
    try {
      std::istringstream file(ReadOrSetAside(FilePath()).value_or(""));
      std::deque<std::string> stored;
      for (std::string line; std::getline(file, line);) Append(stored, line);
      // Only the unsaved tail is added, since the rest is in the file already. With 5 entries and
      // 2 unsaved, those at 3 and 4 follow the file's lines.
      for (size_t i = currentLogs.size() - unsaved; i < currentLogs.size(); ++i) Append(stored, currentLogs[i]);
      currentLogs = std::move(stored);
    } catch (const std::system_error& error) {
      Log::Error("Failed to load log file: {}", error.what());
    }
  }

  static void Append(std::deque<std::string>& list, std::string line) {
    list.push_back(std::move(line));
    if (list.size() > APILogger::maxLines) list.pop_front();
  }

  std::mutex mutex;
  std::deque<std::string> currentLogs;
  size_t unsaved = 0;
  bool loaded = false;
};

Entries entries;

void Add(std::string_view text) {
  const std::lock_guard lock(entries.mutex);
  if (!entries.loaded) entries.Load();
  Entries::Append(entries.currentLogs, fmt::format("{} {}", StarDate(), text.substr(0, kLongestEntry)));
  // A full list drops its oldest entry, perhaps an unsaved one. Without the cap, the 1001st
  // unsaved entry would make the count exceed the size, and the subtraction in Load would wrap
  // around.
  entries.unsaved = std::min(entries.unsaved + 1, entries.currentLogs.size());
}

}  // namespace

void APILogger::Log(std::string_view text) {
  EMBER_LOG_DEBUG("{}", text);
  Add(text);
}

void APILogger::LogError(std::string_view text) {
  // Qualified, because plain Log means the member function here.
  ember::Log::Error("{}", text);
  Add(text);
}

void APILogger::Load() {
  const std::lock_guard lock(entries.mutex);
  entries.Load();
}

void APILogger::Save() {
  const std::lock_guard lock(entries.mutex);
  // The file is replaced as a whole, so its old lines must be in memory first or they would be
  // lost.
  if (!entries.loaded) entries.Load();
  std::string text;
  for (const std::string& line : entries.currentLogs) text += line + "\n";
  try {
    Files::Replace(FilePath(), text);
    // Reached only when the file was replaced; after a failure the entries still count as unsaved.
    entries.unsaved = 0;
  } catch (const std::system_error& error) {
    ember::Log::Error("Failed to save log file: {}", error.what());
  }
}

}  // namespace ember
