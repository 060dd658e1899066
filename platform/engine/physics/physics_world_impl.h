// Internal to the physics module: the state behind PhysicsWorld and its handles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "platform/engine/physics/physics_world.h"

namespace engine {

/// A slot number at one generation: what a handle holds, without the world.
struct SlotRef {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const SlotRef&, const SlotRef&) = default;
};

/// Room a world makes up front, so that a level's bodies and colliders come and go without allocating.
inline constexpr std::uint32_t kBodyRoom = 256;
inline constexpr std::size_t kCollidersPerBody = 2;
inline constexpr std::size_t kCollidersPerSharedBody = 256;
inline constexpr std::size_t kColliderRoom = 1024;

/// One body. The slot is live while `body` is set; its generation grows each time it is freed, so
/// handles to the old body stop matching.
struct BodySlot {
    b2Body* body = nullptr;
    std::uint32_t generation = 0;
    /// A BodyType::Placed body: a Box2D dynamic body that is kept asleep.
    bool placed = false;
    /// One of the world's shared bodies, whose colliders belong to many owners.
    bool shared = false;
    std::vector<std::uint32_t> colliders;
};

/// One collider. The Box2D fixture's user data holds the slot number.
struct ColliderSlot {
    b2Fixture* fixture = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t body = 0;
    int layer = 0;
    ColliderShapeKind kind = ColliderShapeKind::Box;
    IContactOwner* owner = nullptr;
};

enum class ContactPhase { Begin, End };

/// One relayed call waiting for delivery: the owner of `receiver` hears that it began or stopped
/// touching `other`.
struct PendingCall {
    SlotRef receiver;
    SlotRef other;
    ContactPhase phase = ContactPhase::Begin;
    bool trigger = false;
};

/// Owns the Box2D world, the slots behind the handles and the queue of contact calls. It is the
/// world's contact listener (which only queues) and its contact filter (which reads the layers).
class PhysicsWorld::Impl final : public b2ContactListener, public b2ContactFilter {
  public:
    Impl(PhysicsWorld& world, PhysicsLayers layers);
    ~Impl() override;

    const PhysicsLayers& Layers() const { return _layers; }
    void Step(float seconds);

    bool IsLiveBody(SlotRef ref) const;
    bool IsLiveCollider(SlotRef ref) const;
    /// The slot behind a handle; std::invalid_argument "body" / "collider" if it is gone.
    BodySlot& LiveBody(SlotRef ref);
    ColliderSlot& LiveCollider(SlotRef ref);
    PhysicsBody BodyHandle(std::uint32_t slot) const;
    PhysicsCollider ColliderHandle(std::uint32_t slot) const;

    PhysicsBody CreateBody(const BodyDef& def);
    int BodyCount() const { return _liveBodies; }
    /// Where the shared body of `type` is kept (an invalid handle until it is made).
    PhysicsBody& Shared(BodyType type) { return _shared[static_cast<std::size_t>(type)]; }
    PhysicsCollider AddCollider(std::uint32_t bodySlot, const ColliderDef& def);
    void SetEnabled(std::uint32_t bodySlot, bool enabled);
    void SetLayer(std::uint32_t colliderSlot, int layer);
    void DestroyBody(std::uint32_t bodySlot);
    void DestroyCollider(std::uint32_t colliderSlot);

    /// Finds the colliders meeting a box or a point; fills `hits` if given, else stops at the first.
    bool QueryBox(PhysicsVec2 center, PhysicsVec2 size, const OverlapQuery& query,
                  std::vector<b2Fixture*>* hits) const;
    bool QueryPoint(PhysicsVec2 point, const OverlapQuery& query, std::vector<b2Fixture*>* hits) const;
    std::vector<PhysicsCollider> Handles(const std::vector<b2Fixture*>& fixtures) const;
    void ForEachCollider(const std::function<void(const DebugCollider&)>& visit) const;

    // b2ContactListener: runs inside Box2D, so it only queues.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // b2ContactFilter: solid pairs follow the collide relation, pairs with a sensor the overlap one.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  private:
    void Report(b2Contact* contact, ContactPhase phase);
    /// Delivers every queued call, oldest first; calls queued meanwhile are delivered by the same loop.
    void Flush();
    void Deliver(const PendingCall& call);
    /// Destroys the given colliders (and `dyingBody`, if set) through `destroyInBox2d`, settles the
    /// queue, frees the slots and then tells the survivors that their contacts with them ended.
    void RemoveColliders(std::span<const std::uint32_t> dying, const std::function<void()>& destroyInBox2d,
                         std::optional<std::uint32_t> dyingBody);
    void FreeCollider(std::uint32_t slot);
    bool Passes(b2Fixture* fixture, const OverlapQuery& query) const;

    PhysicsWorld& _world;
    PhysicsLayers _layers;
    b2World _box2d;
    std::vector<BodySlot> _bodies;
    std::vector<std::uint32_t> _freeBodies;
    std::vector<ColliderSlot> _colliders;
    std::vector<std::uint32_t> _freeColliders;
    int _liveBodies = 0;
    std::array<PhysicsBody, 3> _shared;
    // Calls not yet delivered are _pending[_pendingRead..]; the vector keeps its capacity between
    // steps, so queuing contacts allocates nothing once the level has warmed up.
    std::vector<PendingCall> _pending;
    std::size_t _pendingRead = 0;
    /// Set while Box2D destroys something outside Step: its end reports are collected here.
    std::vector<PendingCall>* _capture = nullptr;
    bool _flushing = false;

    /// A contact end a survivor is told about once the dying colliders are gone.
    struct Farewell {
        SlotRef receiver;
        SlotRef other;
        IContactOwner* otherOwner;
        bool trigger;
    };
    // Working lists of RemoveColliders, kept with their room so that destroying a collider or a body
    // allocates nothing once the level has warmed up. The reports and unheard begins are done with
    // before any owner is called; the farewells are walked while owners run, and an owner may
    // destroy more colliders from there, so each nesting depth has its own list (a deque, so that
    // a deeper list being added leaves the outer ones where they are).
    std::vector<PendingCall> _removalReports;
    std::vector<std::pair<SlotRef, SlotRef>> _unheardBegins;
    std::deque<std::vector<Farewell>> _farewellLists;
    /// How many removals are telling their survivors right now.
    int _removalDepth = 0;
    /// Greater than 0 while an owner's contact call runs.
    int _deliveryDepth = 0;
};

}  // namespace engine
