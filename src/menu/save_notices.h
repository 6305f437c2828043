#pragma once

#include <vector>

#include "engine/scene/per_run.h"
#include "engine/ui/text.h"

namespace ember {

/// Tells the player whether progress reaches the disk: shows some objects while saves fail and others while they work.
class SaveNotice : public Component {
 public:
  static void Describe(Schema<SaveNotice>& schema);
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }

  std::vector<Ref<Object>> whileFailing;
  std::vector<Ref<Object>> whileSaving;
  /// The first such notice then stays over every scene, and later copies remove themselves.
  bool outlivesScenes = false;

 private:
  static inline Ref<SaveNotice> kept;

  void Show();
};

/// Opens `popup` on the first screen when the save could not be read and play started afresh, and tells in `files`
/// where the damaged files went.
class LostSaveNotice : public Component {
 public:
  static void Describe(Schema<LostSaveNotice>& schema);
  void OnStart() override;

  Ref<Object> popup;
  Ref<Text> files;
  /// `{}` stands for the files, one a line.
  std::string setAside = "{}";
  /// For a disk that refuses to move them; `{}` stands for the folder.
  std::string leftInPlace = "{}";

 private:
  static inline PerRun<bool> told{false};
};

/// Opens `popup` on the first screen when the save could not be read and an earlier copy of it took its place: tells
/// in `about` when that copy was made, so what was lost, and in `files` where the damaged file went.
class RestoredSaveNotice : public Component {
 public:
  static void Describe(Schema<RestoredSaveNotice>& schema);
  void OnStart() override;

  Ref<Object> popup;
  Ref<Text> about;
  Ref<Text> files;
  /// `{}` stands for the date and time of the copy.
  std::string restoredFrom = "{}";
  /// As for `LostSaveNotice`.
  std::string setAside = "{}";
  std::string leftInPlace = "{}";

 private:
  static inline PerRun<bool> told{false};
};

}  // namespace ember
