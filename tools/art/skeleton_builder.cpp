/*
 * Collects bones, slots, skins and animations as JSON values and writes them out as one skeleton
 * file. SkeletonBuilder owns all the data; its Animation method hands out an AnimationBuilder that
 * writes timelines straight into that data through a pointer. The wave, flip and flash helpers at
 * the end only make lists of keys, which are meant as arguments for those timeline methods. Merge
 * copies one skeleton into another under a name prefix, and Text produces the final file.
 */
#include "tools/art/skeleton_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace art {
namespace {

// Three decimals are finer than a pixel at any scale the game draws; rounding keeps the files short.
double Round(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // A tiny negative value rounds to -0.0, which compares equal to 0.0 and is replaced by it
    // here. A sine at the end of its period gives such values, and without this the file would
    // contain "-0.0".
    return rounded == 0.0 ? 0.0 : rounded;
}

// The stable sort keeps keys with the same time in the order the caller gave them.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Missing levels are created on the way down. The callers assign to the result, so a second call
// for the same bone or slot and channel replaces the first timeline instead of adding to it.
Json& Channel(Json* animation, std::string_view group, std::string_view name, std::string_view channel) {
    Json& owner = (*animation)[std::string(group)][std::string(name)];
    return owner[std::string(channel)];
}

Json Vector2Keys(std::vector<Key2> keys) {
    SortByTime(keys);
    Json out = Json::array();
    for (const Key2& key : keys) {
        Json entry{{"time", Round(key.time)}, {"x", Round(key.x)}, {"y", Round(key.y)}};
        // Only stepped keys carry a curve entry; for the others the field is left out.
        if (key.stepped) {
            entry["curve"] = "stepped";
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

AnimationBuilder& AnimationBuilder::Translate(std::string_view bone, std::vector<Key2> keys) {
    Channel(_animation, "bones", bone, "translate") = Vector2Keys(std::move(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::Scale(std::string_view bone, std::vector<Key2> keys) {
    Channel(_animation, "bones", bone, "scale") = Vector2Keys(std::move(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::Rotate(std::string_view bone, std::vector<Key1> keys) {
    SortByTime(keys);
    Json out = Json::array();
    for (const Key1& key : keys) {
        Json entry{{"time", Round(key.time)}, {"angle", Round(key.value)}};
        if (key.stepped) {
            entry["curve"] = "stepped";
        }
        out.push_back(std::move(entry));
    }
    Channel(_animation, "bones", bone, "rotate") = std::move(out);
    return *this;
}

// A key without a sprite is written with a null name, which keeps "show nothing" apart from having
// no key at all.
AnimationBuilder& AnimationBuilder::Attach(std::string_view slot, std::vector<AttachKey> keys) {
    SortByTime(keys);
    Json out = Json::array();
    for (const AttachKey& key : keys) {
        out.push_back(
            Json{{"time", Round(key.time)}, {"name", key.sprite ? Json(*key.sprite) : Json(nullptr)}});
    }
    Channel(_animation, "slots", slot, "attachment") = std::move(out);
    return *this;
}

// Writes a single key at time 0. Since it goes through Attach, it also replaces any attachment
// keys set for this slot before.
AnimationBuilder& AnimationBuilder::Show(std::string_view slot, std::optional<std::string> sprite) {
    return Attach(slot, {{0.0, std::move(sprite)}});
}

AnimationBuilder& AnimationBuilder::Tint(std::string_view slot, std::vector<ColorKey> keys) {
    SortByTime(keys);
    Json out = Json::array();
    for (const ColorKey& key : keys) {
        Json entry{{"time", Round(key.time)},
                   {"color", Json::array({Round(key.r), Round(key.g), Round(key.b), Round(key.a)})}};
        if (key.stepped) {
            entry["curve"] = "stepped";
        }
        out.push_back(std::move(entry));
    }
    Channel(_animation, "slots", slot, "color") = std::move(out);
    return *this;
}

// Fields at their default are left out, 0 for position and rotation and 1 for scale. The rounded
// value is what counts, so an x of 0.0004 is dropped too. An empty parent makes a root bone.
SkeletonBuilder& SkeletonBuilder::Bone(std::string_view name, std::string_view parent, double x, double y,
                                       double rotation, double scaleX, double scaleY) {
    Json bone{{"name", std::string(name)}};
    if (!parent.empty()) {
        bone["parent"] = std::string(parent);
    }
    if (Round(x) != 0.0) {
        bone["x"] = Round(x);
    }
    if (Round(y) != 0.0) {
        bone["y"] = Round(y);
    }
    if (Round(rotation) != 0.0) {
        bone["rotation"] = Round(rotation);
    }
    if (Round(scaleX) != 1.0) {
        bone["scaleX"] = Round(scaleX);
    }
    if (Round(scaleY) != 1.0) {
        bone["scaleY"] = Round(scaleY);
    }
    _bones.push_back(std::move(bone));
    return *this;
}

// Slots stay in the order of the calls. The name list has to grow together with _slots, as it also
// does in Merge.
SkeletonBuilder& SkeletonBuilder::Slot(std::string_view name, std::string_view bone,
                                       std::optional<std::string> attachment) {
    _slots.push_back(Json{{"name", std::string(name)},
                          {"bone", std::string(bone)},
                          {"attachment", attachment ? Json(*attachment) : Json(nullptr)}});
    _slotNames.emplace_back(name);
    return *this;
}

// Returns the stored skin itself, so the caller fills it in place, and asking again for the same
// name gives the same skin with its contents. A new one becomes an empty object at once, so that a
// skin without swaps is not written as null.
Json& SkeletonBuilder::Skin(std::string_view name) {
    Json& skin = _skins[std::string(name)];
    if (skin.is_null()) {
        skin = Json::object();
    }
    return skin;
}

// Unlike Skin, this starts afresh: using a name again discards its earlier timelines. The returned
// builder points into this object and must not outlive it.
AnimationBuilder SkeletonBuilder::Animation(std::string_view name, double duration) {
    Json& animation = _animations[std::string(name)];
    animation = Json{{"duration", Round(duration)}};
    return AnimationBuilder(&animation);
}

// An empty result means that the slot exists but shows nothing at setup; an unknown slot throws
// instead.
std::optional<std::string> SkeletonBuilder::SetupAttachment(std::string_view slot) const {
    for (const Json& entry : _slots) {
        if (entry["name"] == slot) {
            return entry["attachment"].is_null() ? std::nullopt
                                                 : std::optional<std::string>(entry["attachment"]);
        }
    }
    throw std::invalid_argument(fmt::format("no slot \"{}\"", slot));
}

// Adds up the offsets from the bone to its root: a bone at x = 5 under a parent at x = 10 gives
// 15. Rotation and scale along the chain are not applied. Fields that Bone left out count as 0,
// and an unknown bone or parent throws.
std::pair<double, double> SkeletonBuilder::SetupPosition(std::string_view bone) const {
    for (const Json& entry : _bones) {
        if (entry["name"] == bone) {
            double x = entry.value("x", 0.0);
            double y = entry.value("y", 0.0);
            if (entry.contains("parent")) {
                const auto [px, py] = SetupPosition(entry["parent"].get<std::string>());
                x += px;
                y += py;
            }
            return {x, y};
        }
    }
    throw std::invalid_argument(fmt::format("no bone \"{}\"", bone));
}

// With the prefix "a", a bone "b" becomes "a/b", and each reference to a bone or slot is renamed
// the same way so that the links still hold. Skin and animation names get no prefix: skins of the
// same name are joined, while an animation of the same name is replaced.
void SkeletonBuilder::Merge(const SkeletonBuilder& other, std::string_view prefix) {
    const auto named = [&](const std::string& name) { return fmt::format("{}/{}", prefix, name); };
    for (Json bone : other._bones) {
        bone["name"] = named(bone["name"]);
        if (bone.contains("parent")) {
            bone["parent"] = named(bone["parent"]);
        }
        _bones.push_back(std::move(bone));
    }
    for (Json slot : other._slots) {
        slot["name"] = named(slot["name"]);
        slot["bone"] = named(slot["bone"]);
        // Merged slots are empty at setup, so these parts stay hidden until an animation attaches
        // something. The loop over the animations below makes up for it in those that came from
        // the other skeleton.
        slot["attachment"] = nullptr;
        _slotNames.push_back(slot["name"]);
        _slots.push_back(std::move(slot));
    }
    for (const auto& [skinName, swaps] : other._skins.items()) {
        Json& skin = Skin(skinName);
        for (const auto& [slot, swap] : swaps.items()) {
            skin[named(slot)] = swap;
        }
    }
    for (const auto& [animationName, animation] : other._animations.items()) {
        Json merged{{"duration", animation["duration"]}};
        if (animation.contains("bones")) {
            for (const auto& [bone, timeline] : animation["bones"].items()) {
                merged["bones"][named(bone)] = timeline;
            }
        }
        // Goes through all slots of the other skeleton, not just the animated ones, because each
        // needs an attachment key now that its setup attachment is gone.
        for (const Json& slot : other._slots) {
            const std::string name = slot["name"];
            // The existing timelines must be copied before the attachment test below, or that test
            // would miss the keys they bring.
            if (animation.contains("slots") && animation["slots"].contains(name)) {
                merged["slots"][named(name)] = animation["slots"][name];
            }
            Json& timeline = merged["slots"][named(name)];
            if (!timeline.contains("attachment")) {
                // Restores the old setup sprite at time 0. A slot showing "eye" whose animation
                // only changes its colour keeps that colour timeline and gains a key for "eye"; a
                // slot that was empty gets a null key.
                timeline["attachment"] = Json::array({Json{{"time", 0.0}, {"name", slot["attachment"]}}});
            }
        }
        _animations[animationName] = std::move(merged);
    }
}

std::string SkeletonBuilder::Text() const {
    const Json root{{"bones", _bones}, {"slots", _slots}, {"skins", _skins}, {"animations", _animations}};
    return root.dump(1) + "\n";
}

// --- motion helpers --------------------------------------------------------------------------

namespace {
// The phase is a fraction of the period, not an angle: 0.25 starts the wave at its crest. The
// period must not be 0.
double WaveAt(double t, double period, double phase) {
    return std::sin(2.0 * std::numbers::pi * (t / period + phase));
}
}  // namespace

// Makes samples + 1 keys, since both ends are included; the last value equals the first, so the
// motion loops without a jump. With a period of 1 and 8 samples, key 2 falls at 0.25, the crest
// for phase 0. There must be at least one sample, as the time is divided by that number.
std::vector<Key1> Wave1(double period, double amplitude, double phase, double offset, int samples) {
    std::vector<Key1> keys;
    for (int i = 0; i <= samples; ++i) {
        const double t = period * i / samples;
        keys.push_back({t, offset + amplitude * WaveAt(t, period, phase)});
    }
    return keys;
}

// Only y swings, around 0; x is the same in each key. WaveX does the reverse.
std::vector<Key2> WaveY(double period, double amplitude, double phase, double x, int samples) {
    std::vector<Key2> keys;
    for (int i = 0; i <= samples; ++i) {
        const double t = period * i / samples;
        keys.push_back({t, x, amplitude * WaveAt(t, period, phase)});
    }
    return keys;
}

std::vector<Key2> WaveX(double period, double amplitude, double phase, double y, int samples) {
    std::vector<Key2> keys;
    for (int i = 0; i <= samples; ++i) {
        const double t = period * i / samples;
        keys.push_back({t, amplitude * WaveAt(t, period, phase), y});
    }
    return keys;
}

// The two scales move in opposite directions around 1, so the shape widens as it flattens: an
// amplitude of 0.1 gives 1.1 by 0.9 at the crest and 0.9 by 1.1 half a period later.
std::vector<Key2> Squash(double period, double amplitude, double phase, int samples) {
    std::vector<Key2> keys;
    for (int i = 0; i <= samples; ++i) {
        const double t = period * i / samples;
        const double s = WaveAt(t, period, phase);
        keys.push_back({t, 1.0 + amplitude * s, 1.0 - amplitude * s});
    }
    return keys;
}

std::vector<Key2> Hold2(double x, double y) {
    return {{0.0, x, y}};
}

// Cycles through the sprites, one per step, and sets no key at the end of the duration. The step
// must be positive, or the loop would not end, and the list must not be empty.
std::vector<AttachKey> Flip(double duration, double step, const std::vector<std::string>& sprites) {
    std::vector<AttachKey> keys;
    int i = 0;
    // The small margin absorbs the error of repeated addition: ten steps of 0.1 add up to slightly
    // less than 1.0 and would otherwise produce an eleventh key.
    for (double t = 0.0; t < duration - 1e-9; t += step, ++i) {
        keys.push_back({t, sprites[static_cast<std::size_t>(i) % sprites.size()]});
    }
    return keys;
}

// Alternates the two colours, starting with a: a duration of 0.4 with a step of 0.1 gives a, b, a,
// b. Only the colours of a and b are used, as time and stepped are overwritten. The keys are
// stepped so that the colours switch instead of blending.
std::vector<ColorKey> Flash(double duration, double step, const ColorKey& a, const ColorKey& b) {
    std::vector<ColorKey> keys;
    int i = 0;
    for (double t = 0.0; t < duration - 1e-9; t += step, ++i) {
        ColorKey key = (i % 2 == 0) ? a : b;
        key.time = t;
        key.stepped = true;
        keys.push_back(key);
    }
    return keys;
}

}  // namespace art
