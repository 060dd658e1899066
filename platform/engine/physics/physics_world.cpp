#include "platform/engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/physics/physics_world_impl.h"

namespace engine {

namespace {

b2Vec2 ToB2(PhysicsVec2 v) {
    return {v.x, v.y};
}

PhysicsVec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
        case BodyType::Placed:
            return b2_dynamicBody;
    }
    throw std::invalid_argument("type");
}

BodyType FromB2(b2BodyType type) {
    switch (type) {
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
        default:
            return BodyType::Static;
    }
}

void RequireSize(PhysicsVec2 size) {
    if (!IsFinite(size) || size.x <= 0.0f || size.y <= 0.0f) {
        throw std::invalid_argument("size");
    }
}

void RequireOffset(PhysicsVec2 offset) {
    if (!IsFinite(offset)) {
        throw std::invalid_argument("offset");
    }
}

// Below this a bevel is not worth the extra vertices, and Box2D would weld the cut corners together.
constexpr float kMinBevel = 0.01f;

// The shape Box2D copies into the fixture; a polygon or a circle depending on the authored outline.
struct BuiltShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;

    const b2Shape* Get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon; }
};

BuiltShape BuildShape(const BoxShape& box) {
    RequireSize(box.size);
    RequireOffset(box.offset);
    BuiltShape built;
    built.polygon.SetAsBox(box.size.x * 0.5f, box.size.y * 0.5f, ToB2(box.offset), 0.0f);
    return built;
}

BuiltShape BuildShape(const CircleShape& circle) {
    if (!std::isfinite(circle.radius) || circle.radius <= 0.0f) {
        throw std::invalid_argument("radius");
    }
    RequireOffset(circle.offset);
    BuiltShape built;
    built.isCircle = true;
    built.circle.m_radius = circle.radius;
    built.circle.m_p = ToB2(circle.offset);
    return built;
}

BuiltShape BuildShape(const BevelledBoxShape& box) {
    RequireSize(box.size);
    RequireOffset(box.offset);
    const float hx = box.size.x * 0.5f;
    const float hy = box.size.y * 0.5f;
    const float b = box.bevel;
    if (!std::isfinite(b) || b < 0.0f || b > std::min(hx, hy) - kMinBevel * 0.5f) {
        throw std::invalid_argument("bevel");
    }
    BuiltShape built;
    if (b < kMinBevel) {
        built.polygon.SetAsBox(hx, hy, ToB2(box.offset), 0.0f);
        return built;
    }
    const b2Vec2 o = ToB2(box.offset);
    const b2Vec2 points[8] = {
        {o.x - hx + b, o.y - hy}, {o.x + hx - b, o.y - hy}, {o.x + hx, o.y - hy + b},
        {o.x + hx, o.y + hy - b}, {o.x + hx - b, o.y + hy}, {o.x - hx + b, o.y + hy},
        {o.x - hx, o.y + hy - b}, {o.x - hx, o.y - hy + b},
    };
    built.polygon.Set(points, 8);
    return built;
}

ColliderShapeKind KindOf(const ColliderShape& shape) {
    if (std::holds_alternative<CircleShape>(shape)) {
        return ColliderShapeKind::Circle;
    }
    if (std::holds_alternative<BevelledBoxShape>(shape)) {
        return ColliderShapeKind::BevelledBox;
    }
    return ColliderShapeKind::Box;
}

b2Filter FilterFor(const PhysicsLayers& layers, int layer) {
    // The contact filter decides from the layer numbers alone; the bits are kept meaningful so a
    // Box2D debugger shows the same matrix.
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(LayerBit(layer));
    filter.maskBits = static_cast<uint16>(layers.CollisionMask(layer) | layers.OverlapMask(layer));
    return filter;
}

// Raises the delivery depth for the length of one owner call, even if the owner throws.
class DeliveryScope {
  public:
    explicit DeliveryScope(int& depth) : _depth(depth) { ++_depth; }
    ~DeliveryScope() { --_depth; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

  private:
    int& _depth;
};

void Call(IContactOwner& owner, ContactPhase phase, bool trigger, const Contact& contact) {
    if (trigger) {
        phase == ContactPhase::Begin ? owner.OnTriggerBegin(contact) : owner.OnTriggerEnd(contact);
    } else {
        phase == ContactPhase::Begin ? owner.OnCollisionBegin(contact) : owner.OnCollisionEnd(contact);
    }
}

}  // namespace

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(PhysicsLayers layers) : _impl(std::make_unique<Impl>(*this, std::move(layers))) {}

