// The authored data of the entity classes: one template per class (its sprite and animation names,
// collider sizes, physics layers), read from assets/Prefabs/entities.json:
//
//     {"entities": [{"class": "Bomb", "layer": "New Bomb", "collider": {"size": [1, 1]}, ...}, ...]}
//
// A template only holds data; the C++ class registers a factory with the entity creator that
// builds a new object from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/json_reader.h"

namespace game {

class EntityTemplate {
  public:
    EntityTemplate(std::string className, JsonReader data);

    /// The simple name of the entity class the template is for ("Bomb").
    const std::string& ClassName() const { return _className; }
    /// The authored members, read with errors naming the file and the field.
    const JsonReader& Data() const { return _data; }

  private:
    std::string _className;
    JsonReader _data;
};

class EntityTemplates {
  public:
    /// The templates of a JSON asset ("Prefabs/entities"). Errors name the file and the field.
    static EntityTemplates LoadAsset(std::string_view assetPath);
    /// The templates of JSON text; `source` names it in errors.
    static EntityTemplates Parse(std::string_view text, std::string source);

    EntityTemplates() = default;
    explicit EntityTemplates(std::vector<EntityTemplate> templates, std::string source = {});

    /// In authored order.
    const std::vector<EntityTemplate>& All() const { return _templates; }
    /// The first template for `className`, or null.
    const EntityTemplate* Find(std::string_view className) const;
    /// Where the templates were read from ("" when made in code).
    const std::string& Source() const { return _source; }

  private:
    std::vector<EntityTemplate> _templates;
    std::string _source;
};

}  // namespace game
