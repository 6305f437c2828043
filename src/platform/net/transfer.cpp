/*
 * Sets up one libcurl easy handle from an HttpRequest, gathers the reply's body as it comes in,
 * and passes the outcome to a callback. The constructor applies the options, with SetMessage
 * adding body, method and headers; whoever drives the handle then runs it, and libcurl calls
 * Receive with each piece of the body. Finish belongs after the transfer has ended, and once only,
 * since it moves the response out.
 */
#include "platform/net/transfer.h"

#include "platform/log.h"
#include "platform/net/address.h"

namespace ember {
namespace {

long Milliseconds(float seconds) { return static_cast<long>(seconds * 1000); }

}  // namespace

Transfer::Transfer(const HttpRequest& request, const std::string& caFile, std::function<void(HttpResponse)> done)
    : done(std::move(done)) {
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up a request would wait for its name look-up.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  if (request.connectSeconds) {
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(*request.connectSeconds));
  }
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  // This replaces only the bundle; the machine's folder of certificates stays trusted.
  if (!caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
  // An empty proxy string turns proxies off, even one named in the environment; a proxy elsewhere
  // would look for the loopback address on its own machine.
  if (IsLoopbackAddress(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  SetMessage(request);
}

Transfer::~Transfer() {
  // The handle still points to the header list, so it goes first.
  curl_easy_cleanup(handle);
  curl_slist_free_all(headers);
}

void Transfer::SetMessage(const HttpRequest& request) {
  if (!request.body.empty()) {
    // The size comes first because COPYPOSTFIELDS copies that many bytes at once; without it the
    // copy would end at the first null byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  // Setting a body makes libcurl choose POST, so the request's own method, PUT for instance, has
  // to be named over it.
  curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  for (const auto& [name, value] : request.headers) {
    // "Name;" is libcurl's way to write a header with an empty value.
    std::string line = name;
    line.append(value.empty() ? ";" : ": ").append(value);
    headers = curl_slist_append(headers, line.c_str());
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

size_t Transfer::Receive(char* bytes, size_t, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
  // Finish words as a reply too large. A body of exactly the limit still passes.
  if (text.size() + count > HttpClient::kMaxReplyBytes) return 0;
  text.append(bytes, count);
  return count;
}

void Transfer::Finish(CURLcode result) {
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  } else {
    // A fresh response also drops whatever part of the body came before the failure.
    response = {.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
  }
  try {
    done(std::move(response));
  } catch (const std::exception& error) {
    Log::Error("A reply could not be handled: {}", error.what());
  }
}

}  // namespace ember
