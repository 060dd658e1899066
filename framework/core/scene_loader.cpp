/*
 * Awaits the engine's scene load, then yields whichever scene is current afterwards.
 */
#include "framework/core/scene_loader.h"

#include <utility>

namespace brenvik {

engine::Task<engine::Scene*> DefaultSceneLoader::LoadSceneByName(std::string sceneName) {
    co_await _scenes.LoadScene(sceneName);
    co_return _scenes.Current();
}

}  // namespace brenvik
