// The diagnostic log service over Firebase Crashlytics: each line becomes a breadcrumb of the crash
// report. Lines written before Firebase is ready are kept and sent in order once it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/analytics/firebase_call_queue.h"
#include "framework/analytics/log_manager.h"

namespace brenvik {

/// What the log service needs of Firebase Crashlytics.
class IFirebaseCrashlyticsImpl {
  public:
    virtual ~IFirebaseCrashlyticsImpl() = default;
    /// Adds `message` to the crash report's log.
    virtual void Log(std::string_view message) = 0;
};

/// Crashlytics of the installed suite stand-in.
class FirebaseCrashlyticsImpl final : public IFirebaseCrashlyticsImpl {
  public:
    void Log(std::string_view message) override;
};

/// Log service over Firebase Crashlytics.
class FirebaseLogManager final : public ILogManager {
  public:
    /// Over the installed suite's Crashlytics.
    FirebaseLogManager();
    /// Over `impl`. Throws std::invalid_argument("impl") for null.
    explicit FirebaseLogManager(std::shared_ptr<IFirebaseCrashlyticsImpl> impl);

    /// As FirebaseAnalyticsManager::Initialize: at most 1 second's wait for the Firebase core, then
    /// true; kept lines are sent once the core has started.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// Lines waiting for the core.
    std::size_t PendingCount() const { return _calls.PendingCount(); }

  protected:
    /// Sends FormatLine(...) to Crashlytics, now or once the core has started.
    void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
               int32_t sourceLineNumber) override;

  private:
    std::shared_ptr<IFirebaseCrashlyticsImpl> _impl;
    FirebaseCallQueue _calls{"FirebaseLogManager"};
};

}  // namespace brenvik
