#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Whether requests may go there: any https address, and http on this machine only.
bool IsAllowedAddress(const std::string& address);
bool IsLoopbackAddress(const std::string& address);

/// Escapes everything but letters, digits and "-._~", so that a text stays one path segment.
std::string PercentEncode(std::string_view text);

/// Whether the machine has a running link other than loopback.
bool HasNetworkLink();

}  // namespace ember
