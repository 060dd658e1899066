#include "platform/engine/animation/skeleton_animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// Frame times summed in floating point land a hair short of the end; that still counts as the end.
constexpr double kTimeEpsilon = 1e-6;

/// A 2D affine transform: x' = a·x + b·y + tx, y' = c·x + d·y + ty.
struct Affine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    Affine Then(const Affine& local) const {
        return {a * local.a + b * local.c,        a * local.b + b * local.d,
                c * local.a + d * local.c,        c * local.b + d * local.d,
                a * local.tx + b * local.ty + tx, c * local.tx + d * local.ty + ty};
    }
};

Affine Local(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

/// The pair of keys around `time` and how far between them it is. Before the first key the first
/// holds, after the last the last holds; a stepped key holds until the next.
template <class Key>
std::pair<const Key*, float> Segment(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time || keys.size() == 1) {
        return {&keys.front(), 0.0f};
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys.end()) {
        return {&keys.back(), 0.0f};
    }
    const Key& from = *(next - 1);
    if constexpr (requires { from.curve; }) {
        if (from.curve == KeyCurve::Stepped) {
            return {&from, 0.0f};
        }
    }
    return {&from, (time - from.time) / (next->time - from.time)};
}

template <class Key>
const Key* Next(const std::vector<Key>& keys, const Key* key) {
    const Key* last = &keys.back();
    return key == last ? key : key + 1;
}

void Sample(const std::vector<Vector2Key>& keys, float time, float& x, float& y) {
    const auto [from, t] = Segment(keys, time);
    const Vector2Key* to = Next(keys, from);
    x = Lerp(from->x, to->x, t);
    y = Lerp(from->y, to->y, t);
}

float Sample(const std::vector<RotateKey>& keys, float time) {
    const auto [from, t] = Segment(keys, time);
    return Lerp(from->angle, Next(keys, from)->angle, t);
}

SkeletonColor Sample(const std::vector<ColorKey>& keys, float time) {
    const auto [from, t] = Segment(keys, time);
    const SkeletonColor& a = from->color;
    const SkeletonColor& b = Next(keys, from)->color;
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

const std::optional<std::string>& Sample(const std::vector<AttachmentKey>& keys, float time) {
    return Segment(keys, time).first->name;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) {
        throw std::invalid_argument("data");
    }
    // A pose has at most one item a slot: room for them all now, so posing never allocates.
    _pose.reserve(_data->Slots().size());
}

void SkeletonAnimation::Play(std::string_view name, bool loop, std::function<void()> onComplete) {
    const AnimationData* animation = _data->FindAnimation(name);
    if (animation == nullptr) {
        throw std::invalid_argument(fmt::format("Animation not found: {} in {}", name, _data->SourceName()));
    }
    _track = Track{animation, loop, 0.0, false, std::move(onComplete)};
}

void SkeletonAnimation::ClearTrack() {
    _track.reset();
}

void SkeletonAnimation::Update(float dt) {
    if (!_track) {
        return;
    }
    _track->time += std::isfinite(dt) ? std::max(0.0, static_cast<double>(dt)) : 0.0;
    const double duration = _track->animation->duration;
    if (_track->time + kTimeEpsilon < duration) {
        return;
    }
    if (_track->loop) {
        // Kept inside one cycle, so hours of looping lose no precision.
        _track->time = duration > 0.0 ? std::fmod(_track->time, duration) : 0.0;
        if (_track->time + kTimeEpsilon >= duration) {
            _track->time = 0.0;
        }
    } else {
        _track->time = duration;
    }
    if (_track->completed) {
        return;
    }
    _track->completed = true;
    // Taken out first: the callback may replace the track by playing something else.
    const std::function<void()> callback = std::move(_track->onComplete);
    _track->onComplete = nullptr;
    if (callback) {
        callback();
    }
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    if (name.empty()) {
        _skin = nullptr;
        _skinName.clear();
        return;
    }
    const SkinData* skin = _data->FindSkin(name);
    if (skin == nullptr) {
        throw std::invalid_argument(fmt::format("Skin not found: {} in {}", name, _data->SourceName()));
    }
    _skin = skin;
    _skinName = std::string(name);
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        throw std::invalid_argument("data");
    }
    const SkinData* skin = _skinName.empty() ? nullptr : data->FindSkin(_skinName);
    if (skin == nullptr) {
        _skinName.clear();
    }
    if (_track) {
        const AnimationData* animation = data->FindAnimation(_track->animation->name);
        if (animation != nullptr) {
            _track->animation = animation;
        } else {
            _track.reset();
        }
    }
    _skin = skin;
    _data = std::move(data);
}

