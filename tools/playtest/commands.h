#pragma once

#include <string>

namespace ember {

class Driver;

struct Reply {
  std::string json;
  bool quit = false;
};

/// Carries out one line of the playtest protocol. A bad line is answered with an error, never thrown.
Reply RunCommand(Driver& driver, const std::string& line);

}  // namespace ember
