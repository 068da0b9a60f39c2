#pragma once

// The system's packaged build of the server library was made with these, and its classes' layout follows them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Include only from test programs that link cpp-httplib and openssl, with QUARROW_NET_FIXTURES naming the folder of
// the test authority's certificates.
namespace Testing {

/// What the stand-in server saw of one request.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    std::string token;
    bool hasToken = false;
    std::string clientTag;
};

/// An HTTPS server on loopback, with the test authority's certificate, answering each POST and GET with the status
/// and body a test sets for its path (200 and "{}" by default), at once or after a stall.
class StandInServer {
public:
    StandInServer()
        : server((std::string(QUARROW_NET_FIXTURES) + "/server.pem").c_str(),
                 (std::string(QUARROW_NET_FIXTURES) + "/server-key.pem").c_str()) {
        server.set_keep_alive_max_count(1);
        auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            seen.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body,
                            request.get_header_value("token"), request.has_header("token"),
                            request.get_header_value("Client-Tag")});
            auto found = replies.find(request.path);
            const Answer reply = found == replies.end() ? Answer{} : found->second;
            if (reply.stallSeconds > 0) {
                // Woken early when the server stops, so that a test never waits for the stall to end.
                wake.wait_for(lock, std::chrono::duration<double>(reply.stallSeconds), [this] { return stopping; });
            }
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        };
        server.Post(".*", answer);
        server.Get(".*", answer);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~StandInServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        server.stop();
        thread.join();
    }
    std::string Root() const { return "https://127.0.0.1:" + std::to_string(port); }
    void Reply(const std::string& path, int status, std::string body, double stallSeconds = 0) {
        std::lock_guard lock(mutex);
        replies[path] = {status, std::move(body), stallSeconds};
    }
    std::vector<SeenRequest> Requests() {
        std::lock_guard lock(mutex);
        return seen;
    }

private:
    struct Answer {
        int status = 200;
        std::string body = "{}";
        double stallSeconds = 0;
    };

    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Answer> replies;
    std::vector<SeenRequest> seen;
};

} // namespace Testing