PhysicsWorld::~PhysicsWorld() = default;

const PhysicsLayers& PhysicsWorld::Layers() const {
    return _impl->Layers();
}

void PhysicsWorld::Step(float seconds) {
    _impl->Step(seconds);
}

PhysicsBody PhysicsWorld::CreateBody(const BodyDef& def) {
    return _impl->CreateBody(def);
}

int PhysicsWorld::BodyCount() const {
    return _impl->BodyCount();
}

PhysicsBody PhysicsWorld::SharedBody(BodyType type) {
    if (type == BodyType::Placed) {
        throw std::invalid_argument("type");
    }
    PhysicsBody& shared = _impl->Shared(type);
    if (!shared.IsValid()) {
        shared = _impl->CreateBody({.type = type});
        BodySlot& slot = _impl->LiveBody({shared._slot, shared._generation});
        slot.shared = true;
        // A shared body holds the colliders of many: all the blocks, or all the flames at once.
        slot.colliders.reserve(kCollidersPerSharedBody);
    }
    return shared;
}

std::vector<PhysicsCollider> PhysicsWorld::OverlapBox(PhysicsVec2 center, PhysicsVec2 size,
                                                      const OverlapQuery& query) const {
    std::vector<b2Fixture*> hits;
    _impl->QueryBox(center, size, query, &hits);
    return _impl->Handles(hits);
}

bool PhysicsWorld::AnyOverlapBox(PhysicsVec2 center, PhysicsVec2 size, const OverlapQuery& query) const {
    return _impl->QueryBox(center, size, query, nullptr);
}

std::vector<PhysicsCollider> PhysicsWorld::OverlapPoint(PhysicsVec2 point, const OverlapQuery& query) const {
    std::vector<b2Fixture*> hits;
    _impl->QueryPoint(point, query, &hits);
    return _impl->Handles(hits);
}

void PhysicsWorld::ForEachCollider(const std::function<void(const DebugCollider&)>& visit) const {
    _impl->ForEachCollider(visit);
}

// ---- PhysicsWorld::Impl ----

PhysicsWorld::Impl::Impl(PhysicsWorld& world, PhysicsLayers layers)
    : _world(world), _layers(std::move(layers)), _box2d(b2Vec2(0.0f, 0.0f)) {
    _box2d.SetContactListener(this);
    _box2d.SetContactFilter(this);
    // Monsters and bosses move by having their position set; a sleeping body would stop reporting.
    _box2d.SetAllowSleeping(false);
    // Bodies move by velocity or by position and nothing here applies a force, so there are none to
    // clear after a step; clearing would walk every body, the thousands of blocks of a big map too.
    // A force API added here must clear its forces itself.
    _box2d.SetAutoClearForces(false);
    // Slots for the bodies a level holds at once, each with room for a few colliders, made now:
    // a bomb or a booster taking a body while the level plays then allocates nothing. They are
    // handed out lowest first, as slots made one by one would be.
    _bodies.resize(kBodyRoom);
    for (BodySlot& slot : _bodies) {
        slot.colliders.reserve(kCollidersPerBody);
    }
    _freeBodies.reserve(kBodyRoom);
    for (std::uint32_t slot = kBodyRoom; slot-- > 0;) {
        _freeBodies.push_back(slot);
    }
    _colliders.reserve(kColliderRoom);
    _freeColliders.reserve(kColliderRoom);
}

PhysicsWorld::Impl::~Impl() {
    // Tearing the level down tells nobody anything.
    _box2d.SetContactListener(nullptr);
}

void PhysicsWorld::Impl::Step(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument("seconds");
    }
    if (_deliveryDepth > 0) {
        throw std::runtime_error("PhysicsWorld::Step must not be called from a contact call");
    }
    _box2d.Step(seconds, kVelocityIterations, kPositionIterations);
    Flush();
}

bool PhysicsWorld::Impl::IsLiveBody(SlotRef ref) const {
    return ref.slot < _bodies.size() && _bodies[ref.slot].body != nullptr &&
           _bodies[ref.slot].generation == ref.generation;
}

