#pragma once

#include <optional>
#include <string>

#include "platform/storage/descriptor.h"

namespace ember {

/// Creates the data folder and keeps other instances out of it. The lock is on the folder itself, so it needs no room
/// on the disk, and it ends with the process however that ends.
class FolderLock {
 public:
  /// Throws std::runtime_error when the path is no folder or another instance holds it.
  explicit FolderLock(const std::string& folder);

 private:
  std::optional<Descriptor> descriptor;
};

}  // namespace ember
