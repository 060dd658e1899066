/*
 * Starts the Firebase core once and shares that start: the callers get the same stored task until
 * Reset puts an empty one in its place.
 */
#include "framework/analytics/firebase_manager.h"

#include <stdexcept>
#include <string>

#include "platform/engine/log/platform_log.h"
#include "platform/firebase/suite.h"

namespace brenvik {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files' statics.
engine::Task<bool>& Initializer() {
    static engine::Task<bool> initializer;
    return initializer;
}

}  // namespace

engine::Task<bool> FirebaseManager::Initialize() {
    if (!Initializer().IsValid()) {
        Initializer() = InitializeImpl();
    }
    return Initializer();
}

void FirebaseManager::Reset() {
    Initializer() = engine::Task<bool>();
}

engine::Task<bool> FirebaseManager::InitializeImpl() {
    engine::PlatformLog::Info("FirebaseManager: InitializeImpl");
    firebase::Suite* suite = firebase::Suite::Current();
    if (suite == nullptr || !suite->IsPresent()) {
        engine::PlatformLog::Error("FirebaseManager: Cannot find Firebase.FirebaseApp");
        // Thrown inside a coroutine, this reaches whoever awaits the task.
        throw std::runtime_error("Cannot find Firebase.FirebaseApp");
    }
    const std::string status = co_await suite->CheckAndFixDependenciesAsync();
    engine::PlatformLog::Info("FirebaseManager: CheckAndFixDependenciesAsync result = " + status);
    if (status == "Available") {
        // The default app exists before true is reported, so an awaiter that sees true can use it.
        suite->CreateDefaultInstance();
        co_return true;
    }
    engine::PlatformLog::Error("Could not resolve all Firebase dependencies");
    co_return false;
}

}  // namespace brenvik
