/*
 * Keeps the process-wide registry behind a replaceable function-local static pointer.
 */
#include "framework/core/service_locator.h"

namespace brenvik {

namespace {

std::unique_ptr<ServiceLocatorImpl>& Registry() {
    static std::unique_ptr<ServiceLocatorImpl> registry = std::make_unique<ServiceLocatorImpl>();
    return registry;
}

}  // namespace

ServiceLocatorImpl& ServiceLocator::Instance() {
    return *Registry();
}

void ServiceLocator::ResetForTests() {
    // Frees the old registry, so references taken from Instance() earlier dangle.
    Registry() = std::make_unique<ServiceLocatorImpl>();
}

}  // namespace brenvik
