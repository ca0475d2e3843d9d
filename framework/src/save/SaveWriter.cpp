/*
 * Runs posted jobs one by one on a worker thread and hands their results to the thread that calls
 * Poll. An entry moves from queue_ through Run to finished_, and Poll calls its callback. One
 * mutex guards both lists and the flags.
 */
#include "SaveWriter.hpp"

namespace Corvane {

SaveWriter::~SaveWriter() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    lock.unlock();
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveWriter::Post(Job job, Done done) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Entry{std::move(job), std::move(done)});
        if (!worker_.joinable()) {
            stopping_ = false;
            worker_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        Entry entry = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        // The lock is open here so that Post does not wait for a slow job; busy_ tells
        // RunExclusive that an empty queue is not yet idle.
        entry.ok = entry.job();
        lock.lock();
        busy_ = false;
        finished_.push_back(std::move(entry));
        if (queue_.empty()) idle_.notify_all();
    }
}

void SaveWriter::Poll() {
    std::vector<Entry> done;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that callbacks run without the lock and may call Post.
        done.swap(finished_);
    }
    for (Entry& entry : done)
        if (entry.done) entry.done(entry.ok);
}

void SaveWriter::Finish() {
    // The empty call is there for its wait alone.
    RunExclusive([] { return 0; });
    Poll();
}

void SaveWriter::Stop() {
    Finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

}  // namespace Corvane
