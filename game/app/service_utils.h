// The composition root: builds every service of the game in a fixed order, handing each the services
// it needs, initialises them all at once, and registers them only when every one has finished.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/audio_info.h"
#include "framework/core/service.h"
#include "framework/core/service_locator.h"
#include "platform/engine/async/task.h"
#include "platform/engine/scene/scene_manager.h"

namespace game {

/// Builds and registers the game's services.
class ServiceUtils {
  public:
    /// A built service and how to register it under its own interface's name.
    struct Entry {
        std::shared_ptr<brenvik::IService> service;
        std::function<void()> provide;

        /// The entry for `service`, registered as a T.
        template <class T>
        static Entry Of(std::shared_ptr<T> service) {
            return Entry{service, [service] { brenvik::ServiceLocator::Provide(service); }};
        }
    };

    /// Builds the 13 services (scenes are loaded through `scenes`, which must outlive them), then
    /// initialises and registers them with InitializeThenProvide, then connects the hooks that
    /// report to them (ServiceHooks). Fails when an asset it reads is
    /// missing or a service's initialisation fails; nothing is registered then.
    static engine::Task<void> Initialize(engine::SceneManager& scenes);

    /// Builds the services in a fixed order, each with the services it needs, and lists
    /// them in registration order. Throws when an asset it reads is missing.
    static std::vector<Entry> CreateServices(engine::SceneManager& scenes);

    /// Starts every service's Initialize in list order without waiting in between, waits for all,
    /// and then registers them in list order. A service that completes with false is registered
    /// like the others. If any initialisation fails, the task fails (once all have finished) and
    /// nothing is registered; one whose Initialize throws before returning a task counts as failed
    /// and the later ones are still started.
    static engine::Task<void> InitializeThenProvide(std::vector<Entry> services);

    /// The audio table: every sound and track of the game with its clip and volume.
    static brenvik::AudioInfos CreateAudioInfos();
};

}  // namespace game