bool PhysicsWorld::Impl::IsLiveCollider(SlotRef ref) const {
    return ref.slot < _colliders.size() && _colliders[ref.slot].fixture != nullptr &&
           _colliders[ref.slot].generation == ref.generation;
}

BodySlot& PhysicsWorld::Impl::LiveBody(SlotRef ref) {
    if (!IsLiveBody(ref)) {
        throw std::invalid_argument("body");
    }
    return _bodies[ref.slot];
}

ColliderSlot& PhysicsWorld::Impl::LiveCollider(SlotRef ref) {
    if (!IsLiveCollider(ref)) {
        throw std::invalid_argument("collider");
    }
    return _colliders[ref.slot];
}

PhysicsBody PhysicsWorld::Impl::BodyHandle(std::uint32_t slot) const {
    return PhysicsBody(&_world, slot, _bodies[slot].generation);
}

PhysicsCollider PhysicsWorld::Impl::ColliderHandle(std::uint32_t slot) const {
    return PhysicsCollider(&_world, slot, _colliders[slot].generation);
}

PhysicsBody PhysicsWorld::Impl::CreateBody(const BodyDef& def) {
    if (!IsFinite(def.position)) {
        throw std::invalid_argument("position");
    }
    b2BodyDef bodyDef;
    bodyDef.type = ToB2(def.type);
    bodyDef.position = ToB2(def.position);
    bodyDef.enabled = def.enabled;
    bodyDef.fixedRotation = def.fixedRotation;
    bodyDef.allowSleep = false;
    // A placed body sleeps from the start and nothing wakes it: SetTransform, enabling, refiltering
    // and sensor contacts all leave a body asleep, and it has no solid collider a push could wake.
    // Asleep it is no island seed, so Box2D neither solves it nor re-synchronises its proxies.
    const bool placed = def.type == BodyType::Placed;
    bodyDef.awake = !placed;

    std::uint32_t slot;
    if (!_freeBodies.empty()) {
        slot = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_bodies.size());
        _bodies.emplace_back();
        // Room to free every slot there is, as for colliders below.
        if (_freeBodies.capacity() < _bodies.size()) {
            _freeBodies.reserve(std::max(_bodies.size(), 2 * _freeBodies.capacity()));
        }
    }
    _bodies[slot].body = _box2d.CreateBody(&bodyDef);
    _bodies[slot].body->GetUserData().pointer = slot;
    _bodies[slot].placed = placed;
    _bodies[slot].shared = false;  // a reused slot may have held a shared body
    ++_liveBodies;
    return BodyHandle(slot);
}

PhysicsCollider PhysicsWorld::Impl::AddCollider(std::uint32_t bodySlot, const ColliderDef& def) {
    _layers.NameOf(def.layer);  // throws out_of_range "layer"
    if (!std::isfinite(def.density) || def.density < 0.0f) {
        throw std::invalid_argument("density");
    }
    if (!std::isfinite(def.friction) || def.friction < 0.0f) {
        throw std::invalid_argument("friction");
    }
    if (!std::isfinite(def.restitution) || def.restitution < 0.0f) {
        throw std::invalid_argument("restitution");
    }
    if (_bodies[bodySlot].placed && !def.sensor) {
        // A solid collider would let a push wake the body and move it against its placed position.
        throw std::invalid_argument("sensor");
    }
    const BuiltShape shape = std::visit([](const auto& s) { return BuildShape(s); }, def.shape);

    std::uint32_t slot;
    if (!_freeColliders.empty()) {
        slot = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_colliders.size());
        _colliders.emplace_back();
        // Room to free every slot there is, so that destroying a collider (a flame going out)
        // never allocates: the list grows only here, when the slots do.
        if (_freeColliders.capacity() < _colliders.size()) {
            _freeColliders.reserve(std::max(_colliders.size(), 2 * _freeColliders.capacity()));
        }
    }
    ColliderSlot& collider = _colliders[slot];
    collider.body = bodySlot;
    collider.layer = def.layer;
    collider.kind = KindOf(def.shape);
    collider.owner = def.owner;

    b2FixtureDef fixtureDef;
    fixtureDef.shape = shape.Get();
    fixtureDef.density = def.density;
    fixtureDef.friction = def.friction;
    fixtureDef.restitution = def.restitution;
    fixtureDef.isSensor = def.sensor;
    fixtureDef.filter = FilterFor(_layers, def.layer);
    fixtureDef.userData.pointer = slot;
    collider.fixture = _bodies[bodySlot].body->CreateFixture(&fixtureDef);
    _bodies[bodySlot].colliders.push_back(slot);
    return ColliderHandle(slot);
}

