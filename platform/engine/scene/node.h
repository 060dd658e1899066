// A node of the scene graph: the position, scale, tint and on/off switch of one thing in a scene,
// and the parent of the nodes under it. A parent owns its children; a node owns the behaviours
// attached to it. World values are computed through the parents: position (scaled by the parents'
// scale), z (the sum of the z values, used as drawing depth: larger z is drawn first, smaller on
// top), scale, tint (multiplied) and whether the node is active.
//
// Nodes are made by their scene (Scene::Root(), CreateChild) and never copied.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/render/geometry.h"

namespace engine {

class Behaviour;
class Scene;

class Node {
  public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The scene this node belongs to.
    Scene& GetScene() const { return *_scene; }
    /// Null for the scene's root.
    Node* Parent() const { return _parent; }

    // Children, in sibling order (later siblings draw later on the UI layers).
    /// Makes a new child at the end of the sibling list, with a neutral transform.
    Node& CreateChild(std::string name = {});
    std::size_t ChildCount() const { return _children.size(); }
    /// Throws std::out_of_range("index").
    Node& ChildAt(std::size_t index) const;
    /// The first direct child with that name, or null.
    Node* FindChild(std::string_view name) const;
    /// The first node with that name below this one, depth first, or null.
    Node* FindDescendant(std::string_view name) const;
    /// Moves this node under `parent` of the same scene, at the end of its children. The local values
    /// stay as they are unless keepWorldPosition is set, in which case the local position is changed
    /// so that the world position stays. Throws std::invalid_argument("parent") when `parent` is this
    /// node, one of its descendants or in another scene, and for the root.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    /// Moves this node to the end of its parent's children, so it draws over its siblings.
    void SetAsLastSibling();

    /// Removes this node, its children and their behaviours from the scene. Each behaviour's
    /// OnDestroy runs first, in creation order. While the scene is updating, the removal waits until
    /// the update pass ends; the node is inactive from this call on. Ignored for the root.
    void Destroy();
    /// True once Destroy was called on this node or one of its parents.
    bool IsDestroyed() const;

    // Transform.
    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y, float z) { SetLocalPosition(Vec3{x, y, z}); }
    /// Position in the world: x and y through the parents' positions and scales, z the sum of z values.
    Vec3 WorldPosition() const;
    /// Sets the local position that puts this node at `position` in the world. An axis on which a
    /// parent's scale is 0 keeps its local value.
    void SetWorldPosition(Vec3 position);
    /// World z: the drawing depth (larger first, smaller on top).
    float WorldZ() const;
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    /// The product of the scales down from the root.
    Vec2 WorldScale() const;

    /// Colour tint with alpha, multiplied with the parents' tints for drawing.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color WorldTint() const;

    /// The node's own switch.
    bool IsActiveSelf() const { return _active; }
    void SetActive(bool active);
    /// Active, with every parent active, and not destroyed: only such nodes update and draw.
    bool IsActiveInWorld() const;

    /// True when the position or scale of this node or of a parent has changed since the last
    /// ClearChanged() (and for a new node).
    bool HasChanged() const { return _changed; }
    void ClearChanged() { _changed = false; }

    // Behaviours.
    /// Makes a T (a Behaviour) attached to this node: T's constructor receives this node, then
    /// `args`. It updates with its scene from the next update pass on.
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "a behaviour derives from engine::Behaviour");
        auto behaviour = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *behaviour;
        Attach(std::move(behaviour));
        return result;
    }
    /// The first behaviour of class T on this node, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t BehaviourCount() const { return _behaviours.size(); }
    /// Throws std::out_of_range("index").
    Behaviour& BehaviourAt(std::size_t index) const;

  private:
    friend class Scene;
    Node(Scene& scene, std::string name, Node* parent);

    void Attach(std::unique_ptr<Behaviour> behaviour);
    void MarkChanged();
    bool IsAncestorOf(const Node& other) const;
    std::unique_ptr<Node> Release(Node& child);

    Scene* _scene;
    Node* _parent;
    std::string _name;
    Vec3 _position;
    Vec2 _scale{1.0f, 1.0f};
    Color _tint = Color::White();
    bool _active = true;
    bool _changed = true;
    bool _destroyRequested = false;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
};

}  // namespace engine
