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

// The tweens as they were when a walk began, in a buffer of the runner's own for this nesting
// depth; leaving the walk (also by an exception) empties the buffer, keeping its room.
class TweenRunner::Snapshot {
  public:
    explicit Snapshot(TweenRunner& runner) : _runner(runner) {
        if (_runner._snapshots.size() <= _runner._depth) {
            _runner._snapshots.emplace_back();
        }
        _tweens = &_runner._snapshots[_runner._depth++];
        _tweens->assign(_runner._tweens.begin(), _runner._tweens.end());
    }
    ~Snapshot() {
        _tweens->clear();
        --_runner._depth;
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const std::vector<std::shared_ptr<Tween>>& Tweens() const { return *_tweens; }

  private:
    TweenRunner& _runner;
    std::vector<std::shared_ptr<Tween>>* _tweens;
};

TweenRunner::TweenRunner() {
    _tweens.reserve(kTweenRoom);
    _snapshots.emplace_back().reserve(kTweenRoom);
}

void TweenRunner::Advance(float dt) {
    // Callbacks may start, stop or kill tweens while we walk: walk a copy, so tweens started now
    // wait for the next frame and stopped ones are simply skipped.
    {
        const Snapshot snapshot(*this);
        for (const std::shared_ptr<Tween>& tween : snapshot.Tweens()) {
            tween->Advance(dt);
        }
    }
    DropFinished();
}

void TweenRunner::KillTarget(TweenTargetId id, bool complete) {
    if (id == nullptr) {
        return;
    }
    {
        const Snapshot snapshot(*this);
        for (const std::shared_ptr<Tween>& tween : snapshot.Tweens()) {
            if (tween->AffectsTarget(id)) {
                tween->Stop(complete);
            }
        }
    }
    DropFinished();
}

void TweenRunner::KillAll(bool complete) {
    {
        const Snapshot snapshot(*this);
        for (const std::shared_ptr<Tween>& tween : snapshot.Tweens()) {
            tween->Stop(complete);
        }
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
