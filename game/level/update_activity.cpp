#include "game/level/update_activity.h"

#include "game/level/entity_manager.h"
#include "game/level/update_component.h"

namespace game {

UpdateActivity::UpdateActivity(IEntityManager& entityManager) : _entityManager(entityManager) {}

void UpdateActivity::ProcessUpdate(float delta) {
    const std::vector<UpdateComponent*>& components = _entityManager.FindComponents<UpdateComponent>();
    // From the last to the first: components added meanwhile sit beyond the start and wait for the
    // next step; removals are held back by the manager until this activity returns.
    for (auto index = components.size(); index-- > 0;) {
        components[index]->RunUpdate(delta);
    }
}

}  // namespace game