void PhysicsWorld::Impl::SetEnabled(std::uint32_t bodySlot, bool enabled) {
    b2Body* body = _bodies[bodySlot].body;
    if (body->IsEnabled() == enabled) {
        return;
    }
    // Disabling makes Box2D end the body's contacts right here; they are queued like any other.
    body->SetEnabled(enabled);
    Flush();
}

void PhysicsWorld::Impl::SetLayer(std::uint32_t colliderSlot, int layer) {
    _layers.NameOf(layer);  // throws out_of_range "layer"
    ColliderSlot& collider = _colliders[colliderSlot];
    collider.layer = layer;
    // Refiltering makes the next collision pass drop the contacts the new layer forbids; pairs it
    // now allows are found during that step, and continuous collision keeps a hero that just lost
    // its pass from tunnelling into the wall.
    collider.fixture->SetFilterData(FilterFor(_layers, layer));
}

void PhysicsWorld::Impl::DestroyBody(std::uint32_t bodySlot) {
    BodySlot& body = _bodies[bodySlot];
    b2Body* box2dBody = body.body;
    // The body's own list stays as it is until RemoveColliders has freed every slot in it.
    RemoveColliders(
        body.colliders, [&] { _box2d.DestroyBody(box2dBody); }, bodySlot);
}

void PhysicsWorld::Impl::DestroyCollider(std::uint32_t colliderSlot) {
    b2Fixture* fixture = _colliders[colliderSlot].fixture;
    const std::uint32_t bodySlot = _colliders[colliderSlot].body;
    std::vector<std::uint32_t>& siblings = _bodies[bodySlot].colliders;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), colliderSlot), siblings.end());
    RemoveColliders(
        std::span<const std::uint32_t>(&colliderSlot, 1),
        [&] { fixture->GetBody()->DestroyFixture(fixture); }, std::nullopt);
}

