/*
 * Turns a JSON skeleton description into checked, index-based data that the animation code can use
 * without checking again. `LoadFile` reads the text and passes it to `Parse`, which parses the
 * JSON and lets `SkeletonDataReader` fill a new `SkeletonData`. Bones, slots, skins and animations
 * are read in that order, because each later section looks up names from the earlier ones and
 * stores their indices. The first problem throws std::runtime_error, so a caller gets either
 * complete data or none.
 */
#include "platform/engine/animation/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

using Json = nlohmann::json;

namespace {

/// A JSON number that fits a float. Larger values would turn into infinities and poison the pose.
bool IsFloat(const Json& value) {
    // The comparison is made as a double, before any narrowing: 1e39 is a valid double but lies
    // above the float maximum of about 3.4e38, so it is refused.
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

// Picks the sprite by the most specific rule: a swap for this very attachment, then the skin's
// single sprite for the slot, then the attachment's own name. With a table {"sword":
// "sword_gold"}, "sword" gives "sword_gold" and "axe" stays "axe". The result may refer to the
// `attachment` argument itself, so that string must outlive the returned reference.
const std::string& SkinData::Resolve(int32_t slot, const std::string& attachment) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) {
        return attachment;
    }
    const SlotSwap& swap = slots[static_cast<std::size_t>(slot)];
    if (const auto found = swap.byAttachment.find(attachment); found != swap.byAttachment.end()) {
        return found->second;
    }
    return swap.sprite ? *swap.sprite : attachment;
}

// Turns the JSON document into SkeletonData, checking every field on the way; each error names the
// source and the path of the field ("animations.walk.bones.head.rotate[2].time").
class SkeletonDataReader {
  public:
    SkeletonDataReader(SkeletonData& data) : _data(data) {}

    // The order of these calls matters: slots and animations refer to bones, and skins and
    // animations refer to slots. The document may list its sections in any order.
    void Read(const Json& root) {
        RequireObject(root, "", "the file");
        CheckMembers(root, "", {"bones", "slots", "skins", "animations"});
        ReadBones(root);
        ReadSlots(root);
        ReadSkins(root);
        ReadAnimations(root);
    }

