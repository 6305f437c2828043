/*
 * Drives a device's HTTP client against a loopback server, and checks both the reply and what
 * reached the server. The fixture hands the server's certificate file to the device before a test
 * sends anything. Exchange sends a request, lets the device work on it and unwraps the reply;
 * tests that need a request left pending use the client directly. A request that fails without a
 * reply shows as status 0 with a text in error.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>

#include <chrono>

#include "platform/device.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

class HttpTest : public testing::Test {
 protected:
  HttpTest() { device->settings.caFile = server.CertificateFile(); }

  HttpResponse Exchange(const HttpRequest& request) {
    const auto future = device->Http().Send(request);
    device->AwaitRequests(30);
    return future.Get();
  }

  LoopbackServer server;
  TempFolder folder;
  // Declared last, so it is destroyed first, while the server and the folder it uses still exist.
  std::optional<Device> device{DeviceOptions{folder.Path()}};
};

TEST_F(HttpTest, CarriesVerbHeadersBodyAndStatus) {
  server.Answer("PUT /things/", {"refused", 409});
  const HttpResponse response = Exchange({server.Url() + "/things/a%2Fb", "PUT", {{"Token", "t"}}, "payload"});
  EXPECT_EQ(response.status, 409) << response.error;
  EXPECT_EQ(response.body, "refused");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.path, "/things/a%2Fb");
  EXPECT_EQ(request.body, "payload");
  EXPECT_THAT(request.headers, Contains(Pair("Token", "t")));
}

TEST_F(HttpTest, AnUnverifiedServerGetsNothing) {
  std::string otherName = server.Url();
  // Swaps the nine characters of the address for a name, so that the CA file still fits and only
  // the host differs.
  otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
  EXPECT_EQ(Exchange({otherName}).status, 0);
  device->settings.caFile.clear();
  EXPECT_THAT(Exchange({server.Url()}).error, HasSubstr("certificate"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, UnsafeAndOfflineRequestsFailAtOnce) {
  const HttpRequest requests[] = {
      {""}, {"http://game.invalid/"}, {"file:///etc/passwd"}, {server.Url(), "GET", {{"Token", "a\r\nAdmin: 1"}}}};
  // Nothing awaits the request between Send and Get, unlike in Exchange: the failure has to be
  // there without it.
  for (const HttpRequest& request : requests) EXPECT_EQ(device->Http().Send(request).Get().status, 0) << request.url;
  device->OverrideNetwork(false);
  EXPECT_EQ(device->Http().Get(server.Url()).Get().status, 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, RepliesAreBoundedInSizeAndTime) {
  server.Answer("GET /huge", {std::string(HttpClient::kMaxReplyBytes + 1, ' ')});
  EXPECT_EQ(Exchange({server.Url() + "/huge"}).error, "The reply is too large");
  server.Answer("GET /never", {.delaySeconds = 600});
  // The request's own 0.2 seconds run out long before the server's 600.
  EXPECT_THAT(Exchange({.url = server.Url() + "/never", .timeoutSeconds = 0.2f}).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
  server.Answer("GET /never", {.delaySeconds = 600});
  const auto hanging = device->Http().Get(server.Url() + "/never");
  // Gives the hanging request a moment to get under way before the clock starts.
  device->AwaitRequests(0.1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Exchange({server.Url() + "/other"}).status, 404);
  device.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_FALSE(hanging.Ready());
}

}  // namespace
}  // namespace ember
