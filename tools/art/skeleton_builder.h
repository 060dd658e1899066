// Builds the skeletal animation files the engine reads (platform/engine/animation/skeleton_data.h):
// bones, slots, skins and animations, written in the order they were added so the files read well
// and change little between runs. Animations are built from keys; the wave helpers make the looping
// motions (bobbing, flapping, swaying) that most of the actors share.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using Json = nlohmann::ordered_json;

/// A key with two values: translate (x, y) or scale (x, y).
struct Key2 {
    double time = 0.0;
    double x = 0.0;
    double y = 0.0;
    bool stepped = false;
};

/// A key with one value: a rotation in degrees, counter-clockwise.
struct Key1 {
    double time = 0.0;
    double value = 0.0;
    bool stepped = false;
};

/// An attachment key: the sprite the slot shows from `time` on, or nothing.
struct AttachKey {
    double time = 0.0;
    std::optional<std::string> sprite;
};

/// A colour key: r, g, b, a in [0, 1].
struct ColorKey {
    double time = 0.0;
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;
    bool stepped = false;
};

class AnimationBuilder {
  public:
    explicit AnimationBuilder(Json* animation) : _animation(animation) {}

    /// Keys are sorted by time; a bone or slot given twice for the same channel keeps the last keys.
    AnimationBuilder& Translate(std::string_view bone, std::vector<Key2> keys);
    AnimationBuilder& Rotate(std::string_view bone, std::vector<Key1> keys);
    AnimationBuilder& Scale(std::string_view bone, std::vector<Key2> keys);
    AnimationBuilder& Attach(std::string_view slot, std::vector<AttachKey> keys);
    AnimationBuilder& Tint(std::string_view slot, std::vector<ColorKey> keys);
    /// One attachment for the whole animation.
    AnimationBuilder& Show(std::string_view slot, std::optional<std::string> sprite);

  private:
    Json* _animation;
};

class SkeletonBuilder {
  public:
    /// A bone; an empty parent makes a root bone. Parents must be added before their children.
    SkeletonBuilder& Bone(std::string_view name, std::string_view parent, double x = 0.0, double y = 0.0,
                          double rotation = 0.0, double scaleX = 1.0, double scaleY = 1.0);
    /// A drawn part; slots are drawn in the order they are added (first at the back).
    SkeletonBuilder& Slot(std::string_view name, std::string_view bone,
                          std::optional<std::string> attachment);
    /// The skin's swaps, to be filled: slot -> sprite, or slot -> {attachment -> sprite}.
    Json& Skin(std::string_view name);
    /// A new animation of `duration` seconds (replaces one of the same name).
    AnimationBuilder Animation(std::string_view name, double duration);

    /// Names of the bones and slots, for the generator's own checks.
    const std::vector<std::string>& SlotNames() const { return _slotNames; }
    /// The setup attachment of a slot, or nothing.
    std::optional<std::string> SetupAttachment(std::string_view slot) const;
    /// The world position of a bone in the setup pose (rotations ignored: setup bones are upright).
    std::pair<double, double> SetupPosition(std::string_view bone) const;

    /// Adds another skeleton's bones, slots, skins and animations under names prefixed with
    /// "<prefix>/", so several actors can share one file and one be chosen by playing its animations.
    /// The added slots show nothing in the setup pose; each added animation shows, from its start, the
    /// setup picture of every slot of its own skeleton it does not key itself.
    void Merge(const SkeletonBuilder& other, std::string_view prefix);

    /// The file text.
    std::string Text() const;

  private:
    Json _bones = Json::array();
    Json _slots = Json::array();
    Json _skins = Json::object();
    Json _animations = Json::object();
    std::vector<std::string> _slotNames;
};

// --- motion helpers --------------------------------------------------------------------------

/// `samples` + 1 keys of offset + amplitude * sin(2 pi (t / period + phase)) over one period, the last
/// equal to the first so the loop is seamless. Use for rotations.
std::vector<Key1> Wave1(double period, double amplitude, double phase = 0.0, double offset = 0.0,
                        int samples = 8);
/// The same wave on y (x stays `x`); for bobbing.
std::vector<Key2> WaveY(double period, double amplitude, double phase = 0.0, double x = 0.0, int samples = 8);
/// The same wave on x (y stays `y`); for swinging hands and feet sideways.
std::vector<Key2> WaveX(double period, double amplitude, double phase = 0.0, double y = 0.0, int samples = 8);
/// A squash and stretch: scale (1 + a s, 1 - a s) with s the wave; for jellies and breathing.
std::vector<Key2> Squash(double period, double amplitude, double phase = 0.0, int samples = 8);
/// A constant value held for the whole animation.
std::vector<Key2> Hold2(double x, double y);
/// Alternates between sprites every `step` seconds until `duration`.
std::vector<AttachKey> Flip(double duration, double step, const std::vector<std::string>& sprites);
/// Alternating colour keys every `step` seconds until `duration`, held (stepped) in between.
std::vector<ColorKey> Flash(double duration, double step, const ColorKey& a, const ColorKey& b);

}  // namespace art
