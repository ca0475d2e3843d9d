#pragma once
// The one way to the save container's files: writes handed to a single worker thread run one after
// another, in the order they were asked for, and a call that must touch the files on the caller's thread
// first waits until every earlier write has finished. So two writes never overlap, and a read or a delete
// never races a write. What a worker write did is reported back on the main thread (Poll).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane {

class SaveWriter {
public:
    using Job = std::function<bool()>;         // runs on the worker; true when it succeeded
    using Done = std::function<void(bool ok)>;  // runs on the main thread afterwards

    ~SaveWriter();

    // Queues `job` for the worker (started on first use).
    void Post(Job job, Done done);
    // Runs `fn` on the calling thread once every queued job has finished, with the worker held off.
    template <class Fn>
    auto RunExclusive(Fn&& fn) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        return fn();
    }
    // Reports the jobs the worker has finished (main thread).
    void Poll();
    // Waits for every queued job, then reports them all.
    void Finish();
    // Finish, then ends the worker thread. A later Post starts a new one.
    void Stop();

private:
    struct Entry {
        Job job;
        Done done;
        bool ok = false;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Entry> queue_;
    std::vector<Entry> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Corvane
