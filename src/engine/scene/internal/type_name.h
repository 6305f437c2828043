#pragma once

#include <string>
#include <typeinfo>

namespace ember {

/// A class's name for messages, without its namespace or a pointer's star.
std::string TypeName(const std::type_info& id);

}  // namespace ember
