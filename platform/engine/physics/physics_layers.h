// The game's collision layers by name and the matrix saying which layers block and which overlap.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/physics/physics_types.h"

namespace engine {

/// Layer names mapped to layer numbers (their place in the authored list, which is also their
/// Box2D category bit) together with two symmetric relations:
/// - collide: two solid colliders on these layers push each other apart;
/// - overlap: a sensor on one layer and any collider on the other report a trigger contact.
/// Authored in assets/Configs/physics_layers.json as
/// `{"layers": [names...], "collide": {name: [names...]}, "overlap": {name: [names...]}}`;
/// a pair listed from either side holds both ways.
class PhysicsLayers {
  public:
    /// Box2D category bits are 16 bits wide.
    static constexpr int kMaxLayers = 16;

    /// Reads the matrix from a file. Fails with std::runtime_error naming the file, and the field
    /// when the text is wrong.
    static PhysicsLayers LoadFile(const std::filesystem::path& path);
    /// Reads the matrix from JSON text; `sourceName` starts every error message.
    static PhysicsLayers Parse(std::string_view jsonText, std::string_view sourceName);

    /// Number of layers.
    int Count() const { return static_cast<int>(_names.size()); }
    /// Layer number of `name`; std::invalid_argument "Unknown physics layer: <name>" if there is none.
    int IndexOf(std::string_view name) const;
    /// Layer number of `name`, or nothing.
    std::optional<int> Find(std::string_view name) const;
    /// Name of a layer number; std::out_of_range "layer" outside 0 to Count() - 1.
    const std::string& NameOf(int layer) const;
    /// All names in layer-number order.
    const std::vector<std::string>& Names() const { return _names; }

    /// Whether solid colliders on `a` and `b` block each other.
    bool Collide(int a, int b) const;
    /// Whether a sensor on one of `a`, `b` overlaps a collider on the other.
    bool Overlap(int a, int b) const;
    /// The layers whose solid colliders block a solid collider on `layer`.
    LayerMask CollisionMask(int layer) const;
    /// The layers that overlap `layer` when a sensor is involved.
    LayerMask OverlapMask(int layer) const;
    /// The mask of the named layers; unknown names fail as in IndexOf.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

  private:
    PhysicsLayers() = default;
    int Checked(int layer) const;

    std::vector<std::string> _names;
    std::array<LayerMask, kMaxLayers> _collide{};
    std::array<LayerMask, kMaxLayers> _overlap{};
};

}  // namespace engine
