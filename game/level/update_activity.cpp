#include "game/level/update_activity.h"

#include "game/level/entity_manager.h"
#include "game/level/update_component.h"

namespace game {

UpdateActivity::UpdateActivity(IEntityManager& entityManager) : _entityManager(entityManager) {}

void UpdateActivity::ProcessUpdate(float delta) {
    // From the last to the first: components added meanwhile sit beyond the start and wait for the
    // next step; removals are held back by the manager until this activity returns. Components
    // with nothing to do in a step are passed over without being looked at.
    _entityManager.UpdateComponents().ForEachUpdatingFromLast(
        [delta](UpdateComponent& component) { component.RunUpdate(delta); });
}

}  // namespace game
