#pragma once

// The authored description of a skeletal animation: bones, slots (the drawn parts), skins and named
// animations, read from a JSON file. One SkeletonData is shared, read-only, by every actor that uses
// it; SkeletonAnimation holds the per-actor state.
//
// File format (all transforms in world units and degrees, y up, angles counter-clockwise):
//
//   {
//     "bones": [ {"name": "root"},
//                {"name": "head", "parent": "root", "x": 0, "y": 0.4, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],          // a parent comes before its children
//     "slots": [ {"name": "head", "bone": "head", "attachment": "Hero/head",
//                 "color": [1, 1, 1, 1]} ],              // listed back to front
//     "skins": { "Bomb Ice": { "body": "Bomb/ice_body",
//                              "spark": { "Bomb/spark_0": "Bomb/ice_spark_0" } } },
//     "animations": {
//       "walk side": {
//         "duration": 0.8,                               // optional: else the last key's time
//         "bones": { "head": {
//           "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "y": 0.05, "curve": "stepped"} ],
//           "rotate":    [ {"time": 0, "angle": 0} ],
//           "scale":     [ {"time": 0, "x": 1, "y": 1} ] } },
//         "slots": { "head": {
//           "attachment": [ {"time": 0, "name": "Hero/head_blink"}, {"time": 0.1, "name": null} ],
//           "color":      [ {"time": 0, "color": [1, 1, 1, 0.5]} ] } }
//       }
//     }
//   }
//
// A slot shows an attachment: a sprite name from the atlases, or nothing (null). A skin swaps parts:
// for a slot it gives either one sprite that replaces whatever the slot shows, or a table from
// attachment names to the sprites to draw instead (names it does not list are drawn as they are).
// Unknown members are errors, so a misspelt field does not go unnoticed. Bone keys are relative to the bone's
// rest pose (translate and rotate add, scale multiplies); slot keys replace the slot's attachment or colour.
// "curve" of a key says how the value moves on to the next key: "linear" (the default) or "stepped" (it
// holds). Attachment keys always hold.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A tint with alpha, each channel in [0, 1].
struct SkeletonColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const SkeletonColor&, const SkeletonColor&) = default;
};

enum class KeyCurve { Linear, Stepped };

struct BoneData {
    std::string name;
    /// Index of the parent bone, always lower than this bone's; -1 for a root bone.
    int32_t parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int32_t bone = 0;
    /// What the slot shows in the rest pose; nothing when empty.
    std::optional<std::string> attachment;
    SkeletonColor color;
};

/// A key of two values (translate x/y, scale x/y).
struct Vector2Key {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    KeyCurve curve = KeyCurve::Linear;
};

struct RotateKey {
    float time = 0.0f;
    float angle = 0.0f;
    KeyCurve curve = KeyCurve::Linear;
};

struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> name;
};

struct ColorKey {
    float time = 0.0f;
    SkeletonColor color;
    KeyCurve curve = KeyCurve::Linear;
};

struct BoneTimeline {
    int32_t bone = 0;
    std::vector<Vector2Key> translate;
    std::vector<RotateKey> rotate;
    std::vector<Vector2Key> scale;
};

struct SlotTimeline {
    int32_t slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

/// What a skin draws instead in one slot.
struct SlotSwap {
    /// Drawn instead of any attachment the slot shows, unless `byAttachment` names that attachment.
    std::optional<std::string> sprite;
    /// Attachment name -> sprite drawn instead.
    std::unordered_map<std::string, std::string> byAttachment;
};

struct SkinData {
    std::string name;
    /// One entry per slot, indexed like the slots.
    std::vector<SlotSwap> slots;

    /// The sprite this skin draws in `slot` for `attachment`.
    const std::string& Resolve(int32_t slot, const std::string& attachment) const;
};

class SkeletonData {
  public:
    /// Reads a skeleton file. Throws std::runtime_error naming the file and the field at fault
    /// ("Animations/bomb.json: slots[2].bone: unknown bone \"fuse\"").
    static std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& path);
    /// Reads skeleton JSON text; `sourceName` stands for the file in error messages.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view sourceName);

    /// The file (or source name) the data came from.
    const std::string& SourceName() const { return _sourceName; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<SkinData>& Skins() const { return _skins; }
    const std::vector<AnimationData>& Animations() const { return _animations; }

    /// Index of the named bone or slot, or -1.
    int32_t FindBone(std::string_view name) const;
    int32_t FindSlot(std::string_view name) const;
    /// The named animation or skin, or nullptr.
    const AnimationData* FindAnimation(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;

  private:
    friend class SkeletonDataReader;

    std::string _sourceName;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkinData> _skins;
    std::vector<AnimationData> _animations;
};

}  // namespace engine
