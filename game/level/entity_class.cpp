/*
 * Builds each class descriptor from its parent's tree plus itself, so both IsA checks only walk
 * that short tree.
 */
#include "game/level/entity_class.h"

#include "framework/core/service_name_cache.h"

namespace game {
namespace {

int32_t NextClassId() {
    static int32_t next = 0;
    return next++;
}

}  // namespace

EntityClass::EntityClass(const std::type_info& type, const EntityClass* parent)
    : _id(NextClassId()), _name(brenvik::ServiceNameCache::SimpleName(type)) {
    // For FastMonster under Monster, the parent's tree {Monster} is copied first and FastMonster
    // is appended, giving depth 2.
    if (parent != nullptr) {
        for (const EntityClass* base : parent->Tree()) {
            _tree[_depth++] = base;
        }
    }
    _tree[_depth++] = this;
}

bool EntityClass::IsA(std::string_view name) const {
    for (const EntityClass* type : Tree()) {
        if (type->Name() == name) {
            return true;
        }
    }
    return false;
}

bool EntityClass::IsA(const EntityClass& other) const {
    // Comparing addresses is enough, as Of keeps one uncopyable descriptor per class.
    for (const EntityClass* type : Tree()) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace game
