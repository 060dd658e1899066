#include "platform/engine/scene/scene.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

namespace {

// Behaviours are game code; one that throws must not take the frame (or the game) down with it.
template <class Call>
void Guarded(const Node& node, const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        PlatformLog::Exception(std::string("Exception in ") + what + " of a behaviour on node '" +
                               EscapeForLog(node.Name()) + "': " + EscapeForLog(error.what()));
    } catch (...) {
        PlatformLog::Exception(std::string("Unknown exception in ") + what + " of a behaviour on node '" +
                               EscapeForLog(node.Name()) + "'");
    }
}

void CollectSubtree(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectSubtree(node.ChildAt(i), nodes);
    }
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {
    _root.reset(new Node(*this, _name, nullptr));
}

Scene::~Scene() {
    _tearingDown = true;
    // Every OnDestroy runs while the whole scene still exists, so behaviours may talk to each other.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* behaviour = _behaviours[i];
        if (!behaviour->_destroyed) {
            behaviour->_destroyed = true;
            Guarded(behaviour->GetNode(), "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    _behaviours.clear();
    _root.reset();
}

void Scene::Register(Behaviour& behaviour) {
    if (_tearingDown) {
        behaviour._destroyed = true;  // the scene is going; it will never run
        return;
    }
    behaviour._creationOrder = ++_lastCreationOrder;
    _behaviours.push_back(&behaviour);
    _updatePass.push_back(&behaviour);
    behaviour._inUpdatePass = true;
}

void Scene::ReturnToUpdatePass(Behaviour& behaviour) {
    if (_tearingDown) {
        return;
    }
    const auto at = std::upper_bound(
        _updatePass.begin(), _updatePass.end(), behaviour._creationOrder,
        [](std::uint64_t order, const Behaviour* other) { return order < other->_creationOrder; });
    const auto place = static_cast<std::size_t>(at - _updatePass.begin());
    _updatePass.insert(at, &behaviour);
    behaviour._inUpdatePass = true;
    if (_updating) {
        // It existed when the pass began (it had started), so it lies within the pass: behind the
        // place the pass is at, it has had its turn; ahead of it, it gets it.
        if (place <= _passIndex) {
            ++_passIndex;
        }
        ++_passEnd;
    }
}

void Scene::Update(float dt) {
    if (_updating) {
        return;
    }
    _updating = true;
    // Only the behaviours that existed when the pass began; the list cannot shrink during the pass
    // because destruction waits for its end, and leaving the pass waits for it as well.
    _passEnd = _updatePass.size();
    for (_passIndex = 0; _passIndex < _passEnd; ++_passIndex) {
        Behaviour* behaviour = _updatePass[_passIndex];
        Node& node = behaviour->GetNode();
        if (behaviour->_destroyed) {
            continue;
        }
        if (!node.IsActiveInWorld()) {
            behaviour->_skippedAsInactive = true;
            continue;
        }
        Guarded(node, "Update", [&] {
            if (!behaviour->_started) {
                behaviour->_started = true;
                behaviour->Start();
            }
            if (behaviour->_receivesUpdates && !behaviour->_destroyed && node.IsActiveInWorld()) {
                behaviour->Update(dt);
            }
        });
    }
    _updating = false;
    // A behaviour that has started and takes no updates has nothing left to do in the pass.
    // So does one whose node was inactive and still is: it comes back when the node is activated.
    std::erase_if(_updatePass, [](Behaviour* behaviour) {
        const bool asleep = behaviour->_skippedAsInactive && !behaviour->GetNode().IsActiveInWorld();
        const bool leaves =
            behaviour->_destroyed || (behaviour->_started && !behaviour->_receivesUpdates) || asleep;
        behaviour->_skippedAsInactive = false;
        behaviour->_inUpdatePass = !leaves;
        return leaves;
    });
    DestroyPending();
}

void Scene::Draw(DrawQueue& queue) {
    const bool wasDrawing = _drawing;
    _drawing = true;
    DrawNode(*_root, queue);
    _drawing = wasDrawing;
    if (!_drawing) {
        DestroyPending();
    }
}

void Scene::DrawNode(Node& node, DrawQueue& queue) {
    if (!node._active || node._destroyRequested) {
        return;
    }
    // Indexes rather than iterators: a Draw may add behaviours or nodes.
    for (std::size_t i = 0; i < node._behaviours.size(); ++i) {
        Behaviour* behaviour = node._behaviours[i].get();
        if (!behaviour->_destroyed) {
            Guarded(node, "Draw", [&] { behaviour->Draw(queue); });
        }
    }
    for (std::size_t i = 0; i < node._children.size(); ++i) {
        DrawNode(*node._children[i], queue);
    }
}

void Scene::ReturnActiveSubtree(Node& node) {
    for (const auto& behaviour : node._behaviours) {
        if (!behaviour->_inUpdatePass && !behaviour->_destroyed && behaviour->_creationOrder != 0 &&
            (!behaviour->_started || behaviour->_receivesUpdates)) {
            ReturnToUpdatePass(*behaviour);
        }
    }
    for (const auto& child : node._children) {
        if (child->_active && !child->_destroyRequested) {
            ReturnActiveSubtree(*child);
        }
    }
}

void Scene::RequestDestroy(Node& node) {
    if (_tearingDown) {
        return;
    }
    if (_updating || _drawing || _destroying) {
        _pendingDestroy.push_back(&node);
        return;
    }
    DestroyNow(node);
    DestroyPending();
}

void Scene::DestroyPending() {
    while (!_pendingDestroy.empty() && !_updating && !_drawing && !_destroying) {
        Node* node = _pendingDestroy.front();
        _pendingDestroy.erase(_pendingDestroy.begin());
        DestroyNow(*node);
    }
}

void Scene::DestroyNow(Node& node) {
    _destroying = true;

    std::vector<Node*> nodes;
    CollectSubtree(node, nodes);
    std::unordered_set<const Node*> doomedNodes(nodes.begin(), nodes.end());
    std::vector<Behaviour*> doomed;
    for (Behaviour* behaviour : _behaviours) {
        if (doomedNodes.contains(&behaviour->GetNode()) && !behaviour->_destroyed) {
            doomed.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : doomed) {
        behaviour->_destroyed = true;
        Guarded(behaviour->GetNode(), "OnDestroy", [&] { behaviour->OnDestroy(); });
    }

    // OnDestroy may have added nodes or behaviours below the node; they go with it.
    nodes.clear();
    CollectSubtree(node, nodes);
    doomedNodes = std::unordered_set<const Node*>(nodes.begin(), nodes.end());
    std::erase_if(_behaviours,
                  [&](Behaviour* behaviour) { return doomedNodes.contains(&behaviour->GetNode()); });
    std::erase_if(_updatePass,
                  [&](Behaviour* behaviour) { return doomedNodes.contains(&behaviour->GetNode()); });
    std::erase_if(_pendingDestroy, [&](Node* pending) { return doomedNodes.contains(pending); });

    std::unique_ptr<Node> owned = node._parent->Release(node);
    owned.reset();
    _destroying = false;
}

}  // namespace engine
