/*
 * Turns the "entities" list of a JSON document into one template per entry, pairing the entry's
 * "class" text with a reader over the whole entry. LoadAsset and Parse differ only in where the
 * text comes from; both keep the authored order, on which Find depends.
 */
#include "game/level/entity_template.h"

#include <utility>

namespace game {

EntityTemplate::EntityTemplate(std::string className, JsonReader data)
    : _className(std::move(className)), _data(std::move(data)) {}

EntityTemplates EntityTemplates::LoadAsset(std::string_view assetPath) {
    const JsonReader document = JsonReader::LoadAsset(assetPath);
    std::vector<EntityTemplate> templates;
    for (JsonReader& item : document.ObjectArray("entities")) {
        std::string className = item.String("class");
        // The moved reader shares ownership of the parsed document, so the template stays readable
        // after `document` is gone.
        templates.emplace_back(std::move(className), std::move(item));
    }
    return EntityTemplates(std::move(templates), std::string(assetPath));
}

EntityTemplates EntityTemplates::Parse(std::string_view text, std::string source) {
    // `source` is copied here because it is still needed for the result below.
    const JsonReader document = JsonReader::Parse(text, source);
    std::vector<EntityTemplate> templates;
    for (JsonReader& item : document.ObjectArray("entities")) {
        std::string className = item.String("class");
        templates.emplace_back(std::move(className), std::move(item));
    }
    return EntityTemplates(std::move(templates), std::move(source));
}

EntityTemplates::EntityTemplates(std::vector<EntityTemplate> templates, std::string source)
    : _templates(std::move(templates)), _source(std::move(source)) {}

// Scans from the front, so of two templates with the same class the earlier wins. The pointer
// leads into _templates and is good only while this object keeps that vector.
const EntityTemplate* EntityTemplates::Find(std::string_view className) const {
    for (const EntityTemplate& entityTemplate : _templates) {
        if (entityTemplate.ClassName() == className) {
            return &entityTemplate;
        }
    }
    return nullptr;
}

}  // namespace game
