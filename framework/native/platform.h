// Device and application facts that only the native host can answer, behind one static front. The
// plug-in manager installs the implementation while it initialises the plug-ins.
#pragma once

#include <memory>

#include "framework/native/message_bridge.h"
#include "framework/native/platform_impl.h"

namespace brenvik {

class Platform {
  public:
    /// Installs the native queries over `bridge`.
    static void Initialize(std::shared_ptr<IMessageBridge> bridge);
    /// Installs `impl` (the inert queries, or a test's).
    static void Install(std::unique_ptr<IPlatformImpl> impl);
    /// Forgets the implementation, for the next test.
    static void Reset();

    // Each forwards to the installed implementation; throws std::logic_error when there is none.
    static bool IsApplicationInstalled(const std::string& applicationId);
    static bool OpenApplication(const std::string& applicationId);
    static std::string GetApplicationId();
    static std::string GetApplicationName();
    static std::string GetVersionName();
    static std::string GetVersionCode();
    static std::vector<std::string> GetApplicationSignatures(const std::string& algorithm);
    static std::string GetSha1Signature();
    static bool IsInstantApp();
    static bool IsTablet();
    static float GetDensity();
    static PixelSize GetViewSize();
    static PixelSize GetScreenSize();
    static engine::Task<std::string> GetDeviceId();
    static bool SendMail(const std::string& recipient, const std::string& subject, const std::string& body);
    static engine::Task<bool> TestConnection(const std::string& hostName, float timeOut);
    static engine::Task<InstallReferrer> GetInstallReferrer();
    static engine::Task<AuthorizationStatus> RequestTrackingAuthorization();
};

}  // namespace brenvik
