#include "engine/scene/faults.h"

#include "engine/scene/component.h"
#include "platform/log.h"

namespace ember {
namespace {

// A hook that throws on every frame must fill neither the memory nor the log.
constexpr size_t kMostKept = 1000;

std::vector<std::string> faults;

}  // namespace

void Faults::Report(const std::string& message, const Component* where) {
  if (faults.size() >= kMostKept) return;
  faults.push_back(where ? fmt::format("{} on {}: {}", where->Type().name, where->object().Path(), message) : message);
  Log::Error("Fault: {}", faults.back());
}

void Faults::ReportCurrent(const Component* where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Report(error.what(), where);
  } catch (...) {
    Report("unknown exception", where);
  }
}

const std::vector<std::string>& Faults::All() { return faults; }

void Faults::Clear() { faults.clear(); }

}  // namespace ember
