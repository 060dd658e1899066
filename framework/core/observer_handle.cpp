#include "framework/core/observer_handle.h"

#include <utility>

namespace brenvik {

void ObserverHandle::Add(std::function<void()> rollback) {
    _guards.emplace_back(std::move(rollback));
}

void ObserverHandle::Clear() {
    // Undo steps may add to this handle; index rather than iterate so growth cannot invalidate us.
    for (std::size_t i = 0; i < _guards.size(); ++i) {
        _guards[i].Dispose();
    }
    _guards.clear();
}

}  // namespace brenvik
