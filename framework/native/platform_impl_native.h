// The platform queries answered by the native host, one bridge message each under a "Platform_" tag.
#pragma once

#include <memory>

#include "framework/native/message_bridge.h"
#include "framework/native/platform_impl.h"

namespace brenvik {

class PlatformImplNative final : public IPlatformImpl {
  public:
    explicit PlatformImplNative(std::shared_ptr<IMessageBridge> bridge);

    bool IsApplicationInstalled(const std::string& applicationId) override;
    bool OpenApplication(const std::string& applicationId) override;
    std::string GetApplicationId() override;
    std::string GetApplicationName() override;
    std::string GetVersionName() override;
    std::string GetVersionCode() override;
    /// Throws BadHostAnswer unless the answer is {"signatures": [strings]}.
    std::vector<std::string> GetApplicationSignatures(const std::string& algorithm) override;
    /// The first SHA1 signature, or the empty string when there is none.
    std::string GetSha1Signature() override;
    bool IsInstantApp() override;
    bool IsTablet() override;
    /// Throws BadHostAnswer unless the answer is a decimal number.
    float GetDensity() override;
    /// Throws BadHostAnswer unless the answer is {"width": W, "height": H} with 32-bit whole numbers.
    PixelSize GetViewSize() override;
    PixelSize GetScreenSize() override;
    engine::Task<std::string> GetDeviceId() override;
    bool SendMail(const std::string& recipient, const std::string& subject, const std::string& body) override;
    /// False once `timeOut` seconds (in whole milliseconds, the fraction dropped) have passed, unless
    /// the host answered first; an answer after that is taken and dropped.
    engine::Task<bool> TestConnection(const std::string& hostName, float timeOut) override;
    engine::Task<InstallReferrer> GetInstallReferrer() override;
    /// Other, at once, without asking the host.
    engine::Task<AuthorizationStatus> RequestTrackingAuthorization() override;

  private:
    PixelSize ReadSize(const char* tag);

    std::shared_ptr<IMessageBridge> _bridge;
};

}  // namespace brenvik
