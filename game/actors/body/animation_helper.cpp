/*
 * Forwards skin, mirroring and playback calls to a skeletal-animation player, or does nothing and
 * answers defaults when there is none. Requests for a skin or an animation that the player rejects
 * with std::invalid_argument end in Report, so they do not reach the caller; other exceptions pass
 * through.
 */
#include "game/actors/body/animation_helper.h"

#include <stdexcept>

#include "platform/engine/log/platform_log.h"

namespace game {

std::string_view AnimationHelper::Skin() const {
    return _player != nullptr ? std::string_view(_player->Skin()) : std::string_view();
}

void AnimationHelper::SetSkin(std::string_view skin) {
    if (_player == nullptr) {
        return;
    }
    try {
        _player->SetSkin(skin);
    } catch (const std::invalid_argument& error) {
        Report(error);
    }
}

float AnimationHelper::ScaleX() const {
    return _player != nullptr ? _player->ScaleX() : 1.0f;
}

void AnimationHelper::SetScaleX(float scaleX) {
    if (_player != nullptr) {
        _player->SetScaleX(scaleX);
    }
}

void AnimationHelper::Play(std::string_view name, bool loop, std::function<void()> completeCallback) {
    // Without a player the callback is dropped and never runs, so game logic must not depend on it
    // in that case.
    if (_player == nullptr) {
        return;
    }
    try {
        _player->Play(name, loop, std::move(completeCallback));
    } catch (const std::invalid_argument& error) {
        Report(error);
    }
}

void AnimationHelper::SetData(std::shared_ptr<const engine::SkeletonData> data) {
    if (_player == nullptr || data == nullptr) {
        return;
    }
    // The player keeps the mirroring, the animation of the same name, its loop mode and track time.
    _player->SetData(std::move(data));
}

std::string_view AnimationHelper::CurrentAnimation() const {
    return _player != nullptr ? std::string_view(_player->CurrentAnimation()) : std::string_view();
}

bool AnimationHelper::IsLooping() const {
    return _player != nullptr && _player->IsLooping();
}

float AnimationHelper::TrackTime() const {
    return _player != nullptr ? _player->TrackTime() : 0.0f;
}

void AnimationHelper::Report(const std::exception& error) {
    // The insert succeeds only for a new text, so each distinct message is logged once per helper,
    // not once per program.
    if (_reported.insert(error.what()).second) {
        engine::PlatformLog::Warning(error.what());
    }
}

}  // namespace game
