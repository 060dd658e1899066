/*
 * Turns the JSON layer matrix into names and two arrays of bit masks that answer the physics'
 * layer questions. Parse checks the text strictly, collects the names first and then fills both
 * relations, since relation entries are resolved by looking names up. A layer's number is its
 * index in the name list, its row in each mask array and its bit in every mask. Any faulty entry
 * throws, so a caller never receives a half-read matrix.
 */
#include "platform/engine/physics/physics_layers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Builds the exception and leaves the throw to the caller. The field carries its full path, as in:
// field "collide.Hero[2]" must be a layer name.
std::runtime_error FieldError(std::string_view source, std::string_view field, std::string_view problem) {
    return std::runtime_error(std::string(source) + ": field \"" + std::string(field) + "\" " +
                              std::string(problem));
}

// Reads one relation ("collide" or "overlap"): an object from layer name to a list of layer names.
// Each listed pair is stored both ways, so the author may write a pair from whichever side reads best.
void ReadRelation(const nlohmann::json& root, const char* field, const PhysicsLayers& layers,
                  std::string_view source, std::array<LayerMask, PhysicsLayers::kMaxLayers>& relation) {
    if (!root.contains(field)) {
        throw FieldError(source, field, "is missing");
    }
    const nlohmann::json& table = root.at(field);
    if (!table.is_object()) {
        throw FieldError(source, field, "must be an object from layer name to a list of layer names");
    }
    for (const auto& [name, partners] : table.items()) {
        const std::string rowField = std::string(field) + "." + name;
        const std::optional<int> row = layers.Find(name);
        if (!row) {
            throw FieldError(source, rowField, "names an unknown layer");
        }
        if (!partners.is_array()) {
            throw FieldError(source, rowField, "must be an array of layer names");
        }
        for (std::size_t i = 0; i < partners.size(); ++i) {
            const std::string itemField = rowField + "[" + std::to_string(i) + "]";
            if (!partners[i].is_string()) {
                throw FieldError(source, itemField, "must be a layer name");
            }
            const std::string partnerName = partners[i].get<std::string>();
            const std::optional<int> partner = layers.Find(partnerName);
            if (!partner) {
                throw FieldError(source, itemField, "names an unknown layer \"" + partnerName + "\"");
            }
            // With row 0 and partner 2, row 0 gains bit value 4 and row 2 gains bit value 1. Since
            // bits are only OR-ed in, a pair listed twice or from both sides changes nothing, and
            // a layer may list itself.
            relation[*row] |= LayerBit(*partner);
            relation[*partner] |= LayerBit(*row);
        }
    }
}

}  // namespace

PhysicsLayers PhysicsLayers::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be opened");
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then refuses as invalid JSON.
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

PhysicsLayers PhysicsLayers::Parse(std::string_view jsonText, std::string_view sourceName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax errors: a number too large for a double ("1e400") is out_of_range.
        throw std::runtime_error(std::string(sourceName) + ": not valid JSON: " + error.what());
    }
    if (!root.is_object()) {
        throw std::runtime_error(std::string(sourceName) + ": must hold a JSON object");
    }
    if (!root.contains("layers")) {
        throw FieldError(sourceName, "layers", "is missing");
    }
    const nlohmann::json& list = root.at("layers");
    if (!list.is_array() || list.empty()) {
        throw FieldError(sourceName, "layers", "must be a non-empty array of layer names");
    }
    // The relation arrays have kMaxLayers rows, so a longer list would index past their end.
    if (list.size() > kMaxLayers) {
        throw FieldError(sourceName, "layers", "holds more than " + std::to_string(kMaxLayers) + " layers");
    }

    PhysicsLayers layers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "layers[" + std::to_string(i) + "]";
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            throw FieldError(sourceName, field, "must be a non-empty layer name");
        }
        std::string name = list[i].get<std::string>();
        // Only earlier names are stored yet, so the error points at the second occurrence. Find
        // returns the first match, so a duplicate could never be reached by name.
        if (layers.Find(name)) {
            throw FieldError(sourceName, field, "repeats the layer \"" + name + "\"");
        }
        layers._names.push_back(std::move(name));
    }
    // Both relations need the complete name list; read any earlier, they would reject valid layers
    // as unknown.
    ReadRelation(root, "collide", layers, sourceName, layers._collide);
    ReadRelation(root, "overlap", layers, sourceName, layers._overlap);
    return layers;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    const std::optional<int> layer = Find(name);
    if (!layer) {
        throw std::invalid_argument("Unknown physics layer: " + std::string(name));
    }
    return *layer;
}

// Compares exactly, case included, and scans in order; Parse keeps the list to at most kMaxLayers
// names.
std::optional<int> PhysicsLayers::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// The world also calls this for its range check alone, before it stores a layer number.
const std::string& PhysicsLayers::NameOf(int layer) const {
    return _names[Checked(layer)];
}

bool PhysicsLayers::Collide(int a, int b) const {
    // Both numbers are checked: a bad one would read outside the array or shift by an invalid
    // amount. The order of the two does not matter, because ReadRelation sets both bits.
    return (_collide[Checked(a)] & LayerBit(Checked(b))) != 0;
}

bool PhysicsLayers::Overlap(int a, int b) const {
    return (_overlap[Checked(a)] & LayerBit(Checked(b))) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return _collide[Checked(layer)];
}

LayerMask PhysicsLayers::OverlapMask(int layer) const {
    return _overlap[Checked(layer)];
}

// Names on layers 0 and 3 give 1 | 8 = 9; an empty list gives 0, which matches no layer.
LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        mask |= LayerBit(IndexOf(name));
    }
    return mask;
}

// The limit is the number of named layers, not kMaxLayers: with five layers, 5 is refused although
// the arrays have a row for it. Returning the number lets callers check inside the subscript.
int PhysicsLayers::Checked(int layer) const {
    if (layer < 0 || layer >= Count()) {
        throw std::out_of_range("layer");
    }
    return layer;
}

}  // namespace engine