void PhysicsWorld::Impl::RemoveColliders(std::span<const std::uint32_t> dying,
                                         const std::function<void()>& destroyInBox2d,
                                         std::optional<std::uint32_t> dyingBody) {
    // Box2D ends the dying colliders' contacts while destroying them. Those ends are kept apart from
    // the queue: the survivors hear them as soon as the destroy is done, while the dying owner still
    // exists for them to look at, and the dying owner hears none of them.
    std::vector<PendingCall>& reported = _removalReports;
    reported.clear();
    _capture = &reported;
    destroyInBox2d();
    _capture = nullptr;

    auto isDying = [&](SlotRef ref) {
        return IsLiveCollider(ref) && std::find(dying.begin(), dying.end(), ref.slot) != dying.end();
    };

    const auto depth = static_cast<std::size_t>(_removalDepth);
    if (_farewellLists.size() <= depth) {
        _farewellLists.emplace_back();
    }
    std::vector<Farewell>& farewells = _farewellLists[depth];
    farewells.clear();
    // Begins about a dying collider that its partner never heard: the matching end must not be told
    // either, or the partner would hear an end without a begin.
    std::vector<std::pair<SlotRef, SlotRef>>& unheardBegins = _unheardBegins;
    unheardBegins.clear();
    auto takeUnheard = [&](SlotRef receiver, SlotRef other) {
        const auto it =
            std::find(unheardBegins.begin(), unheardBegins.end(), std::make_pair(receiver, other));
        if (it == unheardBegins.end()) {
            return false;
        }
        unheardBegins.erase(it);
        return true;
    };
    auto farewell = [&](const PendingCall& call) {
        if (!takeUnheard(call.receiver, call.other)) {
            farewells.push_back({call.receiver, call.other, _colliders[call.other.slot].owner, call.trigger});
        }
    };

    for (auto it = _pending.begin() + static_cast<std::ptrdiff_t>(_pendingRead); it != _pending.end();) {
        if (isDying(it->receiver)) {
            it = _pending.erase(it);  // its owner is going away
        } else if (isDying(it->other)) {
            if (it->phase == ContactPhase::Begin) {
                unheardBegins.emplace_back(it->receiver, it->other);
            } else {
                farewell(*it);
            }
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingCall& call : reported) {
        if (!isDying(call.receiver)) {
            farewell(call);
        }
    }

    for (std::uint32_t slot : dying) {
        FreeCollider(slot);
    }
    if (dyingBody) {
        BodySlot& body = _bodies[*dyingBody];
        body.body = nullptr;
        body.colliders.clear();
        ++body.generation;
        _freeBodies.push_back(*dyingBody);
        --_liveBodies;
    }

    // The survivors hear the ends last, when the world is consistent again; the handle of the
    // dying collider is already invalid by then. A removal an owner starts from here works on the
    // next farewell list.
    DeliveryScope removal(_removalDepth);
    for (const Farewell& f : farewells) {
        if (!IsLiveCollider(f.receiver)) {
            continue;  // an earlier farewell destroyed it
        }
        IContactOwner* owner = _colliders[f.receiver.slot].owner;
        if (owner == nullptr) {
            continue;
        }
        const Contact contact{ColliderHandle(f.receiver.slot),
                              PhysicsCollider(&_world, f.other.slot, f.other.generation), f.otherOwner};
        DeliveryScope scope(_deliveryDepth);
        Call(*owner, ContactPhase::End, f.trigger, contact);
    }
}

void PhysicsWorld::Impl::FreeCollider(std::uint32_t slot) {
    ColliderSlot& collider = _colliders[slot];
    collider.fixture = nullptr;
    collider.owner = nullptr;
    ++collider.generation;
    _freeColliders.push_back(slot);
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    Report(contact, ContactPhase::Begin);
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    Report(contact, ContactPhase::End);
}

void PhysicsWorld::Impl::Report(b2Contact* contact, ContactPhase phase) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    const auto slotA = static_cast<std::uint32_t>(a->GetUserData().pointer);
    const auto slotB = static_cast<std::uint32_t>(b->GetUserData().pointer);
    const SlotRef refA{slotA, _colliders[slotA].generation};
    const SlotRef refB{slotB, _colliders[slotB].generation};
    const bool trigger = a->IsSensor() || b->IsSensor();
    if (_capture != nullptr) {
        _capture->push_back({refA, refB, phase, trigger});
        _capture->push_back({refB, refA, phase, trigger});
    } else {
        _pending.push_back({refA, refB, phase, trigger});
        _pending.push_back({refB, refA, phase, trigger});
    }
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderSlot& colliderA = _colliders[fixtureA->GetUserData().pointer];
    const ColliderSlot& colliderB = _colliders[fixtureB->GetUserData().pointer];
    // Box2D keeps a contact of two bodies that are both asleep or static but never updates it, not
    // even to destroy it once they part: a walker would pile up one for every block and walker it
    // ever passed. Such pairs are not made at all.
    const bool stillA = _bodies[colliderA.body].placed || fixtureA->GetBody()->GetType() == b2_staticBody;
    const bool stillB = _bodies[colliderB.body].placed || fixtureB->GetBody()->GetType() == b2_staticBody;
    if (stillA && stillB) {
        return false;
    }
    const int layerA = colliderA.layer;
    const int layerB = colliderB.layer;
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
        return _layers.Overlap(layerA, layerB);
    }
    return _layers.Collide(layerA, layerB);
}

void PhysicsWorld::Impl::Flush() {
    if (_flushing) {
        return;  // the loop already running below picks the new calls up in order
    }
    _flushing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_flushing};
    while (_pendingRead < _pending.size()) {
        const PendingCall call = _pending[_pendingRead++];
        Deliver(call);
    }
    _pending.clear();
    _pendingRead = 0;
}

void PhysicsWorld::Impl::Deliver(const PendingCall& call) {
    if (!IsLiveCollider(call.receiver) || !IsLiveCollider(call.other)) {
        return;
    }
    IContactOwner* owner = _colliders[call.receiver.slot].owner;
    if (owner == nullptr) {
        return;
    }
    const Contact contact{ColliderHandle(call.receiver.slot), ColliderHandle(call.other.slot),
                          _colliders[call.other.slot].owner};
    DeliveryScope scope(_deliveryDepth);
    Call(*owner, call.phase, call.trigger, contact);
}

