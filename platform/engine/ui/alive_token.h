// The toolkit's one lifetime rule: work that a widget starts and that may finish later (a coroutine
// awaiting an ad, a delayed callback) holds the widget's AliveToken and checks it before touching the
// widget again. The token turns false when the widget is destroyed, so a screen that goes away while
// its ad is pending is never written to. Tweens follow the same rule through NodeTweenTarget, which
// stops them when their node goes.
#pragma once

#include <memory>

namespace engine {

class AliveToken {
  public:
    AliveToken() = default;
    explicit AliveToken(std::weak_ptr<const bool> flag) : _flag(std::move(flag)) {}

    /// True while the owner lives.
    bool IsAlive() const {
        const std::shared_ptr<const bool> flag = _flag.lock();
        return flag != nullptr && *flag;
    }
    explicit operator bool() const { return IsAlive(); }

  private:
    std::weak_ptr<const bool> _flag;
};

/// Held by the owner; hands out tokens and ends them all at once.
class AliveFlag {
  public:
    AliveFlag() : _flag(std::make_shared<bool>(true)) {}
    ~AliveFlag() { End(); }
    AliveFlag(const AliveFlag&) = delete;
    AliveFlag& operator=(const AliveFlag&) = delete;

    AliveToken Token() const { return AliveToken(_flag); }
    /// Every token handed out reads false from now on.
    void End() {
        if (_flag) {
            *_flag = false;
        }
    }

  private:
    std::shared_ptr<bool> _flag;
};

}  // namespace engine
