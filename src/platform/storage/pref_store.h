#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/pref_database.h"

namespace ember {

/// The preferences in memory, and their way to and from "prefs.db". No trouble with the disk stops play: it is
/// reported, and what is unsaved is written once the disk allows.
class PrefStore {
 public:
  /// Loads the store and copies it to "prefs.good.db". A damaged file is set aside, and that copy used instead; when
  /// the copy is damaged too, both are set aside and play starts afresh. A store that counts fewer commits than its
  /// copy is damaged: it has lost the end of its log. Either way the player is told, until they say they have read
  /// it (DamageTold). A file that cannot be opened for any other reason stays as it is, and nothing is saved in this
  /// run.
  explicit PrefStore(const std::string& folder);
  /// Commits, and refreshes the good copy once the file reads back whole, and not behind the copy. For a clean stop
  /// and the loss of focus, which are rare: a frame's saves never copy.
  void Settle();

  const PrefTable& Values() const { return values; }
  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void Delete(std::string_view key);

  void RequestSave() { saveRequested = true; }
  /// Commits if a save was asked for, or if it is time to try a failed one again.
  void EndFrame();
  void Commit();

  /// Whether the last attempt to save failed. Until one succeeds, the store tries again every second, except in a run
  /// that saves nothing (Unopened).
  bool Failing() const { return failing; }
  /// Set when the save or its copy could not be opened at launch for another reason than damage: which file, and
  /// why. Nothing is saved in this run, lest an older state take the place of the player's progress.
  const std::optional<std::string>& Unopened() const { return unopened; }

  /// Set when there was a save but neither it nor its copy could be read, so that play started afresh: where the
  /// damaged files were moved, which is empty while the disk refuses to move them.
  std::optional<std::vector<std::string>> LostSave() const;
  /// Set when the save could not be read and the good copy was used instead.
  std::optional<RestoredCopy> Restored() const;
  /// The player has read what LostSave or Restored tells, which until then is kept in the store, a crash or a kill
  /// notwithstanding.
  void DamageTold();

  /// For tools that must know which keys the game asks for.
  std::function<void(std::string_view key)> onRead;

 private:
  struct Loaded;
  /// Damaged files and the names that they are set aside as.
  using Moves = std::vector<std::pair<std::string, std::string>>;

  static Loaded Load(const std::string& file);
  /// From a save that did not read: its copy, or a fresh start, or play without saving.
  void Recover(const Loaded& store, Loaded copy);
  /// Refuses a state that counts fewer commits than the copy.
  bool KeepGoodCopy(const PrefTable& copied, int64_t copiedCommits);
  void PlayUnsaved(const std::string& file, const std::string& why);
  void Announce(bool restored);
  void RepairFile();
  void PutInPlace(const Moves& moves);
  /// Puts in place the new store that a repair cut short left as a draft, where there is no store.
  void FinishRepair();
  Moves MovesNamedIn(const PrefTable& made) const;
  void MarkChanged(std::string_view key);
  std::string Text(std::string_view key) const;

  std::string path;
  std::string goodCopyPath;
  PrefTable values;
  /// The commits that the state in `values` counted when it was loaded or last written, which a new store made from it
  /// counts too.
  int64_t commits = 0;
  /// The commits that the good copy counts, as far as this run knows: 0 while there is none that reads.
  int64_t copyCommits = 0;
  PrefKeys changed;
  std::optional<PrefDatabase> database;
  /// Damaged files that the next commit sets aside, once it has written the new store and before that takes the
  /// store's name.
  std::vector<std::string> toSetAside;
  /// Whether the notice of damage must name where the files of `toSetAside` go.
  bool namesWhereTheyGo = false;
  /// Whether the good copy holds what the file holds, so that settling again need not copy.
  bool goodCopyCurrent = false;
  /// Asks the next commit to find out whether the file takes writes, even with nothing to write.
  bool probe = false;
  std::optional<std::string> unopened;
  bool saveRequested = false;
  bool failing = false;
  int framesToRetry = 0;
};

}  // namespace ember
