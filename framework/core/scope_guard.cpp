/*
 * Runs a stored undo at most once; an empty function is skipped, yet the guard still ends up
 * disposed.
 */
#include "framework/core/scope_guard.h"

#include <utility>

namespace brenvik {

ScopeGuard::ScopeGuard(std::function<void()> undoFunction) : _undoFunction(std::move(undoFunction)) {}

void ScopeGuard::Dispose() {
    if (!_disposed && _undoFunction) {
        _undoFunction();
    }
    _disposed = true;
}

}  // namespace brenvik
