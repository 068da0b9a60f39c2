#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// One background thread for decoding. Work goes in on the main thread; finished work is collected there too.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// `work` runs on the thread; `done` runs on the main thread, in a later call of Collect.
    void Post(std::function<void()> work, std::function<void()> done);
    /// Runs the `done` halves of finished work, in the order the work was posted.
    void Collect();
    bool Idle();
    /// Blocks until every posted job has run (not yet collected): for runs that must not depend on timing.
    void WaitForWork();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
        bool finished = false;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Job>> queue;
    std::deque<std::shared_ptr<Job>> order;
    bool stopping = false;
    std::thread thread;
};

} // namespace Engine
