// One loaded screen: a tree of nodes under a root, and the behaviours attached to them, which update
// in the order they were created. The scene manager makes scenes; tests may make their own.
//
// A scene may hold tens of thousands of behaviours that never update (the blocks of a big level
// and their parts): the update pass visits only those that have yet to start or that receive
// updates, so the others cost a frame nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name);
    /// Runs OnDestroy of every behaviour still alive, in creation order, then frees all nodes.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Node& Root() { return *_root; }
    const Node& Root() const { return *_root; }
    /// A new node under the root.
    Node& CreateNode(std::string name = {}) { return _root->CreateChild(std::move(name)); }

    /// The first live behaviour of class T in creation order, or null.
    template <class T>
    T* FindFirst() const {
        for (Behaviour* behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour); found != nullptr && !behaviour->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every live behaviour of class T, in creation order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (Behaviour* behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour); found != nullptr && !behaviour->IsDestroyed()) {
                all.push_back(found);
            }
        }
        return all;
    }
    /// Live behaviours in the scene.
    std::size_t BehaviourCount() const { return _behaviours.size(); }

    /// One update pass: in creation order, for every behaviour whose node is active, Start (once)
    /// then Update(dt). Behaviours created during the pass wait for the next one; nodes destroyed
    /// during it go at its end. An exception from a behaviour is written to the platform log and the
    /// pass goes on with the next one.
    void Update(float dt);
    /// Calls Draw of the behaviours of every active node, parents before children, siblings in order.
    void Draw(DrawQueue& queue);
    /// True while Update is running.
    bool IsUpdating() const { return _updating; }

  private:
    friend class Behaviour;
    friend class Node;

    void Register(Behaviour& behaviour);
    /// Puts a started behaviour that was left out of the update pass back in, at its place in
    /// creation order. During a pass it still updates in that pass when its place is ahead.
    void ReturnToUpdatePass(Behaviour& behaviour);
    /// Puts back in the pass the behaviours below `node`, now active in the world, that were left
    /// out of it while their node was inactive.
    void ReturnActiveSubtree(Node& node);
    void RequestDestroy(Node& node);
    void DestroyNow(Node& node);
    void DestroyPending();
    void DrawNode(Node& node, DrawQueue& queue);

    std::string _name;
    std::unique_ptr<Node> _root;
    std::vector<Behaviour*> _behaviours;
    /// The behaviours the update pass visits, in creation order: those not started yet and those
    /// that receive updates, of nodes active in the world. A behaviour whose node is inactive at a
    /// pass leaves the list at the pass's end and comes back when its node is active again, so that
    /// objects waiting in pools (a level holds dozens) cost a frame nothing.
    std::vector<Behaviour*> _updatePass;
    /// While a pass runs: the place it is at and the end of what it visits.
    std::size_t _passIndex = 0;
    std::size_t _passEnd = 0;
    std::uint64_t _lastCreationOrder = 0;
    std::vector<Node*> _pendingDestroy;
    bool _updating = false;
    bool _drawing = false;
    bool _destroying = false;
    bool _tearingDown = false;
};

}  // namespace engine
