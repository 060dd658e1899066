#include "platform/engine/tween/tween_runner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->_owned) {
        throw std::invalid_argument("tween");
    }
    tween->_owned = true;
    _tweens.push_back(std::move(tween));
}

void TweenRunner::Advance(float dt) {
    // Callbacks may start, stop or kill tweens while we walk: walk a copy, so tweens started now
    // wait for the next frame and stopped ones are simply skipped.
    const std::vector<std::shared_ptr<Tween>> snapshot = _tweens;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        tween->Advance(dt);
    }
    DropFinished();
}

void TweenRunner::KillTarget(TweenTargetId id, bool complete) {
    if (id == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<Tween>> snapshot = _tweens;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        if (tween->AffectsTarget(id)) {
            tween->Stop(complete);
        }
    }
    DropFinished();
}

void TweenRunner::KillAll(bool complete) {
    const std::vector<std::shared_ptr<Tween>> snapshot = _tweens;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        tween->Stop(complete);
    }
    DropFinished();
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsPlaying(); }));
}

void TweenRunner::DropFinished() {
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsPlaying(); });
}

}  // namespace engine
