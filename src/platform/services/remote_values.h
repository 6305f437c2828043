#pragma once

#include <map>
#include <string>

#include "platform/future.h"

namespace ember {

struct RemoteFetch {
  /// Newly fetched values are now in use.
  bool activated = false;
  /// Why the fetch failed; empty if it did not.
  std::string error;
};

/// What the game needs of a remote configuration kit.
class RemoteValues {
 public:
  using Table = std::map<std::string, std::string>;

  virtual ~RemoteValues() = default;
  virtual void SetDefaults(Table defaults) = 0;
  virtual Future<RemoteFetch> FetchAndActivate() = 0;
  /// The activated values over the defaults.
  virtual Table All() const = 0;
};

}  // namespace ember
