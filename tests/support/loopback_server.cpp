/*
 * Serves HTTPS on a thread of its own, from a table of handlers that a test may change while
 * requests arrive. Requests go through State::Serve, which records them, picks a handler by method
 * and path, and holds the answer back for the reply's delay. One mutex guards the handlers, the
 * record and the closing flag. The constructor writes the certificate, binds the port and waits
 * until the server runs; the destructor wakes delayed replies before it stops the server and joins
 * the thread.
 */
#include "support/loopback_server.h"

// The packaged library was compiled with these, and its classes differ without them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <openssl/pem.h>

#include "support/temp_folder.h"

namespace ember {
namespace {

/// Writes a self-signed certificate for 127.0.0.1 and its key.
void WriteIdentity(const std::string& certificateFile, const std::string& keyFile) {
  constexpr long kHour = 3600;
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  // Starting an hour early keeps the certificate valid from the first connection, even if clocks
  // differ a little.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * kHour);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  // Clients that check an IP address look for it in this extension, not in the common name.
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, address, -1);
  X509_sign(certificate, key, EVP_sha256());

  using File = std::unique_ptr<BIO, decltype(&BIO_free)>;
  PEM_write_bio_X509(File(BIO_new_file(certificateFile.c_str(), "w"), BIO_free).get(), certificate);
  PEM_write_bio_PrivateKey(File(BIO_new_file(keyFile.c_str(), "w"), BIO_free).get(), key, nullptr, nullptr, 0, nullptr,
                           nullptr);
  X509_EXTENSION_free(address);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

// An empty route fits every request, and "GET /users" also fits "GET /users/7?full=1".
bool Fits(const LoopbackServer::Request& request, const std::string& route) {
  return (request.method + " " + request.path).starts_with(route);
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& raw, httplib::Response& response) {
    const Request request{raw.method, raw.target, {raw.headers.begin(), raw.headers.end()}, raw.body};
    std::unique_lock lock(mutex);
    // Recorded before the handler runs, so a request counts even if it gets a 404 or a long delay.
    requests.push_back(request);
    const auto route = std::ranges::find_if(handlers, [&](const auto& entry) { return Fits(request, entry.first); });
    // The handler runs with the mutex held, so it must not call Handle, Answer or Requests, which
    // would lock it again.
    const Reply reply = route == handlers.end() ? Reply{R"({"error":"not found"})", 404} : route->second(request);
    // The wait releases the mutex, so other requests are served meanwhile; a delay of zero ends at
    // once.
    closed.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return closing; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  TempFolder folder;
  std::unique_ptr<httplib::SSLServer> server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  /// In descending order, a route comes before those that it extends.
  std::map<std::string, Handler, std::greater<>> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  const std::string keyFile = state->folder / "key.pem";
  WriteIdentity(CertificateFile(), keyFile);
  state->server = std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), keyFile.c_str());
  httplib::SSLServer& server = *state->server;
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state->Serve(request, response);
  };
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // A connection that is kept open would hold up the server's end.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  state->port = server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("The loopback server found no port");
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the mutex, so that a reply just about to wait cannot miss the wake-up.
    const std::lock_guard lock(state->mutex);
    state->closing = true;
  }
  state->closed.notify_all();
  state->server->stop();
  state->thread.join();
}

void LoopbackServer::Handle(const std::string& route, Handler handler) {
  const std::lock_guard lock(state->mutex);
  // A second handler for the same route replaces the first.
  state->handlers[route] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& route, Reply reply) {
  Handle(route, [reply = std::move(reply)](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& route) const {
  const std::lock_guard lock(state->mutex);
  std::vector<Request> fitting = state->requests;
  std::erase_if(fitting, [&](const Request& request) { return !Fits(request, route); });
  return fitting;
}

std::string LoopbackServer::Url() const { return "https://127.0.0.1:" + std::to_string(state->port); }
std::string LoopbackServer::CertificateFile() const { return state->folder / "certificate.pem"; }

}  // namespace ember
