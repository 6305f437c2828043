/*
 * Demangles the name, or keeps the raw one if that fails, then trims it: ember::Label* becomes
 * Label. Without a colon, npos + 1 is 0 and nothing is cut.
 */
#include "engine/scene/internal/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ember {

std::string TypeName(const std::type_info& id) {
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
  std::string name = plain ? plain.get() : id.name();
  if (name.ends_with('*')) name.pop_back();
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace ember
