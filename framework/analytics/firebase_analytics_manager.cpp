/*
 * Keeps a stack of screen names and passes screens and events on to Firebase Analytics. Stack
 * changes go through the same call queue as events, so the two keep their order among each other,
 * and Screens() shows a push only once it has been performed.
 */
#include "framework/analytics/firebase_analytics_manager.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

FirebaseAnalyticsManager::FirebaseAnalyticsManager()
    : FirebaseAnalyticsManager(std::make_shared<FirebaseAnalyticsImpl>()) {}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(std::shared_ptr<IFirebaseAnalyticsImpl> impl)
    : _impl(std::move(impl)) {
    if (!_impl) {
        throw std::invalid_argument("impl");
    }
}

engine::Task<bool> FirebaseAnalyticsManager::Initialize() {
    return _calls.Initialize();
}

void FirebaseAnalyticsManager::SetCurrentScreen() {
    _impl->SetCurrentScreen(_screens.empty() ? std::nullopt : std::optional<std::string>(_screens.back()));
}

void FirebaseAnalyticsManager::PushScreen(std::string_view screenName) {
    // The name is copied because the caller's view may no longer be valid when a kept call runs.
    _calls.Perform([this, name = std::string(screenName)] {
        _screens.push_back(name);
        SetCurrentScreen();
    });
}

void FirebaseAnalyticsManager::PopScreen() {
    _calls.Perform([this] {
        if (_screens.empty()) {
            return;
        }
        _screens.pop_back();
        SetCurrentScreen();
    });
}

void FirebaseAnalyticsManager::PopAllScreens() {
    _calls.Perform([this] {
        _screens.clear();
        SetCurrentScreen();
    });
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name) {
    _calls.Perform([this, eventName = std::string(name)] { _impl->LogEvent(eventName); });
}

void FirebaseAnalyticsManager::LogEvent(const IAnalyticsEvent& event) {
    // Name and parameters are read while capturing, not inside the call, since the event itself
    // may be gone by then.
    _calls.Perform([this, eventName = event.EventName(), parameters = event.Parameters()] {
        _impl->LogEvent(eventName, parameters);
    });
}

}  // namespace brenvik
