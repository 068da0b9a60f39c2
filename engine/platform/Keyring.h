#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Detail {

/// The thread that talks to the desktop keyring for a ProtectedStore. It is shared with its own thread, so that it
/// may be left behind at quit when the keyring does not answer.
class Keyring {
public:
    /// What the thread has learnt since the last time it was asked.
    struct Answers {
        bool loaded = false;
        bool available = false;
        std::string reason;
        std::vector<std::pair<std::string, std::string>> values;
        std::vector<std::string> failures;
    };

    /// Connects to the keyring and reads its values, on a thread of its own.
    static std::shared_ptr<Keyring> Start();

    void Store(std::string key, std::string value);
    void Clear(std::string key);
    /// Blocks until the values are read, or for at most `limit`.
    void WaitForLoad(std::chrono::milliseconds limit);
    Answers TakeAnswers();
    /// Lets the thread finish the changes asked for; true when it ended within `limit`, else it is left to run.
    bool Stop(std::chrono::milliseconds limit);

    Keyring() = default;
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

private:
    struct Change {
        std::string key;
        std::string value;
        bool clear = false;
    };

    void Run();
    void Load(void* service);
    void Apply(void* service, const Change& change);
    void Fail(std::string failure);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answered;
    std::deque<Change> changes;
    Answers answers;
    bool loadDone = false;
    bool stopping = false;
    bool ended = false;
    std::thread thread;
};

} // namespace Engine::Detail
