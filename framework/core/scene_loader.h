// The scene-loading service: replaces the current screen with another by name and hands back the
// new screen's main component.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/service.h"
#include "platform/engine/async/task.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace brenvik {

/// The scene-loading service interface.
class ISceneLoader : public IService {
  public:
    static constexpr std::string_view ServiceName = "ISceneLoader";

    /// Loads the scene `sceneName` in place of every loaded scene, then yields its first component
    /// of class T, or null when it has none. A failed load fails the task.
    template <class T>
    engine::Task<T*> LoadScene(std::string sceneName) {
        engine::Scene* scene = co_await LoadSceneByName(std::move(sceneName));
        co_return scene != nullptr ? scene->FindFirst<T>() : nullptr;
    }

  protected:
    /// Loads the scene and yields it once it is built.
    virtual engine::Task<engine::Scene*> LoadSceneByName(std::string sceneName) = 0;
};

/// Loads scenes through the engine's scene manager. No state of its own.
class DefaultSceneLoader : public ISceneLoader {
  public:
    /// Loads through `scenes`, which must outlive the service.
    explicit DefaultSceneLoader(engine::SceneManager& scenes) : _scenes(scenes) {}

    /// Completes at once with true.
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    /// Nothing to release.
    void Destroy() override {}

  protected:
    engine::Task<engine::Scene*> LoadSceneByName(std::string sceneName) override;

  private:
    engine::SceneManager& _scenes;
};

}  // namespace brenvik
