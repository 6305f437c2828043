#pragma once

#include <string>
#include <vector>

namespace ember {

class Component;

/// The errors that the game survived. A fault fails any test.
class Faults {
 public:
  static void Report(const std::string& message, const Component* where = nullptr);
  /// Reports the exception that is being handled.
  static void ReportCurrent(const Component* where = nullptr);
  static const std::vector<std::string>& All();
  static void Clear();
};

/// Runs game code so that an exception ends that code and nothing else.
template <class Work>
void Guarded(const Component* where, Work&& work) {
  try {
    work();
  } catch (...) {
    Faults::ReportCurrent(where);
  }
}

}  // namespace ember
