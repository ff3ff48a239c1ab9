/*
 * Runs a real HTTP or HTTPS server on a thread of its own, so that tests can exercise web code
 * without leaving the machine. Each request is noted and matched to a handler under a lock, and
 * the handler's reply is then copied into the server's response. Tests add routes and read the
 * requests from their own thread, through the same lock. An HTTPS server also makes a self-signed
 * certificate and appends it to a PEM file shared by the process, which a client can be told to
 * trust.
 */
#include "support/loopback_server.h"

#include "platform/storage/temporary_folder.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <future>

namespace fangrove {
namespace {

using namespace std::chrono_literals;

constexpr const char* loopback = "127.0.0.1";

// Before any thread exists: a proxy named in the environment must not get the tests' requests.
[[maybe_unused]] const int proxiesOff = setenv("no_proxy", "*", 1);

// Pairs an OpenSSL object with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> MakeCertificate(EVP_PKEY* key) {
    constexpr long oneDay = 24L * 60 * 60;
    static int serial = 0;
    // The number gives each certificate a name and serial of its own, which keeps them apart in
    // the shared file, where issuers are looked up by name.
    const std::string subject = fmt::format("Loopback server {}", ++serial);

    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
    // Valid from a day ago to a day ahead, so a small shift of the clock does no harm.
    X509_gmtime_adj(X509_getm_notBefore(made), -oneDay);
    X509_gmtime_adj(X509_getm_notAfter(made), oneDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject.c_str()), -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    // Names the address alone, so a client that checks names will not accept this certificate for
    // "localhost".
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
        X509_EXTENSION_free);
    X509_add_ext(made, names.get(), -1);
    X509_set_pubkey(made, key);
    // Signed last, because the signature covers the fields set above.
    X509_sign(made, key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> MakeTlsServer() {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = MakeCertificate(key.get());
    // Opened to append, which keeps the certificates of earlier servers. The file is closed on
    // return, so the certificate is complete in it before the server listens.
    const Owned<BIO> file(BIO_new_file(LoopbackServer::Certificates().c_str(), "a"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

std::string ServedRequest::Header(std::string_view name) const {
    return HttpReply{.headers = headers}.Value(name);
}

struct LoopbackServer::State {
    std::string scheme;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::promise<void> closing;

    // Must stay below the promise, from which its initializer takes the future.
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<ServedRequest> requests;

    /// Notes the request and finds its route.
    Handler Receive(const ServedRequest& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        // The query takes no part in the match: "/a?b=1" is cut at 2 to "/a". Without a question
        // mark find gives npos, and substr keeps the whole target.
        const auto route = routes.find(request.target.substr(0, request.target.find('?')));
        return route == routes.end() ? nullptr : route->second;
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        ServedRequest request{.method = in.method, .target = in.target, .body = in.body};
        for (const auto& [name, value] : in.headers)
            request.headers.push_back({name, value});

        // The handler comes back as a copy and runs with the lock released. One that waits, as
        // Ignore's does, would otherwise block other requests and the test's own calls.
        const Handler handler = Receive(request);
        const HttpReply reply = handler ? handler(request) : HttpReply{.status = 404};
        out.status = reply.status;
        out.body = reply.body;
        // Headers are added, not replaced, so a name given twice is sent twice.
        for (const HttpHeader& header : reply.headers)
            out.headers.emplace(header.name, header.value);
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
    state->scheme = scheme == Scheme::Https ? "https" : "http";
    state->server = scheme == Scheme::Https ? MakeTlsServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    // The pattern takes any path, which leaves the choice of route, and the 404, to Serve.
    server.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    state->port = server.bind_to_any_port(loopback);
    // Thrown before the thread starts, so there is none to join.
    if (state->port < 0)
        throw std::runtime_error("No loopback port is free");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Returns once the server is running, so that a first request, or a destructor that follows at
    // once, finds it up.
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // This comes first: it frees the handlers that Ignore left waiting, which the server's end
    // would otherwise wait for.
    state->closing.set_value();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::Address(std::string_view host) const {
    return fmt::format("{}://{}:{}", state->scheme, host, state->port);
}

std::filesystem::path LoopbackServer::Certificates() {
    // Made on the first call and shared from then on, so that the servers of a process add to one
    // file.
    static const TemporaryFolder folder;
    return folder.path / "certificates.pem";
}

std::string LoopbackServer::DeadAddress() {
    // A port just closed could be given to another test; this one is never handed out.
    return fmt::format("http://{}:1", loopback);
}

// A second handler for the same path replaces the first.
void LoopbackServer::Route(std::string path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->routes[std::move(path)] = std::move(handler);
}

void LoopbackServer::Answer(std::string path, HttpReply reply) {
    Route(std::move(path), [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::Ignore(std::string path) {
    // Captures its own copy of the future. The 503 is formed once the server is closing.
    Route(std::move(path), [closed = state->closed](const ServedRequest&) {
        closed.wait();
        return HttpReply{.status = 503};
    });
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

std::vector<std::string> LoopbackServer::Targets() const {
    std::vector<std::string> targets;
    for (const ServedRequest& request : Requests())
        targets.push_back(request.target);
    return targets;
}

// The condition is tested before the time, so one that already holds returns true without a step.
bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

} // namespace fangrove
