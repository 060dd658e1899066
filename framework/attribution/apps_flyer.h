// The bridge to the AppsFlyer attribution SDK in the native host: every operation is one message
// under an "AppsFlyerBridge" tag. The developer key comes from whoever starts it (a setting), never
// from code. The inert version does nothing and answers an empty identifier.
#pragma once

#include <memory>
#include <string>

#include "framework/native/plugin.h"

namespace brenvik {

class IAppsFlyer : public IPlugin {
  public:
    virtual void Initialize(const std::string& devKey, const std::string& iosAppId) = 0;
    virtual void StartTracking() = 0;
    virtual std::string GetDeviceId() = 0;
    virtual void SetDebugEnabled(bool enabled) = 0;
    virtual void SetStopTracking(bool enabled) = 0;
};

class AppsFlyer final : public IAppsFlyer {
  public:
    /// Logs "AppsFlyer: constructor".
    AppsFlyer(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
              PluginDestroyer destroyer);

    /// Sends {"devKey":...,"iosAppId":...}.
    void Initialize(const std::string& devKey, const std::string& iosAppId) override;
    void StartTracking() override;
    std::string GetDeviceId() override;
    void SetDebugEnabled(bool enabled) override;
    void SetStopTracking(bool enabled) override;
    void Destroy() override;

  private:
    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    PluginDestroyer _destroyer;
};

class AppsFlyerImplEditor final : public IAppsFlyer {
  public:
    AppsFlyerImplEditor(const std::shared_ptr<IMessageBridge>& /*bridge*/,
                        const std::shared_ptr<ILogger>& /*logger*/, PluginDestroyer destroyer)
        : _destroyer(std::move(destroyer)) {}

    void Initialize(const std::string& /*devKey*/, const std::string& /*iosAppId*/) override {}
    void StartTracking() override {}
    std::string GetDeviceId() override { return {}; }
    void SetDebugEnabled(bool /*enabled*/) override {}
    void SetStopTracking(bool /*enabled*/) override {}
    void Destroy() override {
        if (_destroyer) {
            _destroyer();
        }
    }

  private:
    PluginDestroyer _destroyer;
};

}  // namespace brenvik
