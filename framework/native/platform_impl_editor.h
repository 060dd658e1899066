// The platform queries of a build without the native host, answered from what the engine knows.
#pragma once

#include <string>

#include "framework/native/platform_impl.h"

namespace brenvik {

/// What the engine reports about the application and the screen.
struct EngineFacts {
    std::string applicationId = "org.boomgrid.game";
    std::string productName = "Boomgrid";
    std::string version = "0.1.0";
    float screenDpi = 96.0F;
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    /// Whether the engine reports the internet reachable (over a carrier or a local network).
    bool internetReachable = true;
};

class PlatformImplEditor final : public IPlatformImpl {
  public:
    explicit PlatformImplEditor(EngineFacts facts = {}) : _facts(std::move(facts)) {}

    bool IsApplicationInstalled(const std::string& /*applicationId*/) override { return false; }
    bool OpenApplication(const std::string& /*applicationId*/) override { return false; }
    std::string GetApplicationId() override { return _facts.applicationId; }
    std::string GetApplicationName() override { return _facts.productName; }
    std::string GetVersionName() override { return _facts.version; }
    std::string GetVersionCode() override { return {}; }
    std::vector<std::string> GetApplicationSignatures(const std::string& /*algorithm*/) override {
        return {};
    }
    std::string GetSha1Signature() override { return {}; }
    bool IsInstantApp() override { return false; }
    bool IsTablet() override { return false; }
    float GetDensity() override { return _facts.screenDpi; }
    PixelSize GetViewSize() override { return {_facts.screenWidth, _facts.screenHeight}; }
    PixelSize GetScreenSize() override { return {_facts.screenWidth, _facts.screenHeight}; }
    engine::Task<std::string> GetDeviceId() override { return engine::Task<std::string>::FromResult({}); }
    bool SendMail(const std::string& /*recipient*/, const std::string& /*subject*/,
                  const std::string& /*body*/) override {
        return false;
    }
    engine::Task<bool> TestConnection(const std::string& /*hostName*/, float /*timeOut*/) override {
        return engine::Task<bool>::FromResult(_facts.internetReachable);
    }
    engine::Task<InstallReferrer> GetInstallReferrer() override {
        return engine::Task<InstallReferrer>::FromResult({});
    }
    engine::Task<AuthorizationStatus> RequestTrackingAuthorization() override {
        return engine::Task<AuthorizationStatus>::FromResult(AuthorizationStatus::Other);
    }

  private:
    EngineFacts _facts;
};

}  // namespace brenvik
