// Behaviour of an entity in three callback lists: begin (when it is registered), end (when it is
// unregistered) and update (every simulation step, with the step's seconds). An entity registers
// its behaviour in one chain when its object is made:
//
//     node.AddBehaviour<UpdateComponent>().OnBegin(...).OnUpdate(...).OnEnd(...);
//
// Every list runs from the last registered callback to the first, so behaviour added later (a
// derived part) runs before what it builds on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/level/entity_component.h"

namespace game {

class UpdateComponentList;

class UpdateComponent : public EntityComponent {
  public:
    explicit UpdateComponent(engine::Node& node);

    /// Appends a begin callback; returns this component for chaining.
    UpdateComponent& OnBegin(std::function<void()> callback);
    /// Appends an end callback; returns this component for chaining.
    UpdateComponent& OnEnd(std::function<void()> callback);
    /// Appends an update callback (step seconds); returns this component for chaining.
    UpdateComponent& OnUpdate(std::function<void(float)> callback);

    /// Scales the step given to the update callbacks: 0 freezes the entity (the clock booster),
    /// 1 is normal. Begin and end callbacks are not affected.
    float TimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float multiplier) { _timeMultiplier = multiplier; }

    /// Whether the simulation step runs the update callbacks: it has some and they are not turned
    /// off. The step passes over the others without looking at them.
    bool UpdatesEachStep() const { return _updatesEachStep && !_updateCallbacks.empty(); }
    /// Turns the update callbacks off, or on again: an entity whose update has nothing to do (a
    /// block that hides no exit) turns them off, so that it costs a step nothing.
    void SetUpdatesEachStep(bool updates);

    /// Runs the begin callbacks, last registered first (the entity manager calls this).
    void RunBegin();
    /// Runs the end callbacks, last registered first.
    void RunEnd();
    /// Runs the update callbacks with delta × TimeMultiplier, last registered first.
    void RunUpdate(float delta);

  private:
    friend class UpdateComponentList;
    /// The entity manager's list this component is in and its place there, while registered.
    void SetList(UpdateComponentList* list, const int32_t* slot = nullptr) {
        _list = list;
        _slot = slot;
    }
    void ReportUpdatesEachStep();

    std::vector<std::function<void()>> _beginCallbacks;
    std::vector<std::function<void()>> _endCallbacks;
    std::vector<std::function<void(float)>> _updateCallbacks;
    float _timeMultiplier = 1.0f;
    bool _updatesEachStep = true;
    UpdateComponentList* _list = nullptr;
    const int32_t* _slot = nullptr;
};

}  // namespace game
