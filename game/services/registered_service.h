// The registered service of interface T, or null when none is registered: for screens and hooks
// that also run before the services start (test scenes, developer demos) and then do without.
#pragma once

#include <memory>
#include <stdexcept>

#include "framework/core/service_locator.h"

namespace game {

template <class T>
std::shared_ptr<T> RegisteredService() {
    try {
        return brenvik::ServiceLocator::Resolve<T>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace game
