/*
 * Swaps the current scene while a persistent one lives on beside it. A load request runs at once
 * or, if an update, draw or build is under way, joins _pending; updates, draws and direct loads
 * each end by draining that queue in order. Either way the load settles the promise whose task the
 * caller already holds.
 */
#include "platform/engine/scene/scene_manager.h"

#include <exception>
#include <stdexcept>

namespace engine {

namespace {

// Counts a pass that must not see its scene replaced under it.
class BusyScope {
  public:
    explicit BusyScope(int& busy) : _busy(busy) { ++_busy; }
    ~BusyScope() { --_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    int& _busy;
};

}  // namespace

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("Persistent")) {}

SceneManager::~SceneManager() {
    _pending.clear();
    _current.reset();
    _persistent.reset();
}

void SceneManager::Register(std::string name, std::function<void(Scene&)> build) {
    if (name.empty()) {
        throw std::invalid_argument("name");
    }
    if (!build) {
        throw std::invalid_argument("build");
    }
    _builders.insert_or_assign(std::move(name), std::move(build));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

Task<void> SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        return Task<void>::FromException(
            std::make_exception_ptr(std::runtime_error("Scene not found: " + std::string(name))));
    }
    Promise<void> done;
    Task<void> task = done.GetTask();
    if (IsBusy()) {
        // The name is copied because the caller's view may be gone by the time the queue runs.
        _pending.push_back({std::string(name), done});
    } else {
        LoadNow(std::string(name), done);
        RunPendingLoads();
    }
    return task;
}

bool SceneManager::IsBusy() const {
    // _busy covers draws and loads, and as a count it may nest; updates are tracked by the scenes
    // themselves.
    return _busy > 0 || _persistent->IsUpdating() || (_current && _current->IsUpdating());
}

void SceneManager::UnloadCurrent() {
    if (IsBusy()) {
        throw std::logic_error("A scene cannot be unloaded during an update, a draw or a load");
    }
    _current.reset();
}

// Registrations can be replaced but are never removed, so a name LoadScene accepted is still found
// when its turn comes.
void SceneManager::LoadNow(const std::string& name, Promise<void>& done) {
    {
        BusyScope busy(_busy);
        // The old scene goes completely (OnDestroy everywhere) before the new one is built.
        _current.reset();
        _current = std::make_unique<Scene>(name);
        try {
            // A copy, so that a build that registers scenes cannot pull the function from under itself.
            const std::function<void(Scene&)> build = _builders.find(name)->second;
            build(*_current);
        } catch (...) {
            done.SetException(std::current_exception());
            return;
        }
    }
    // Settled after the scope above has closed, so code continuing from the task can load again at
    // once instead of queueing.
    done.SetResult();
}

void SceneManager::RunPendingLoads() {
    while (!_pending.empty() && !IsBusy()) {
        // Taken out of the vector first: building the scene may queue further loads, which can
        // reallocate _pending under a reference.
        PendingLoad load = std::move(_pending.front());
        _pending.erase(_pending.begin());
        LoadNow(load.name, load.done);
    }
}

void SceneManager::UpdatePersistent(float dt) {
    _persistent->Update(dt);
    RunPendingLoads();
}

void SceneManager::UpdateCurrent(float dt) {
    if (_current) {
        _current->Update(dt);
    }
    RunPendingLoads();
}

void SceneManager::Draw(DrawQueue& queue) {
    {
        // This scope must close before RunPendingLoads, which does nothing while _busy is above
        // zero.
        BusyScope busy(_busy);
        if (_current) {
            _current->Draw(queue);
        }
        _persistent->Draw(queue);
    }
    RunPendingLoads();
}

}  // namespace engine