namespace {

// Keeps the colliders whose outline really meets the query shape (Box2D's tree only compares
// fattened bounding boxes). With no list to fill it stops at the first one.
template <class Test>
class OverlapCollector final : public b2QueryCallback {
  public:
    OverlapCollector(Test test, std::vector<b2Fixture*>* hits) : _test(std::move(test)), _hits(hits) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!_test(fixture)) {
            return true;
        }
        found = true;
        if (_hits == nullptr) {
            return false;
        }
        _hits->push_back(fixture);
        return true;
    }

    bool found = false;

  private:
    Test _test;
    std::vector<b2Fixture*>* _hits;
};

}  // namespace

bool PhysicsWorld::Impl::Passes(b2Fixture* fixture, const OverlapQuery& query) const {
    const ColliderSlot& collider = _colliders[fixture->GetUserData().pointer];
    return (query.layers & LayerBit(collider.layer)) != 0 && (query.includeSensors || !fixture->IsSensor());
}

bool PhysicsWorld::Impl::QueryBox(PhysicsVec2 center, PhysicsVec2 size, const OverlapQuery& query,
                                  std::vector<b2Fixture*>* hits) const {
    if (!IsFinite(center)) {
        throw std::invalid_argument("center");
    }
    RequireSize(size);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2Transform boxTransform;
    boxTransform.Set(ToB2(center), 0.0f);
    auto test = [&](b2Fixture* fixture) {
        return Passes(fixture, query) && b2TestOverlap(&box, 0, fixture->GetShape(), 0, boxTransform,
                                                       fixture->GetBody()->GetTransform());
    };
    OverlapCollector<decltype(test)> collector(test, hits);
    b2AABB aabb;
    aabb.lowerBound = ToB2(center - size * 0.5f);
    aabb.upperBound = ToB2(center + size * 0.5f);
    _box2d.QueryAABB(&collector, aabb);
    return collector.found;
}

bool PhysicsWorld::Impl::QueryPoint(PhysicsVec2 point, const OverlapQuery& query,
                                    std::vector<b2Fixture*>* hits) const {
    if (!IsFinite(point)) {
        throw std::invalid_argument("point");
    }
    const b2Vec2 p = ToB2(point);
    auto test = [&](b2Fixture* fixture) { return Passes(fixture, query) && fixture->TestPoint(p); };
    OverlapCollector<decltype(test)> collector(test, hits);
    b2AABB aabb;
    aabb.lowerBound = p;
    aabb.upperBound = p;
    _box2d.QueryAABB(&collector, aabb);
    return collector.found;
}

std::vector<PhysicsCollider> PhysicsWorld::Impl::Handles(const std::vector<b2Fixture*>& fixtures) const {
    std::vector<PhysicsCollider> handles;
    handles.reserve(fixtures.size());
    for (b2Fixture* fixture : fixtures) {
        handles.push_back(ColliderHandle(static_cast<std::uint32_t>(fixture->GetUserData().pointer)));
    }
    return handles;
}

void PhysicsWorld::Impl::ForEachCollider(const std::function<void(const DebugCollider&)>& visit) const {
    for (const BodySlot& body : _bodies) {
        if (body.body == nullptr) {
            continue;
        }
        const b2Transform& transform = body.body->GetTransform();
        for (std::uint32_t slot : body.colliders) {
            const ColliderSlot& collider = _colliders[slot];
            const b2Fixture* fixture = collider.fixture;
            DebugCollider debug;
            debug.collider = ColliderHandle(slot);
            debug.kind = collider.kind;
            debug.sensor = fixture->IsSensor();
            debug.enabled = body.body->IsEnabled();
            debug.layer = collider.layer;
            debug.bodyType = body.placed ? BodyType::Placed : FromB2(body.body->GetType());
            if (fixture->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(fixture->GetShape());
                debug.center = FromB2(b2Mul(transform, circle->m_p));
                debug.radius = circle->m_radius;
            } else {
                const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
                debug.vertexCount = polygon->m_count;
                for (int i = 0; i < polygon->m_count; ++i) {
                    debug.vertices[i] = FromB2(b2Mul(transform, polygon->m_vertices[i]));
                }
                debug.center = FromB2(b2Mul(transform, polygon->m_centroid));
            }
            visit(debug);
        }
    }
}

}  // namespace engine
