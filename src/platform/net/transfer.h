/*
 * Ties a libcurl handle, its header list and the reply being gathered to one object's lifetime.
 */
#pragma once

#include <curl/curl.h>

#include "platform/net/http.h"

namespace ember {

/// One request on its way through libcurl.
class Transfer {
 public:
  Transfer(const HttpRequest& request, const std::string& caFile, std::function<void(HttpResponse)> done);
  // libcurl holds the address of `response.body`, and the handle and list have one owner, so the
  // object can be neither copied nor moved.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  CURL* Handle() const { return handle; }
  void Finish(CURLcode result);

 private:
  void SetMessage(const HttpRequest& request);
  static size_t Receive(char* bytes, size_t, size_t count, void* body);

  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpResponse response;
  std::function<void(HttpResponse)> done;
};

}  // namespace ember
