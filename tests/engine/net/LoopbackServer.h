/*
 * Listens on a port chosen by the system and serves it from one thread, which accepts a
 * connection, reads a request, stores its text and calls the test's answer with the open socket.
 * The test's thread reads the stored requests through a locked copy. The destructor raises a flag
 * that ends both the accept loop and any answer waiting in Hold, then joins the thread, so an
 * answer may block only through Hold or for a short time.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {

/// A bare HTTP server on a loopback address for the tests: it reads each request whole, keeps its raw text, and lets
/// the test answer with any bytes at all, or with none. Connections are served one after another.
class LoopbackServer {
public:
    using Answer = std::function<void(LoopbackServer& server, int client, const std::string& request)>;

    explicit LoopbackServer(Answer answer, const char* host = "127.0.0.1") : answer(std::move(answer)), host(host) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, which lets the system pick a free one; getsockname then writes the
        // real port into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, host, &address.sin_addr);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 16) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("the loopback server could not listen");
        }
        port = ntohs(address.sin_port);
        // Started last, when the socket and the port that it and the answers rely on are in place.
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        {
            // Changed under the lock, so that a Hold that has just checked the flag but not yet
            // begun to wait cannot miss the wake-up.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        // Joined before the listener is closed, because the loop still polls that descriptor.
        thread.join();
        ::close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }
    std::string Address(const std::string& path = "/") const {
        return "http://" + host + ":" + std::to_string(port) + path;
    }
    // Returns a copy, since the serving thread may add to the list as soon as the lock is
    // released.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }

    // send may take only part of the bytes, so the loop goes on with the rest. When the client has
    // gone, MSG_NOSIGNAL turns the signal that would end the process into an error, and the
    // remainder is dropped.
    static void Send(int client, std::string_view bytes) {
        while (!bytes.empty()) {
            ::ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return;
            }
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
    }
    /// Keeps the answer waiting for `seconds`, or until the server stops.
    void Hold(double seconds = 3600) {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so Requests still works meanwhile. Once the server is
        // stopping, this returns at once.
        released.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

private:
    void Serve() {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    return;
                }
            }
            pollfd waiting{listener, POLLIN, 0};
            // Wakes every 20 milliseconds without a connection, so that the flag above is seen
            // soon after it is set.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            std::string request = Read(client);
            {
                std::lock_guard lock(mutex);
                // Stored before the answer runs, so a test can see the request while its answer is
                // still held.
                requests.push_back(request);
            }
            // Called without the lock, because Hold takes the same mutex and would otherwise block
            // forever.
            answer(*this, client, request);
            ::close(client);
        }
    }

    // The head, then as many bytes of body as its Content-Length gives.
    static std::string Read(int client) {
        std::string text;
        size_t wanted = std::string::npos;
        char buffer[4096];
        // The total is unknown until the head is complete. A client that closes, or stays silent
        // for 2 seconds, ends the loop early, and the text so far is returned.
        while (wanted == std::string::npos || text.size() < wanted) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 2000) <= 0) {
                break;
            }
            ::ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(count));
            // Searches the whole text, as the blank line may be split between two reads.
            const size_t end = text.find("\r\n\r\n");
            if (wanted == std::string::npos && end != std::string::npos) {
                // With a head of 50 bytes and a Content-Length of 5, the request is whole at 50 +
                // 4 + 5 = 59 bytes.
                wanted = end + 4 + ContentLength(text.substr(0, end));
            }
        }
        return text;
    }

    static size_t ContentLength(const std::string& head) {
        std::string lower = head;
        for (char& c : lower) {
            // tolower is undefined for negative values, which a plain char can hold.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const size_t at = lower.find("\r\ncontent-length:");
        // The searched text is 17 characters long, line break included. stoul skips the space
        // before the number and stops at the end of the line; without the header the body counts
        // as empty.
        return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
    }

    Answer answer;
    std::string host;
    int listener = -1;
    int port = 0;
    // Guards `requests` and `stopping`, which both threads use. The port and the host are fixed
    // before the thread starts and need no lock.
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::string> requests;
    bool stopping = false;
    std::thread thread;
};

} // namespace Engine::Testing
