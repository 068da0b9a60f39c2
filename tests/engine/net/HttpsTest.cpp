// The system's packaged build of the server library was made with these, and its classes' layout follows them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "LoopbackServer.h"
#include "NetFixture.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace Engine::Testing {
namespace {

using testing::HasSubstr;

// Has to come before Authority, which is built from it: constants in one file are initialized in
// the order they are written.
const std::string Fixtures = QUARROW_NET_FIXTURES;
const std::string Authority = Fixtures + "/authority.pem";

/// An HTTPS server on a loopback address, with a certificate for 127.0.0.1 and localhost from the test authority.
class TlsServer {
public:
    // The order matters: the routes are registered, then the port is bound so that Address can
    // name it, and only then does the thread start listening.
    explicit TlsServer(const char* host = "127.0.0.1")
        : server((Fixtures + "/server.pem").c_str(), (Fixtures + "/server-key.pem").c_str()) {
        // Thrown before the thread starts, so there is nothing to join.
        if (!server.is_valid()) {
            throw std::runtime_error("the test certificate could not be loaded");
        }
        // One request a connection, so that stopping does not wait out a kept connection.
        server.set_keep_alive_max_count(1);
        // Echoes the token header, which lets a test see from the body whether the header arrived;
        // without one the body is "hello " alone.
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("token"), "text/plain");
        });
        // Reads `downTo` at each request, so a test can set it after the server has started, once
        // the addresses are known.
        server.Get("/down",
                   [this](const httplib::Request&, httplib::Response& response) { response.set_redirect(downTo); });
        port = server.bind_to_any_port(host);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server runs, so that neither a request nor the stop in the destructor
        // can come too early.
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // stop makes listen_after_bind return, which lets the join finish. Destroying a thread that
    // was not joined would end the whole process.
    ~TlsServer() {
        server.stop();
        thread.join();
    }
    // The caller names the host, so one server can be addressed by either name in its certificate.
    std::string Address(const std::string& host, const std::string& path) const {
        return "https://" + host + ":" + std::to_string(port) + path;
    }

    // Must be set before a request to /down and left alone while one is being answered.
    std::string downTo;

private:
    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
};

using HttpsTest = NetFixture;

TEST_F(HttpsTest, TrustsTheNamedAuthorityForTheRightHostOnly) {
    TlsServer server;
    // Another loopback address with the same certificate, which does not name it; only the host
    // check can tell the two servers apart.
    TlsServer elsewhere("127.0.0.2");
    struct Case {
        std::string address;
        std::string authority;
        const char* error;
    };
    // A null error marks a case that must succeed. The others give a word that the error has to
    // contain, and for the wrong host that is the host itself.
    const std::vector<Case> cases = {
        {server.Address("127.0.0.1", "/hello"), Authority, nullptr},
        {server.Address("localhost", "/hello"), Authority, nullptr},
        // The system's authorities know nothing of the test's.
        {server.Address("127.0.0.1", "/hello"), "", "certificate"},
        {server.Address("127.0.0.1", "/hello"), Fixtures + "/missing.pem", "certificate"},
        // The same certificate on an address it does not name.
        {elsewhere.Address("127.0.0.2", "/hello"), Authority, "127.0.0.2"},
    };
    // The token goes along in each case, so a success also proves that headers travel over TLS.
    for (const Case& test : cases) {
        HttpResponse response = Fetch(
            {.address = test.address, .headers = {{"token", "t0k"}}, .timeout = 5, .authorityFile = test.authority});
        if (!test.error) {
            EXPECT_EQ(response.error, "") << test.address;
            EXPECT_EQ(response.status, 200) << test.address;
            EXPECT_EQ(response.body, "hello t0k") << test.address;
        } else {
            EXPECT_THAT(response.error, HasSubstr(test.error)) << test.address << " " << test.authority;
            EXPECT_EQ(response.status, 0);
            EXPECT_EQ(response.body, "");
        }
    }
}

// Starts with a redirect that stays on https, to show that redirects from this server do work, so
// the refusal afterwards is due to the change to http.
TEST_F(HttpsTest, NeverFollowsARedirectDownToHttp) {
    TlsServer server;
    LoopbackServer plain([](LoopbackServer&, int client, const std::string&) {
        LoopbackServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    // Leads back to the same server under its other name, which the certificate covers as well.
    server.downTo = server.Address("localhost", "/hello");
    HttpResponse kept =
        Fetch({.address = server.Address("127.0.0.1", "/down"), .timeout = 5, .authorityFile = Authority});
    EXPECT_EQ(kept.error, "");
    // Nothing follows the space because this request set no token.
    EXPECT_EQ(kept.body, "hello ");

    server.downTo = plain.Address("/");
    HttpResponse refused = Fetch({.address = server.Address("127.0.0.1", "/down"),
                                  .headers = {{"token", "secret"}},
                                  .timeout = 5,
                                  .authorityFile = Authority});
    EXPECT_NE(refused.error, "");
    EXPECT_EQ(refused.status, 0);
    // The plain server would have recorded any request it read, so the token did not reach it
    // unencrypted.
    EXPECT_TRUE(plain.Requests().empty());
}

} // namespace
} // namespace Engine::Testing
