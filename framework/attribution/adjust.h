// The bridge to the Adjust attribution SDK in the native host: every operation is one message under
// an "AdjustBridge" tag. The inert version does nothing and answers empty identifiers.
#pragma once

#include <memory>
#include <string>

#include "framework/attribution/adjust_config.h"
#include "framework/native/plugin.h"
#include "platform/engine/async/task.h"

namespace brenvik {

// The operations callers use without knowing whether a native host answers them. Adjust and
// AdjustImplEditor are interchangeable behind it, so a new operation needs a body in both.
class IAdjust : public IPlugin {
  public:
    virtual void Initialize(const AdjustConfig& config) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Answered through a task that the caller has to await, unlike GetDeviceIdentifier, which
    // answers directly.
    virtual engine::Task<std::string> GetAdvertisingIdentifier() = 0;
    virtual std::string GetDeviceIdentifier() = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

// The version that talks to the host. It keeps no settings or identifiers, so each request for one
// crosses the bridge again.
class Adjust final : public IAdjust {
  public:
    /// Logs "Adjust: constructor".
    Adjust(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
           PluginDestroyer destroyer);

    void Initialize(const AdjustConfig& config) override;
    void SetEnabled(bool enabled) override;
    engine::Task<std::string> GetAdvertisingIdentifier() override;
    std::string GetDeviceIdentifier() override;
    void SetPushToken(const std::string& token) override;
    void TrackEvent(const std::string& token) override;
    void Destroy() override;

  private:
    // Shared ownership keeps the bridge alive for as long as this object may send through it.
    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    // Run by Destroy and not by destruction, so dropping the object without Destroy leaves it
    // uncalled.
    PluginDestroyer _destroyer;
};

// The inert version takes the same constructor arguments as Adjust, so both can be created in the
// same way, but it ignores the bridge and the logger.
class AdjustImplEditor final : public IAdjust {
  public:
    AdjustImplEditor(const std::shared_ptr<IMessageBridge>& /*bridge*/,
                     const std::shared_ptr<ILogger>& /*logger*/, PluginDestroyer destroyer)
        : _destroyer(std::move(destroyer)) {}

    void Initialize(const AdjustConfig& /*config*/) override {}
    void SetEnabled(bool /*enabled*/) override {}
    engine::Task<std::string> GetAdvertisingIdentifier() override {
        // Already completed, so an awaiting caller goes on at once with an empty identifier.
        return engine::Task<std::string>::FromResult({});
    }
    std::string GetDeviceIdentifier() override { return {}; }
    void SetPushToken(const std::string& /*token*/) override {}
    void TrackEvent(const std::string& /*token*/) override {}
    void Destroy() override {
        // The one operation that still acts here: the destroyer is run just as in Adjust.
        if (_destroyer) {
            _destroyer();
        }
    }

  private:
    PluginDestroyer _destroyer;
};

}  // namespace brenvik
