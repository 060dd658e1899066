/*
 * Maintains the ownership tree and computes world values on demand by walking the parent links, so
 * no cached transform has to be refreshed when a parent moves. Reparenting and reordering take a
 * node out of its owner through Release and append it again. SetParent and SetActive tell the
 * scene when a subtree may have become active, so that its behaviours rejoin the update pass.
 * Destroy only flags the node and leaves the freeing to the scene.
 */
#include "platform/engine/scene/node.h"

#include <algorithm>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene.h"

namespace engine {

Node::Node(Scene& scene, std::string name, Node* parent)
    : _scene(&scene), _parent(parent), _name(std::move(name)) {}

Node::~Node() {
    // Behaviours go before the children so that a behaviour's destructor still finds its child nodes.
    _behaviours.clear();
    _children.clear();
}

Node& Node::CreateChild(std::string name) {
    _children.push_back(std::unique_ptr<Node>(new Node(*_scene, std::move(name), this)));
    return *_children.back();
}

Node& Node::ChildAt(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range("index");
    }
    return *_children[index];
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
        // Each child's whole subtree is searched before its next sibling, so a deep match under
        // the first child wins over a direct second child.
        if (Node* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsAncestorOf(const Node& other) const {
    // Starts at the parent, so a node is not its own ancestor; SetParent tests that case
    // separately.
    for (const Node* node = other._parent; node != nullptr; node = node->_parent) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

// Hands ownership of a direct child to the caller; `child` must be in this node's list.
std::unique_ptr<Node> Node::Release(Node& child) {
    auto found = std::find_if(_children.begin(), _children.end(),
                              [&](const auto& owned) { return owned.get() == &child; });
    // The pointer is moved out before the erase, which would otherwise delete the child and its
    // subtree.
    std::unique_ptr<Node> owned = std::move(*found);
    _children.erase(found);
    return owned;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // Behaviours are registered with one scene for their whole life, so nodes stay in their scene.
    if (_parent == nullptr || &parent == this || IsAncestorOf(parent) || parent._scene != _scene) {
        throw std::invalid_argument("parent");
    }
    // Taken while the old parent is still linked, since the result depends on the parent chain.
    const Vec3 world = WorldPosition();
    parent._children.push_back(_parent->Release(*this));
    _parent = &parent;
    if (keepWorldPosition) {
        SetWorldPosition(world);
    }
    // Needed even when the local position stayed the same, because the new parent can change the
    // world position.
    MarkChanged();
    // From under an inactive parent to an active one: its behaviours update again.
    if (IsActiveInWorld()) {
        _scene->ReturnActiveSubtree(*this);
    }
}

void Node::SetAsLastSibling() {
    if (_parent != nullptr) {
        Node* parent = _parent;
        parent->_children.push_back(parent->Release(*this));
    }
}

void Node::Destroy() {
    if (_parent == nullptr || _destroyRequested) {
        return;
    }
    // Set before the scene is told: the node reads as inactive while it waits in the queue, and a
    // second call cannot queue it twice.
    _destroyRequested = true;
    // Outside an update, a draw or another destruction this frees the node before returning, so no
    // member may be touched afterwards.
    _scene->RequestDestroy(*this);
}

bool Node::IsDestroyed() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_destroyRequested) {
            return true;
        }
    }
    return false;
}

void Node::SetLocalPosition(Vec3 position) {
    if (position != _position) {
        _position = position;
        MarkChanged();
    }
}

Vec3 Node::WorldPosition() const {
    if (_parent == nullptr) {
        return _position;
    }
    const Vec3 origin = _parent->WorldPosition();
    const Vec2 scale = _parent->WorldScale();
    // The parent's scale applies to x and y but not z: under a parent at (10, 0, 1) with scale (2,
    // 2), local (3, 1, 4) gives (16, 2, 5). The node's own scale plays no part.
    return {origin.x + _position.x * scale.x, origin.y + _position.y * scale.y, origin.z + _position.z};
}

void Node::SetWorldPosition(Vec3 position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vec3 origin = _parent->WorldPosition();
    const Vec2 scale = _parent->WorldScale();
    Vec3 local = _position;
    // Inverts WorldPosition; a zero scale has no inverse, so that axis is left alone instead of
    // dividing by zero.
    if (scale.x != 0.0f) {
        local.x = (position.x - origin.x) / scale.x;
    }
    if (scale.y != 0.0f) {
        local.y = (position.y - origin.y) / scale.y;
    }
    local.z = position.z - origin.z;
    SetLocalPosition(local);
}

float Node::WorldZ() const {
    float z = 0.0f;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        z += node->_position.z;
    }
    return z;
}

void Node::SetLocalScale(Vec2 scale) {
    if (scale != _scale) {
        _scale = scale;
        MarkChanged();
    }
}

Vec2 Node::WorldScale() const {
    Vec2 scale = _scale;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        scale = {scale.x * node->_scale.x, scale.y * node->_scale.y};
    }
    return scale;
}

Color Node::WorldTint() const {
    Color tint = _tint;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        tint = tint * node->_tint;
    }
    return tint;
}

void Node::SetActive(bool active) {
    const bool woke = active && !_active;
    _active = active;
    // Only a real switch from off to on walks the subtree, and under an inactive parent nothing
    // wakes yet.
    if (woke && _scene != nullptr && IsActiveInWorld()) {
        _scene->ReturnActiveSubtree(*this);
    }
}

bool Node::IsActiveInWorld() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        // A pending destroy on any ancestor counts as inactive too, which stops updates before the
        // node is freed.
        if (!node->_active || node->_destroyRequested) {
            return false;
        }
    }
    return true;
}

void Node::MarkChanged() {
    // A parent's move moves every node below it, so they all read as changed.
    _changed = true;
    for (const auto& child : _children) {
        child->MarkChanged();
    }
}

Behaviour& Node::BehaviourAt(std::size_t index) const {
    if (index >= _behaviours.size()) {
        throw std::out_of_range("index");
    }
    return *_behaviours[index];
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    if (&behaviour->GetNode() != this) {
        throw std::invalid_argument("behaviour");
    }
    _behaviours.push_back(std::move(behaviour));
    // The node takes ownership first; the scene then keeps a plain pointer, which stays valid when
    // the vector grows because the behaviour itself does not move.
    _scene->Register(*_behaviours.back());
}

}  // namespace engine
