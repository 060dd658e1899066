// A component of a scene node: screens, entities and widgets are behaviours. The scene calls
// Start() once before the first update while the node is active, Update(dt) every frame in creation
// order (unless the behaviour opts out), Draw(queue) in the draw pass, and OnDestroy() when its node
// is destroyed or its scene unloaded.
#pragma once

#include <cstdint>

#include "platform/engine/render/draw_queue.h"

namespace engine {

class Node;
class Scene;

class Behaviour {
  public:
    /// Attaches to `node`; made through Node::AddBehaviour, which passes the node.
    explicit Behaviour(Node& node) : _node(node) {}
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& GetNode() const { return _node; }
    Scene& GetScene() const;

    /// Runs once, before the first Update, in the first update pass in which the node is active.
    virtual void Start() {}
    /// Runs every frame while the node is active and updates are on; dt is the frame's seconds.
    virtual void Update(float /*dt*/) {}
    /// Adds this frame's draw items; runs in scene-graph order while the node is active.
    virtual void Draw(DrawQueue& /*queue*/) {}
    /// Runs once when the node or the scene goes away; the other nodes of the scene still exist.
    virtual void OnDestroy() {}

    /// Whether Update is called each frame (Start still runs). On by default. A behaviour that has
    /// started with it off costs its scene's update pass nothing until it is turned on again.
    bool ReceivesUpdates() const { return _receivesUpdates; }
    void SetReceivesUpdates(bool receives);
    bool HasStarted() const { return _started; }
    /// True once OnDestroy has run.
    bool IsDestroyed() const { return _destroyed; }

  private:
    friend class Scene;

    Node& _node;
    /// Place in its scene's creation order, from 1; 0 until the scene has registered it.
    std::uint64_t _creationOrder = 0;
    bool _receivesUpdates = true;
    /// Whether it is in its scene's list of behaviours the update pass visits.
    bool _inUpdatePass = false;
    /// Passed over by the last update pass because its node was inactive.
    bool _skippedAsInactive = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace engine