  private:
    // Being [[noreturn]] lets callers use a value straight after their check, and lets `Curve` end
    // on a call to this without a return.
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        if (path.empty()) {
            throw std::runtime_error(fmt::format("{}: {}", _data._sourceName, message));
        }
        throw std::runtime_error(fmt::format("{}: {}: {}", _data._sourceName, path, message));
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }

    static std::string Index(const std::string& path, std::size_t index) {
        return fmt::format("{}[{}]", path, index);
    }

    void RequireObject(const Json& value, const std::string& path, std::string_view what) const {
        if (!value.is_object()) {
            Fail(path, fmt::format("expected {} to be an object", what));
        }
    }

    // Refusing unknown fields turns a misspelling such as "scalex" into an error; otherwise the
    // default would be used without notice. A new field must be added to the list at the call as
    // well as being read.
    void CheckMembers(const Json& object, const std::string& path,
                      std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(Join(path, key), "unknown field");
            }
        }
    }

    // Null here means the key is absent. A key whose value is JSON null gives a valid pointer, so
    // callers that accept null have to test for it themselves.
    const Json* Member(const Json& object, std::string_view key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const Json& RequiredMember(const Json& object, std::string_view key, const std::string& path) const {
        const Json* member = Member(object, key);
        if (member == nullptr) {
            Fail(Join(path, key), "missing");
        }
        return *member;
    }

    // A missing array counts as an empty one, so callers can loop without a special case. The
    // empty value is static because a reference to it is returned. A member that is present but
    // null is not missing and fails the array check.
    const Json& Array(const Json& object, std::string_view key, const std::string& path) const {
        static const Json empty = Json::array();
        const Json* member = Member(object, key);
        if (member == nullptr) {
            return empty;
        }
        if (!member->is_array()) {
            Fail(Join(path, key), "expected an array");
        }
        return *member;
    }

    // Works like `Array`, for tables: absent means empty, any other type is an error.
    const Json& Object(const Json& object, std::string_view key, const std::string& path) const {
        static const Json empty = Json::object();
        const Json* member = Member(object, key);
        if (member == nullptr) {
            return empty;
        }
        RequireObject(*member, Join(path, key), "it");
        return *member;
    }

    // The fallback serves only an absent member. A null, a text or a number outside the float
    // range is an error, not a reason to use the default.
    float Number(const Json& object, std::string_view key, float fallback, const std::string& path) const {
        const Json* member = Member(object, key);
        if (member == nullptr) {
            return fallback;
        }
        if (!IsFloat(*member)) {
            Fail(Join(path, key), "expected a number");
        }
        return member->get<float>();
    }

    std::string Name(const Json& object, std::string_view key, const std::string& path) const {
        const Json& member = RequiredMember(object, key, path);
        // The type is tested first because get_ref throws the JSON library's own exception on a
        // non-string, which would lack the field's path.
        if (!member.is_string() || member.get_ref<const std::string&>().empty()) {
            Fail(Join(path, key), "expected a non-empty text");
        }
        return member.get<std::string>();
    }

    /// A text or null; a missing member is nothing too.
    std::optional<std::string> OptionalName(const Json& object, std::string_view key,
                                            const std::string& path) const {
        const Json* member = Member(object, key);
        if (member == nullptr || member->is_null()) {
            return std::nullopt;
        }
        if (!member->is_string()) {
            Fail(Join(path, key), "expected a text or null");
        }
        // Unlike `Name`, this lets an empty text through, and it counts as a value, not as
        // nothing.
        return member->get<std::string>();
    }

    SkeletonColor Color(const Json& object, std::string_view key, const std::string& path) const {
        const Json* member = Member(object, key);
        if (member == nullptr) {
            return {};
        }
        const std::string here = Join(path, key);
        if (!member->is_array() || (member->size() != 3 && member->size() != 4)) {
            Fail(here, "expected [r, g, b] or [r, g, b, a]");
        }
        // Alpha starts at 1, so a three-number colour is opaque: [1, 0.5, 0] becomes (1, 0.5, 0,
        // 1).
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < member->size(); ++i) {
            const Json& channel = (*member)[i];
            // Checked as a double, so a value just above 1 is refused before rounding to float
            // could bring it down to 1.
            if (!channel.is_number() || channel.get<double>() < 0.0 || channel.get<double>() > 1.0) {
                Fail(Index(here, i), "expected a number from 0 to 1");
            }
            channels[i] = channel.get<float>();
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    // A key without a curve is linear. Comparing a JSON value of another type with a text is
    // simply false, so a number or null falls through to the error at the end.
    KeyCurve Curve(const Json& key, const std::string& path) const {
        const Json* member = Member(key, "curve");
        if (member == nullptr) {
            return KeyCurve::Linear;
        }
        if (*member == "linear") {
            return KeyCurve::Linear;
        }
        if (*member == "stepped") {
            return KeyCurve::Stepped;
        }
        Fail(Join(path, "curve"), "expected \"linear\" or \"stepped\"");
    }

    // Turns a name into an index and fails if it is unknown, so the stored index is always valid
    // for the bone list. `path` should be that of the field holding the name, as the error points
    // there.
    int32_t BoneIndex(const std::string& name, const std::string& path) const {
        const int32_t index = _data.FindBone(name);
        if (index < 0) {
            Fail(path, fmt::format("unknown bone \"{}\"", name));
        }
        return index;
    }

    int32_t SlotIndex(const std::string& name, const std::string& path) const {
        const int32_t index = _data.FindSlot(name);
        if (index < 0) {
            Fail(path, fmt::format("unknown slot \"{}\"", name));
        }
        return index;
    }

    // Bones are appended one at a time, and the name lookups below see only those already added. A
    // bone naming itself or a later bone as its parent therefore fails as unknown.
    void ReadBones(const Json& root) {
        const Json& bones = Array(root, "bones", "");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const std::string path = Index("bones", i);
            const Json& entry = bones[i];
            RequireObject(entry, path, "a bone");
            CheckMembers(entry, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData bone;
            bone.name = Name(entry, "name", path);
            // Names must be unique because the lookup returns the first match, so a second bone of
            // the same name could never be reached.
            if (_data.FindBone(bone.name) >= 0) {
                Fail(Join(path, "name"), fmt::format("duplicate bone \"{}\"", bone.name));
            }
            // A root bone leaves the field out. Writing null does not work, since `Name` demands a
            // non-empty text.
            if (Member(entry, "parent") != nullptr) {
                // Only bones listed earlier can be parents: that rules out cycles and lets the pose
                // be built in one pass.
                bone.parent = BoneIndex(Name(entry, "parent", path), Join(path, "parent"));
            }
            bone.x = Number(entry, "x", 0.0f, path);
            bone.y = Number(entry, "y", 0.0f, path);
            bone.rotation = Number(entry, "rotation", 0.0f, path);
            // Scales default to 1 and offsets to 0, so a bone with only a name and a parent sits
            // exactly on its parent.
            bone.scaleX = Number(entry, "scaleX", 1.0f, path);
            bone.scaleY = Number(entry, "scaleY", 1.0f, path);
            _data._bones.push_back(std::move(bone));
        }
    }

    // The order of this array has a meaning: `SkeletonAnimation::Pose` uses a slot's index as its
    // draw order, so the first slot listed is drawn at the back.
    void ReadSlots(const Json& root) {
        const Json& slots = Array(root, "slots", "");
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::string path = Index("slots", i);
            const Json& entry = slots[i];
            RequireObject(entry, path, "a slot");
            CheckMembers(entry, path, {"name", "bone", "attachment", "color"});
            SlotData slot;
            slot.name = Name(entry, "name", path);
            if (_data.FindSlot(slot.name) >= 0) {
                Fail(Join(path, "name"), fmt::format("duplicate slot \"{}\"", slot.name));
            }
            slot.bone = BoneIndex(Name(entry, "bone", path), Join(path, "bone"));
            // Without an attachment the slot is empty at rest, and `Pose` leaves it out until an
            // animation gives it one.
            slot.attachment = OptionalName(entry, "attachment", path);
            slot.color = Color(entry, "color", path);
            _data._slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const Json& root) {
        for (const auto& [skinName, entry] : Object(root, "skins", "").items()) {
            const std::string path = Join("skins", skinName);
            RequireObject(entry, path, "a skin");
            SkinData skin;
            skin.name = skinName;
            // One entry per slot, indexed like the slot list, so an index from `SlotIndex` always
            // fits. Slots the skin does not mention keep an empty swap, and `Resolve` then returns
            // the attachment's own name.
            skin.slots.resize(_data._slots.size());
            for (const auto& [slotName, swap] : entry.items()) {
                const std::string slotPath = Join(path, slotName);
                SlotSwap& target = skin.slots[static_cast<std::size_t>(SlotIndex(slotName, slotPath))];
                // A plain text replaces whatever attachment the slot shows; a table replaces only
                // the attachments it names.
                if (swap.is_string()) {
                    target.sprite = swap.get<std::string>();
                    continue;
                }
                RequireObject(swap, slotPath, "a sprite name or a table of attachment swaps");
                for (const auto& [attachment, sprite] : swap.items()) {
                    if (!sprite.is_string()) {
                        Fail(Join(slotPath, attachment), "expected a sprite name");
                    }
                    target.byAttachment.emplace(attachment, sprite.get<std::string>());
                }
            }
            _data._skins.push_back(std::move(skin));
        }
    }

    /// Reads the key's time and checks that keys come in time order.
    float KeyTime(const Json& key, const std::string& path, float previous) const {
        // Time is the one key field without a default, so its absence is reported here before
        // `Number` could fall back to 0.
        const Json& member = RequiredMember(key, "time", path);
        if (!member.is_number()) {
            Fail(Join(path, "time"), "expected a number");
        }
        const float time = Number(key, "time", 0.0f, path);
        if (time < 0.0f) {
            Fail(Join(path, "time"), "must not be negative");
        }
        // Equal times pass, which allows a sudden jump. With keys at 0, 0.5, 0.5 and 1, sampling
        // at 0.5 uses the second of the pair, and no division by a zero interval arises because
        // the next key is strictly later than the sampled time.
        if (time < previous) {
            Fail(Join(path, "time"), "keys must be in time order");
        }
        return time;
    }

    // Reads one list of keys of any type: the time is handled here, and `readValue` fills in the
    // rest. `members` must name every field that `readValue` looks at, or a valid key would be
    // refused as having an unknown field. `lastTime` is raised, never reset, so it carries the
    // latest time across several calls. A missing list gives an empty vector, which the pose code
    // skips.
    template <class Key, class ReadValue>
    std::vector<Key> ReadKeys(const Json& timeline, std::string_view name, const std::string& path,
                              std::initializer_list<std::string_view> members, float& lastTime,
                              ReadValue readValue) const {
        std::vector<Key> keys;
        const Json& list = Array(timeline, name, path);
        const std::string listPath = Join(path, name);
        // Starts afresh for each list, so time order is required within a list but not between
        // lists.
        float previous = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string keyPath = Index(listPath, i);
            const Json& entry = list[i];
            RequireObject(entry, keyPath, "a key");
            Key key;
            key.time = KeyTime(entry, keyPath, previous);
            CheckMembers(entry, keyPath, members);
            readValue(entry, keyPath, key);
            previous = key.time;
            lastTime = std::max(lastTime, key.time);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    void ReadAnimations(const Json& root) {
        for (const auto& [animationName, entry] : Object(root, "animations", "").items()) {
            const std::string path = Join("animations", animationName);
            RequireObject(entry, path, "an animation");
            CheckMembers(entry, path, {"duration", "bones", "slots"});
            AnimationData animation;
            animation.name = animationName;
            // Shared by every timeline of this animation. If rotation keys end at 0.4 and colour
            // keys at 0.6, it finishes at 0.6.
            float lastTime = 0.0f;

            for (const auto& [boneName, timeline] : Object(entry, "bones", path).items()) {
                const std::string timelinePath = Join(Join(path, "bones"), boneName);
                RequireObject(timeline, timelinePath, "a bone timeline");
                CheckMembers(timeline, timelinePath, {"translate", "rotate", "scale"});
                BoneTimeline bone;
                bone.bone = BoneIndex(boneName, timelinePath);
                // A missing axis is 0 because `Pose` adds the translation to the bone's rest
                // position, so 0 leaves that axis alone.
                bone.translate = ReadKeys<Vector2Key>(
                    timeline, "translate", timelinePath, {"time", "x", "y", "curve"}, lastTime,
                    [this](const Json& key, const std::string& keyPath, Vector2Key& out) {
                        out.x = Number(key, "x", 0.0f, keyPath);
                        out.y = Number(key, "y", 0.0f, keyPath);
                        out.curve = Curve(key, keyPath);
                    });
                bone.rotate = ReadKeys<RotateKey>(
                    timeline, "rotate", timelinePath, {"time", "angle", "curve"}, lastTime,
                    [this](const Json& key, const std::string& keyPath, RotateKey& out) {
                        out.angle = Number(key, "angle", 0.0f, keyPath);
                        out.curve = Curve(key, keyPath);
                    });
                // A missing axis is 1 here, since `Pose` multiplies the rest scale by it; a
                // default of 0 would flatten the bone.
                bone.scale = ReadKeys<Vector2Key>(
                    timeline, "scale", timelinePath, {"time", "x", "y", "curve"}, lastTime,
                    [this](const Json& key, const std::string& keyPath, Vector2Key& out) {
                        out.x = Number(key, "x", 1.0f, keyPath);
                        out.y = Number(key, "y", 1.0f, keyPath);
                        out.curve = Curve(key, keyPath);
                    });
                animation.bones.push_back(std::move(bone));
            }

            for (const auto& [slotName, timeline] : Object(entry, "slots", path).items()) {
                const std::string timelinePath = Join(Join(path, "slots"), slotName);
                RequireObject(timeline, timelinePath, "a slot timeline");
                CheckMembers(timeline, timelinePath, {"attachment", "color"});
                SlotTimeline slot;
                slot.slot = SlotIndex(slotName, timelinePath);
                // These keys take no "curve", as names cannot be blended: each holds until the
                // next. A key with a null or missing name hides the slot from that time on.
                slot.attachment = ReadKeys<AttachmentKey>(
                    timeline, "attachment", timelinePath, {"time", "name"}, lastTime,
                    [this](const Json& key, const std::string& keyPath, AttachmentKey& out) {
                        out.name = OptionalName(key, "name", keyPath);
                    });
                // Sampled colours replace the slot's own colour in `Pose` and are not multiplied
                // with it.
                slot.color =
                    ReadKeys<ColorKey>(timeline, "color", timelinePath, {"time", "color", "curve"}, lastTime,
                                       [this](const Json& key, const std::string& keyPath, ColorKey& out) {
                                           out.color = Color(key, "color", keyPath);
                                           out.curve = Curve(key, keyPath);
                                       });
                animation.slots.push_back(std::move(slot));
            }

            // Without an explicit duration the animation ends at its latest key. A given value
            // wins and is not compared with the keys: a duration of 1.0 with the last key at 0.6
            // holds that final pose for another 0.4 seconds. With no keys and no duration it is 0.
            animation.duration = Number(entry, "duration", lastTime, path);
            if (animation.duration < 0.0f) {
                Fail(Join(path, "duration"), "must not be negative");
            }
            _data._animations.push_back(std::move(animation));
        }
    }

    // The object being filled, which also answers the name lookups, so those see only what has
    // been read so far.
    SkeletonData& _data;
};

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view sourceName) {
    auto data = std::make_shared<SkeletonData>();
    // Set before reading starts, because every error message of the reader begins with it.
    data->_sourceName = std::string(sourceName);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // Not only syntax errors: a number too large for a double ("1e400") is out_of_range.
        throw std::runtime_error(fmt::format("{}: invalid JSON: {}", sourceName, error.what()));
    }
    // If this throws, the half-filled object is released with `data` and never reaches the caller.
    SkeletonDataReader(*data).Read(root);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Only a failure to open is reported here; an empty file goes on to `Parse` and fails there as
    // invalid JSON.
    if (!file) {
        throw std::runtime_error(fmt::format("{}: cannot open the file", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The path becomes the source name, so later errors, including unknown animations or skins,
    // say which file they concern.
    return Parse(text.str(), path.string());
}

// Linear, case-sensitive search, returning -1 when nothing matches. The reader calls it to resolve
// names while loading, whereas `Pose` works with the stored indices.
int32_t SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The index returned also addresses a skin's `slots`, which is sized to match this list.
int32_t SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The pointer leads into this object's own list, so it lasts only as long as the data does.
// `SkeletonAnimation` holds it beside a shared_ptr to the data and looks the animation up again by
// name when the data is swapped.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found =
        std::find_if(_animations.begin(), _animations.end(),
                     [name](const AnimationData& animation) { return animation.name == name; });
    return found == _animations.end() ? nullptr : &*found;
}

// Null means there is no such skin, and the pointer has the same lifetime limit as one from
// `FindAnimation`.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::find_if(_skins.begin(), _skins.end(),
                                    [name](const SkinData& skin) { return skin.name == name; });
    return found == _skins.end() ? nullptr : &*found;
}

}  // namespace engine
