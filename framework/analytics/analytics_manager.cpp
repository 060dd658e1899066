/*
 * Forwards calls to the back-end as they come, except that an event object first goes through the
 * parser, which may turn it into none, one or several events.
 */
#include "framework/analytics/analytics_manager.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

namespace {

// Runs in the initialiser list, where the back-end comes before the parser, so null is refused
// before the configuration is read.
std::shared_ptr<IAnalyticsManager> Required(std::shared_ptr<IAnalyticsManager> backend) {
    if (!backend) {
        throw std::invalid_argument("backend");
    }
    return backend;
}

}  // namespace

DefaultAnalyticsManager::DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> backend,
                                                 std::string_view configText)
    : _backend(Required(std::move(backend))), _parser(configText) {}

engine::Task<bool> DefaultAnalyticsManager::Initialize() {
    return _backend->Initialize();
}

void DefaultAnalyticsManager::Destroy() {
    _backend->Destroy();
}

void DefaultAnalyticsManager::PushScreen(std::string_view screenName) {
    _backend->PushScreen(screenName);
}

void DefaultAnalyticsManager::PopScreen() {
    _backend->PopScreen();
}

void DefaultAnalyticsManager::PopAllScreens() {
    _backend->PopAllScreens();
}

void DefaultAnalyticsManager::LogEvent(std::string_view name) {
    _backend->LogEvent(name);
}

void DefaultAnalyticsManager::LogEvent(const IAnalyticsEvent& event) {
    // The parser's list is complete before the first pass, and it lives until the loop ends.
    for (const AnalyticsEventImpl& parsed : _parser.Parse(event)) {
        _backend->LogEvent(parsed);
    }
}

}  // namespace brenvik
