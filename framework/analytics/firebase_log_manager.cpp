/*
 * Formats log lines and passes them to Crashlytics through a call queue, which holds them until
 * the Firebase core has started.
 */
#include "framework/analytics/firebase_log_manager.h"

#include <stdexcept>
#include <utility>

#include "platform/firebase/suite.h"

namespace brenvik {

void FirebaseCrashlyticsImpl::Log(std::string_view message) {
    // The suite is looked up for each line; with none installed the line is dropped.
    if (firebase::Suite* suite = firebase::Suite::Current()) {
        suite->Crashlytics().Log(message);
    }
}

FirebaseLogManager::FirebaseLogManager() : FirebaseLogManager(std::make_shared<FirebaseCrashlyticsImpl>()) {}

FirebaseLogManager::FirebaseLogManager(std::shared_ptr<IFirebaseCrashlyticsImpl> impl)
    : _impl(std::move(impl)) {
    if (!_impl) {
        throw std::invalid_argument("impl");
    }
}

engine::Task<bool> FirebaseLogManager::Initialize() {
    return _calls.Initialize();
}

void FirebaseLogManager::Write(std::string_view message, std::string_view memberName,
                               std::string_view sourceFilePath, int32_t sourceLineNumber) {
    // The line is formatted while capturing, because the views given may be invalid when a kept
    // call runs.
    _calls.Perform([this, line = FormatLine(message, memberName, sourceFilePath, sourceLineNumber)] {
        _impl->Log(line);
    });
}

}  // namespace brenvik
