#include "framework/core/observer_handle.h"

#include <iterator>
#include <utility>

namespace brenvik {

void ObserverHandle::Add(std::function<void()> rollback) {
    _guards.emplace_back(std::move(rollback));
}

void ObserverHandle::Clear() {
    // An undo step may add to this handle while it runs. Adding could move the very guard that is
    // running, so the steps run from a list taken out of the handle; steps added meanwhile run in
    // the next round of the same Clear.
    while (!_guards.empty()) {
        std::vector<ScopeGuard> running = std::exchange(_guards, {});
        try {
            for (ScopeGuard& guard : running) {
                guard.Dispose();
            }
        } catch (...) {
            // Keep everything not cleared, in order: this round's guards (those that ran stay
            // disposed), then whatever the steps added.
            running.insert(running.end(), std::make_move_iterator(_guards.begin()),
                           std::make_move_iterator(_guards.end()));
            _guards = std::move(running);
            throw;
        }
    }
}

}  // namespace brenvik
