// What answers the platform queries: the native host over the bridge, or the engine alone.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/native/install_referrer.h"
#include "platform/engine/async/task.h"

namespace brenvik {

/// The answer to a tracking-authorisation request.
enum class AuthorizationStatus : int32_t {
    NotDeterminted = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    // Both the host-backed and the engine-backed implementation answer with this value without
    // asking anyone.
    Other = 4,
};

/// A width and a height in pixels.
using PixelSize = std::pair<int32_t, int32_t>;

class IPlatformImpl {
  public:
    // Platform owns its implementation through a pointer to this base, so deleting it needs the
    // virtual destructor.
    virtual ~IPlatformImpl() = default;
    virtual bool IsApplicationInstalled(const std::string& applicationId) = 0;
    virtual bool OpenApplication(const std::string& applicationId) = 0;
    virtual std::string GetApplicationId() = 0;
    virtual std::string GetApplicationName() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetVersionCode() = 0;
    // The list may be empty, as it is without a host, so callers must check before taking an
    // element.
    virtual std::vector<std::string> GetApplicationSignatures(const std::string& algorithm) = 0;
    virtual std::string GetSha1Signature() = 0;
    virtual bool IsInstantApp() = 0;
    virtual bool IsTablet() = 0;
    virtual float GetDensity() = 0;
    virtual PixelSize GetViewSize() = 0;
    virtual PixelSize GetScreenSize() = 0;
    // The task may already be finished when it is returned, as it is without a host, or may finish
    // later when the host answers.
    virtual engine::Task<std::string> GetDeviceId() = 0;
    virtual bool SendMail(const std::string& recipient, const std::string& subject,
                          const std::string& body) = 0;
    // `timeOut` is in seconds; an implementation without a real probe may ignore it.
    virtual engine::Task<bool> TestConnection(const std::string& hostName, float timeOut) = 0;
    virtual engine::Task<InstallReferrer> GetInstallReferrer() = 0;
    virtual engine::Task<AuthorizationStatus> RequestTrackingAuthorization() = 0;
};

}  // namespace brenvik
