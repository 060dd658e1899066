#include "platform/engine/async/scheduler.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

thread_local Scheduler* t_current = nullptr;

// Frame times such as 1/60 s never add up exactly in binary: 180 frames of 1/60 s come to a hair
// under 3 s. A timer counts as due within this margin so that a 3000 ms delay fires on frame 180
// and not on 181.
constexpr double kDueMargin = 1e-6;

}  // namespace

Scheduler::Scheduler(IClock& clock) : _clock(clock) {}

Scheduler::~Scheduler() {
    if (t_current == this) {
        t_current = nullptr;
    }
    // Releasing callbacks can destroy waiting coroutines, whose clean-up may call back into this
    // scheduler (to cancel a timer, say); empty the members before the callbacks die.
    auto timers = std::move(_timers);
    _timers.clear();
    _dueById.clear();
    auto nextFrame = std::move(_nextFrame);
    _nextFrame.clear();
}

Scheduler& Scheduler::Current() {
    if (t_current == nullptr) {
        throw std::logic_error("No scheduler is installed on this thread");
    }
    return *t_current;
}

Scheduler* Scheduler::TryCurrent() noexcept {
    return t_current;
}

IClock& Scheduler::Clock() const noexcept {
    return _clock;
}

double Scheduler::Now() const {
    return _clock.NowSeconds();
}

TimerId Scheduler::After(double seconds, std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("seconds");
    }
    if (seconds < 0) {
        throw std::out_of_range("seconds");
    }
    const TimerId id = ++_lastId;
    const double due = Now() + seconds;
    _timers.emplace(TimerKey{due, id}, std::move(callback));
    _dueById.emplace(id, due);
    return id;
}

bool Scheduler::Cancel(TimerId id) {
    auto found = _dueById.find(id);
    if (found == _dueById.end()) {
        return false;
    }
    // The callback outlives the erase: its destruction may reach back into this scheduler.
    auto node = _timers.extract(TimerKey{found->second, id});
    _dueById.erase(found);
    return true;
}

void Scheduler::OnNextFrame(std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    _nextFrame.push_back(std::move(callback));
}

void Scheduler::BeginFrame() {
    std::vector<std::function<void()>> callbacks = std::move(_nextFrame);
    _nextFrame.clear();
    std::exception_ptr firstFailure;
    for (std::function<void()>& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

void Scheduler::FireDueTimers() {
    // Decide the pass up front, so timers made or cancelled by its callbacks cannot change it
    // except by cancelling a timer that has not fired yet.
    const double now = Now();
    std::vector<TimerId> due;
    for (auto it = _timers.begin(); it != _timers.end() && it->first.first <= now + kDueMargin; ++it) {
        due.push_back(it->first.second);
    }

    std::exception_ptr firstFailure;
    for (TimerId id : due) {
        auto found = _dueById.find(id);
        if (found == _dueById.end()) {
            continue;
        }
        auto node = _timers.extract(TimerKey{found->second, id});
        _dueById.erase(found);
        try {
            node.mapped()();
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

std::size_t Scheduler::PendingTimers() const noexcept {
    return _timers.size();
}

std::size_t Scheduler::PendingFrameCallbacks() const noexcept {
    return _nextFrame.size();
}

ScopedScheduler::ScopedScheduler(Scheduler& scheduler) noexcept : _previous(t_current) {
    t_current = &scheduler;
}

ScopedScheduler::~ScopedScheduler() {
    t_current = _previous;
}

}  // namespace engine
