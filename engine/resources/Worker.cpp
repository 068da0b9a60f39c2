/*
 * Runs posted jobs one at a time on its own thread and hands their completions to whoever calls
 * Collect. A job sits in two lists: queue until the thread takes it, order until it is collected.
 * Its finished flag, guarded by the mutex, links the two.
 */
#include "engine/resources/Worker.h"

#include "engine/core/Log.h"

namespace Engine {

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the thread can't miss it between testing its condition and
        // falling asleep.
        stopping = true;
    }
    wake.notify_all();
    // Waits for the job being run; jobs still queued are dropped and their done halves never run.
    thread.join();
}

void Worker::Post(std::function<void()> work, std::function<void()> done) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    {
        std::lock_guard lock(mutex);
        queue.push_back(job);
    }
    // Needs no lock: Run never touches order, and the other users belong to the main thread.
    order.push_back(job);
    wake.notify_one();
}

void Worker::Run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) {
                return;
            }
            job = queue.front();
            queue.pop_front();
        }
        try {
            job->work();
        } catch (...) {
            // Decoders report through their results; an escaped error must not end the thread.
        }
        {
            std::lock_guard lock(mutex);
            // Set even when the work threw, so done still runs and must cope with a missing
            // result.
            job->finished = true;
        }
        finished.notify_all();
    }
}

void Worker::Collect() {
    // Jobs finish in order, since one thread runs them, so completions keep the order of the requests.
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex);
            if (order.empty() || !order.front()->finished) {
                return;
            }
            job = order.front();
            order.pop_front();
        }
        // The lock is released by now, so done may post further work without a deadlock.
        try {
            job->done();
        } catch (const std::exception& error) {
            Log::Error("finishing a background load: {}", error.what());
        }
    }
}

void Worker::WaitForWork() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] {
        return std::all_of(order.begin(), order.end(), [](const auto& job) { return job->finished; });
    });
}

bool Worker::Idle() {
    std::lock_guard lock(mutex);
    // A job that has run but is not yet collected still counts as busy.
    return order.empty();
}

} // namespace Engine