const std::string& SkeletonAnimation::CurrentAnimation() const {
    static const std::string none;
    return _track ? _track->animation->name : none;
}

std::span<const SkeletonDrawItem> SkeletonAnimation::Pose() const {
    const std::vector<BoneData>& bones = _data->Bones();
    const std::vector<SlotData>& slots = _data->Slots();
    const AnimationData* animation = _track ? _track->animation : nullptr;
    const float time = _track ? static_cast<float>(_track->time) : 0.0f;

    // Local bone values: the rest pose plus what the animation does to it. The working lists are
    // kept from call to call (Pose does not call itself), so posing each frame allocates nothing.
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    thread_local std::vector<BonePose> local;
    thread_local std::vector<const std::optional<std::string>*> attachments;
    thread_local std::vector<SkeletonColor> colors;
    thread_local std::vector<Affine> world;
    local.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        local[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    }
    attachments.resize(slots.size());
    colors.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        attachments[i] = &slots[i].attachment;
        colors[i] = slots[i].color;
    }
    if (animation != nullptr) {
        for (const BoneTimeline& timeline : animation->bones) {
            BonePose& pose = local[static_cast<std::size_t>(timeline.bone)];
            if (!timeline.translate.empty()) {
                float x = 0.0f;
                float y = 0.0f;
                Sample(timeline.translate, time, x, y);
                pose.x += x;
                pose.y += y;
            }
            if (!timeline.rotate.empty()) {
                pose.rotation += Sample(timeline.rotate, time);
            }
            if (!timeline.scale.empty()) {
                float x = 1.0f;
                float y = 1.0f;
                Sample(timeline.scale, time, x, y);
                pose.scaleX *= x;
                pose.scaleY *= y;
            }
        }
        for (const SlotTimeline& timeline : animation->slots) {
            const auto slot = static_cast<std::size_t>(timeline.slot);
            if (!timeline.attachment.empty()) {
                attachments[slot] = &Sample(timeline.attachment, time);
            }
            if (!timeline.color.empty()) {
                colors[slot] = Sample(timeline.color, time);
            }
        }
    }

    // World transforms, parents first (the data guarantees a parent precedes its children). The
    // mirroring sits above every root bone.
    const Affine skeleton{_scaleX, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    world.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& pose = local[i];
        const Affine& parent =
            bones[i].parent < 0 ? skeleton : world[static_cast<std::size_t>(bones[i].parent)];
        world[i] = parent.Then(Local(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY));
    }

    std::size_t count = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!attachments[i]->has_value()) {
            continue;
        }
        const Affine& m = world[static_cast<std::size_t>(slots[i].bone)];
        // Split the transform into rotation and scale, reading the angle off the bone's y axis: a
        // mirrored skeleton then comes out as a negative scaleX with the angle unchanged, which is
        // how a renderer flips a sprite. Shear (a rotated child of a non-uniformly scaled parent)
        // cannot be drawn as a sprite and is dropped.
        const float scaleY = std::hypot(m.b, m.d);
        const float determinant = m.a * m.d - m.b * m.c;
        if (count == _pose.size()) {
            _pose.emplace_back();
        }
        SkeletonDrawItem& item = _pose[count++];
        item.sprite =
            _skin != nullptr ? _skin->Resolve(static_cast<int32_t>(i), **attachments[i]) : **attachments[i];
        item.x = m.tx;
        item.y = m.ty;
        item.rotation = std::atan2(-m.b, m.d) * 180.0f / std::numbers::pi_v<float>;
        item.scaleY = scaleY;
        item.scaleX = scaleY > 0.0f ? determinant / scaleY : std::hypot(m.a, m.c);
        item.tint = colors[i];
        item.drawOrder = static_cast<int32_t>(i);
    }
    return {_pose.data(), count};
}

}  // namespace engine
