// Keeps the registered scenes by name, the current scene and the persistent objects. Loading a
// scene destroys the current one (every behaviour's OnDestroy runs) and builds the new one; the
// persistent root's nodes and behaviours survive every load and update before the scene each frame.
//
// A load asked for while a scene is updating, drawing or being built waits until that pass is over
// (the code asking for it is usually a behaviour of the very scene that is about to go); the
// returned task completes once the new scene is built.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/async/task.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/scene.h"

namespace engine {

class SceneManager {
  public:
    SceneManager();
    /// Destroys the current scene, then the persistent objects. Loads still waiting are abandoned.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Registers (or replaces) how the scene called `name` is built. Throws std::invalid_argument
    /// ("name") for an empty name and ("build") for an empty function.
    void Register(std::string name, std::function<void(Scene&)> build);
    bool IsRegistered(std::string_view name) const;

    /// Replaces the current scene with a newly built scene `name`. The task completes once it is
    /// built; it fails with std::runtime_error "Scene not found: <name>" for a name never registered
    /// (the current scene then stays), or with the exception the build function threw (the scene
    /// stays as far as it was built).
    Task<void> LoadScene(std::string_view name);
    /// Like LoadScene, then yields the first behaviour of class T of the new scene, or null.
    template <class T>
    Task<T*> LoadScene(std::string_view name) {
        return FindAfter<T>(LoadScene(name));
    }

    /// Destroys the current scene now (OnDestroy everywhere), leaving none, for a caller whose
    /// scene holds references to objects it is about to let go of. Throws std::logic_error during
    /// an update or a draw pass or a load, when the scene cannot go at once.
    void UnloadCurrent();

    /// The current scene, or null before the first load.
    Scene* Current() const { return _current.get(); }
    /// Root of the objects that survive scene loads.
    Node& Persistent() { return _persistent->Root(); }
    Scene& PersistentScene() { return *_persistent; }

    /// Frame step: the persistent objects update.
    void UpdatePersistent(float dt);
    /// Frame step: the current scene updates; loads asked for meanwhile happen at its end.
    void UpdateCurrent(float dt);
    /// Draw pass: the current scene, then the persistent objects (which draw over it).
    void Draw(DrawQueue& queue);

  private:
    struct PendingLoad {
        std::string name;
        Promise<void> done;
    };

    template <class T>
    Task<T*> FindAfter(Task<void> load) {
        co_await load;
        co_return _current ? _current->FindFirst<T>() : nullptr;
    }

    bool IsBusy() const;
    void LoadNow(const std::string& name, Promise<void>& done);
    void RunPendingLoads();

    std::map<std::string, std::function<void(Scene&)>, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _current;
    std::vector<PendingLoad> _pending;
    int _busy = 0;
};

}  // namespace engine
