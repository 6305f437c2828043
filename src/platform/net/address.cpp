/*
 * Decides where requests may go, escapes text for use in an address and tells whether a network
 * link is up. The address checks share one parsing helper, whose empty result on failure matches
 * no accepted scheme or host, so a malformed address is refused.
 */
#include "platform/net/address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace ember {
namespace {

/// Asks the parser that will also send the request, so that the two cannot disagree about the host.
std::string PieceOf(const std::string& address, CURLUPart piece) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // Both calls return 0 on success. The text that libcurl allocates has to be released with
  // `curl_free`, hence the second owner.
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) || curl_url_get(url.get(), piece, &text, 0)) return {};
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

bool IsAllowedAddress(const std::string& address) {
  const std::string scheme = PieceOf(address, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopbackAddress(address));
}

bool IsLoopbackAddress(const std::string& address) {
  const std::string host = PieceOf(address, CURLUPART_HOST);
  in_addr number{};
  // The whole 127 block counts as loopback: 0x7f000001 shifted right by 24 is 127.
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    // Without the cast a byte above 0x7f could be negative. A space becomes %20, and the two UTF-8
    // bytes of "é" become %C3%A9.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

bool HasNetworkLink() {
  ifaddrs* links = nullptr;
  // Where the links cannot be listed, requests are left to find out for themselves.
  if (getifaddrs(&links) != 0) return true;
  bool found = false;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    // An entry may carry no address at all, so the pointer is checked before its family is read.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    found |= (family == AF_INET || family == AF_INET6) && (link->ifa_flags & IFF_RUNNING) &&
             !(link->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(links);
  return found;
}

}  // namespace ember
