/*
 * Runs queued jobs on one named thread while RunAndWait blocks its caller until the job is done,
 * carrying any exception back.
 */
#include "platform/host/host_thread.h"

#include <exception>
#include <utility>

namespace host {

namespace {
thread_local const std::string* currentName = nullptr;
const std::string gameThreadName = "game";
}  // namespace

// _thread is declared last, so the mutex, queue and name exist before Loop starts using them.
HostThread::HostThread(std::string name) : _name(std::move(name)), _thread([this] { Loop(); }) {}

HostThread::~HostThread() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

// The queued wrapper refers to this call's locals, which works because the caller stays here until
// done is set. Calling it from the thread's own job would wait forever.
void HostThread::RunAndWait(std::function<void()> job) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(_mutex);
        _jobs.emplace_back([&] {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            // Notified under the lock: the waiter's locals must outlive the notification.
            const std::lock_guard doneLock(doneMutex);
            done = true;
            doneSignal.notify_one();
        });
    }
    _wake.notify_one();
    std::unique_lock doneLock(doneMutex);
    doneSignal.wait(doneLock, [&] { return done; });
    if (failure) {
        std::rethrow_exception(failure);
    }
}

const std::string& HostThread::CurrentThreadName() {
    return currentName ? *currentName : gameThreadName;
}

void HostThread::Loop() {
    currentName = &_name;
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        // Stopping alone does not end the loop; jobs still queued run first.
        if (_jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked so that others can queue jobs, or ask the thread to stop, during a long job.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace host
