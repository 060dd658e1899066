// One named thread of the host that runs the jobs handed to it, one at a time, in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace host {

class HostThread {
  public:
    /// Starts the thread. Its jobs see CurrentThreadName() == name.
    explicit HostThread(std::string name);
    /// Runs the jobs already handed over, then stops and joins the thread.
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    /// Hands `job` to the thread and waits until it has run. A job that throws is the caller's to
    /// hear of: the exception is rethrown here.
    void RunAndWait(std::function<void()> job);
    bool IsCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

    /// The name of the host thread running this code, or "game" on any thread that is not the host's.
    static const std::string& CurrentThreadName();

  private:
    void Loop();

    std::string _name;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace host
