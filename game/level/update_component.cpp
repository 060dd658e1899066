/*
 * Collects an entity's callbacks and runs them on request, while keeping the list that holds the
 * component informed. Adding an update callback or switching updates on or off makes that list
 * read UpdatesEachStep again.
 */
#include "game/level/update_component.h"

#include <utility>

#include "game/level/update_component_list.h"

namespace game {

UpdateComponent::UpdateComponent(engine::Node& node) : EntityComponent(node) {
    // Most entities register one callback of each kind.
    _beginCallbacks.reserve(1);
    _endCallbacks.reserve(1);
    _updateCallbacks.reserve(1);
}

UpdateComponent& UpdateComponent::OnBegin(std::function<void()> callback) {
    _beginCallbacks.push_back(std::move(callback));
    return *this;
}

UpdateComponent& UpdateComponent::OnEnd(std::function<void()> callback) {
    _endCallbacks.push_back(std::move(callback));
    return *this;
}

UpdateComponent& UpdateComponent::OnUpdate(std::function<void(float)> callback) {
    _updateCallbacks.push_back(std::move(callback));
    // Reported after the push, because the first callback is what can turn UpdatesEachStep from
    // false to true.
    ReportUpdatesEachStep();
    return *this;
}

void UpdateComponent::SetUpdatesEachStep(bool updates) {
    _updatesEachStep = updates;
    ReportUpdatesEachStep();
}

void UpdateComponent::ReportUpdatesEachStep() {
    if (_list != nullptr) {
        _list->Refresh(*this, *_slot);
    }
}

void UpdateComponent::RunBegin() {
    // The test comes before the decrement: size 3 gives 2, 1, 0, and an empty list never enters
    // the body.
    for (auto index = _beginCallbacks.size(); index-- > 0;) {
        _beginCallbacks[index]();
    }
}

void UpdateComponent::RunEnd() {
    for (auto index = _endCallbacks.size(); index-- > 0;) {
        _endCallbacks[index]();
    }
}

void UpdateComponent::RunUpdate(float delta) {
    // At multiplier 0 the callbacks still run, with a step of 0.
    const float scaled = delta * _timeMultiplier;
    for (auto index = _updateCallbacks.size(); index-- > 0;) {
        _updateCallbacks[index](scaled);
    }
}

}  // namespace game
