/*
 * Keeps a Box2D world in step with the scene's colliders and bodies. Colliders enter and leave
 * through Add and Remove, but their fixtures are made in Step, which copies the scene into the
 * library, simulates, writes positions and velocities back, and then tells the listeners about
 * contacts. Queries bypass the simulated world: they build shapes from the colliders' present
 * bounds, so they also see what has moved since the last step. The list of members, sorted by id,
 * serves both sides.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Find.h"

namespace Quillmere {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Keeps a shape scaled to nothing from becoming a polygon without area, which the library cannot
// handle.
constexpr float kSmallestHalfSize = 0.005f;

/// The library cannot take what is not a number.
b2Vec2 ToLibrary(Vec2 v) {
    // One bad component discards both: (NaN, 3) becomes (0, 0).
    return std::isfinite(v.x) && std::isfinite(v.y) ? b2Vec2(v.x, v.y) : b2Vec2(0, 0);
}

Vec2 FromLibrary(b2Vec2 v) {
    return {v.x, v.y};
}

/// A collider's shape, filling a box.
class Shape {
public:
    Shape(const Rect& box, bool round) : _round(round) {
        const float halfWidth = std::max(kSmallestHalfSize, box.Width() / 2);
        _circle.m_p = ToLibrary(box.Centre());
        _circle.m_radius = halfWidth;
        // The centre is part of the shape itself, so a shape made from world bounds needs no
        // transform.
        if (!round) _box.SetAsBox(halfWidth, std::max(kSmallestHalfSize, box.Height() / 2), _circle.m_p, 0);
    }

    const b2Shape* Get() const { return _round ? static_cast<const b2Shape*>(&_circle) : &_box; }

private:
    bool _round;
    b2CircleShape _circle;
    b2PolygonShape _box;
};

const b2Transform kIdentity(b2Vec2(0, 0), b2Rot(0));

bool Overlap(const Shape& a, const Shape& b) {
    return b2TestOverlap(a.Get(), 0, b.Get(), 0, kIdentity, kIdentity);
}

/// The fraction of `travel` after which `moving` touches `fixed`.
std::optional<float> Sweep(const Shape& moving, Vec2 travel, const Shape& fixed) {
    // An overlap at the start counts as a touch after no travel, whatever the cast would make of
    // it.
    if (Overlap(moving, fixed)) return 0.0f;
    // The library moves proxy B along the translation, so the moving shape must be B and the fixed
    // one A.
    b2ShapeCastInput input{{}, {}, kIdentity, kIdentity, ToLibrary(travel)};
    input.proxyA.Set(fixed.Get(), 0);
    input.proxyB.Set(moving.Get(), 0);
    b2ShapeCastOutput output{};
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

// Boxes are worked out from world positions, so rounding shifts them slightly as an object moves.
// The tolerance keeps that from rebuilding fixtures.
bool SameBox(const Rect& a, const Rect& b) {
    constexpr float kTolerance = 1e-3f;
    return Distance(a.min, b.min) < kTolerance && Distance(a.max, b.max) < kTolerance;
}

Collider& ColliderOf(b2Fixture& fixture) {
    // UpdateFixture stores this pointer. It stays valid because Remove destroys the fixture when
    // its collider is disabled.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

/// Two colliders in touch, the older first.
struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    // Read from the references themselves, without reaching into colliders that a listener may
    // have destroyed.
    auto Key() const { return std::pair(first.Handle().generation, second.Handle().generation); }
};

void Notify(Ref<Collider> own, Ref<Collider> other, bool began) {
    // By position, checking as it goes: a listener may change or destroy either object.
    for (std::size_t i = 0; own && other && i < own->Object().Components().size(); ++i) {
        Component* component = own->Object().Components()[i];
        // The cast finds listeners among components of any class; those that are not running hear
        // nothing.
        auto* listener = component->IsRunning() ? dynamic_cast<ContactListener*>(component) : nullptr;
        if (listener) Guarded([&] { began ? listener->OnContactBegin(*other) : listener->OnContactStay(*other); });
    }
}

} // namespace

// Holds all that depends on the library, which keeps Box2D out of the header.
struct PhysicsWorld::Simulation {
    /// A running collider. Those of one object share a library body.
    struct Member {
        Collider* collider = nullptr;
        b2Body* body = nullptr;
        // Null from Add until the next step.
        b2Fixture* fixture = nullptr;
        // The box that the fixture was built from, relative to the object's position.
        Rect localBox;
    };

    b2World world{b2Vec2(0, 0)};
    std::vector<Member> members; // oldest first
    std::vector<Contact> contacts;
    // The contacts of the step before, still sorted, to tell a new touch from a lasting one.
    std::vector<Contact> earlierContacts;
    // The two result lists are kept to reuse their memory, and the spans that queries return point
    // into them.
    std::vector<Hit> hits;
    std::vector<Collider*> overlaps;

    // Null when the object has no collider among the members. Add and Remove use this to decide
    // when a library body is created and destroyed.
    b2Body* BodyOf(const SceneObject& object) const {
        const auto found =
            std::ranges::find_if(members, [&](const Member& m) { return &m.collider->Object() == &object; });
        return found == members.end() ? nullptr : found->body;
    }

    b2Body* CreateBody() {
        b2BodyDef definition;
        definition.fixedRotation = true;
        // A sleeping body could miss that its object was moved from outside, so none may sleep.
        definition.allowSleep = false;
        return world.CreateBody(&definition);
    }

    static void UpdateBody(const Member& member) {
        const Ref<Body> driver = member.collider->Get<Body>();
        const bool driven = driver && driver->IsRunning();
        // The library makes contacts only where at least one of the two bodies is dynamic, so a
        // kinematic body and a fixed collider report none, even for a trigger.
        member.body->SetType(!driven ? b2_staticBody
                                     : (driver->type == Body::Type::Dynamic ? b2_dynamicBody : b2_kinematicBody));
        const b2Vec2 position = ToLibrary(member.collider->Position());
        // After a step the object and its body normally agree; they differ when the object was
        // placed elsewhere, and then the body jumps there.
        if (position != member.body->GetPosition()) member.body->SetTransform(position, 0);
        if (driven) member.body->SetLinearVelocity(ToLibrary(driver->velocity));
        // Every dynamic body weighs the same.
        const b2MassData mass{1, b2Vec2(0, 0), 0};
        // Must follow SetType, since a change of type makes the library work the mass out again
        // from the fixtures, whose density is 0.
        member.body->SetMassData(&mass);
    }

    static void UpdateFixture(Member& member) {
        const Rect bounds = member.collider->Bounds();
        // The body already carries the object's position, so only the rest goes into the fixture:
        // bounds centred on (11, 0) for an object at (10, 0) give a local centre of (1, 0).
        const Rect localBox = Rect::Around(bounds.Centre() - member.collider->Position(), bounds.Size());
        if (!member.fixture || !SameBox(localBox, member.localBox)) {
            if (member.fixture) member.body->DestroyFixture(member.fixture);
            member.localBox = localBox;
            // The library clones the shape, so a temporary one will do.
            member.fixture = member.body->CreateFixture(Shape(localBox, member.collider->IsRound()).Get(), 0);
            // Without friction, bodies slide along each other and along walls without being
            // slowed.
            member.fixture->SetFriction(0);
            member.fixture->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(member.collider);
        }
        // Outside the condition, so that a change of isTrigger takes effect without a new fixture.
        member.fixture->SetSensor(member.collider->isTrigger);
    }

    void CollectContacts() {
        std::swap(contacts, earlierContacts);
        contacts.clear();
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            // The library also lists pairs whose bounding boxes meet while the shapes do not.
            if (!contact->IsTouching()) continue;
            Collider* a = &ColliderOf(*contact->GetFixtureA());
            Collider* b = &ColliderOf(*contact->GetFixtureB());
            // The library may report a pair either way round; ordering by id gives the same key in
            // every step.
            contacts.push_back(a->Id() < b->Id() ? Contact{a, b} : Contact{b, a});
        }
        // DeliverContacts searches this list by halves after the next step, which needs it sorted.
        std::ranges::sort(contacts, {}, &Contact::Key);
    }

    // Listeners may enable or disable colliders meanwhile: that changes the members, not the
    // contacts walked here.
    void DeliverContacts() const {
        for (const Contact& contact : contacts) {
            const bool began = !std::ranges::binary_search(earlierContacts, contact.Key(), {}, &Contact::Key);
            Notify(contact.first, contact.second, began);
            Notify(contact.second, contact.first, began);
        }
    }

    /// Calls `visit(collider, shape)` for the colliders on some layers that reach into an area.
    template <class Visit>
    void ForEachNear(const Rect& area, LayerMask layers, Visit visit) const {
        for (const Member& member : members) {
            if (!layers.Contains(member.collider->Object().layer)) continue;
            const Rect bounds = member.collider->Bounds();
            // A cheap test of boxes; the visitor does the exact one.
            if (!area.Intersection(bounds).IsEmpty()) visit(member.collider, Shape(bounds, member.collider->IsRound()));
        }
    }
};

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}

// Defined here because the unique_ptr needs the complete Simulation to delete it.
PhysicsWorld::~PhysicsWorld() = default;

std::span<const PhysicsWorld::Hit> PhysicsWorld::CastCircle(Vec2 origin, float radius, Vec2 direction, float distance,
                                                            LayerMask layers) {
    const Vec2 travel = direction.Normalized() * distance;
    const Rect start = Rect::Around(origin, {2 * radius, 2 * radius});
    // Covers the whole path: radius 1 from (0, 0) to (5, 0) gives a box from (-1, -1) to (6, 1).
    const Rect swept = start.Union({start.min + travel, start.max + travel});
    std::vector<Hit>& hits = _simulation->hits;
    hits.clear();
    _simulation->ForEachNear(swept, layers, [&](Collider* collider, const Shape& shape) {
        const auto fraction = Sweep(Shape(start, true), travel, shape);
        if (!fraction) return;
        const Hit hit{collider, *fraction * distance};
        // Inserts behind hits of equal distance, so the older collider stays first among them.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &Hit::distance), hit);
    });
    return hits;
}

std::span<Collider* const> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const Rect circle = Rect::Around(centre, {2 * radius, 2 * radius});
    std::vector<Collider*>& overlaps = _simulation->overlaps;
    overlaps.clear();
    _simulation->ForEachNear(circle, layers, [&](Collider* collider, const Shape& shape) {
        if (Overlap(Shape(circle, true), shape)) overlaps.push_back(collider);
    });
    return overlaps;
}

void PhysicsWorld::Step() {
    for (Simulation::Member& member : _simulation->members) {
        Simulation::UpdateBody(member);
        Simulation::UpdateFixture(member);
    }
    _simulation->world.Step(FrameClock::kPhysicsStepSeconds, kVelocityIterations, kPositionIterations);

    ForEach<Body>([this](Body& body) {
        const Vec2 from = body.Position();
        // A running body without a running collider has no library body and simply follows its
        // velocity.
        Vec2 to = body.IsRunning() ? from + body.velocity * FrameClock::kPhysicsStepSeconds : from;
        if (const b2Body* simulated = body.IsRunning() ? _simulation->BodyOf(body.Object()) : nullptr) {
            to = FromLibrary(simulated->GetPosition());
            // Hands back what collisions did to the velocity; otherwise the next step would push
            // with the old one.
            body.velocity = FromLibrary(simulated->GetLinearVelocity());
        }
        // Zero for a body that is not running, so DrawOffset leaves it in place.
        body._lastStep = to - from;
        body.Object().SetPosition(to);
    });

    // Comes after every body has been written back, so listeners find all objects at their new
    // positions.
    _simulation->CollectContacts();
    _simulation->DeliverContacts();
}

void PhysicsWorld::Add(Collider& collider) {
    auto& members = _simulation->members;
    // Must come before the insertion. Colliders of one object share a body and so never touch each
    // other.
    b2Body* shared = _simulation->BodyOf(collider.Object());
    const auto place =
        std::ranges::upper_bound(members, collider.Id(), {}, [](const auto& m) { return m.collider->Id(); });
    members.insert(place, {.collider = &collider, .body = shared ? shared : _simulation->CreateBody()});
}

void PhysicsWorld::Remove(Collider& collider) {
    auto& members = _simulation->members;
    const auto found = std::ranges::find(members, &collider, &Simulation::Member::collider);
    if (found == members.end()) return;
    // A copy, because erasing invalidates what the iterator points to.
    const Simulation::Member member = *found;
    members.erase(found);
    if (member.fixture) member.body->DestroyFixture(member.fixture);
    // The member is already erased, so a body is found only if another collider of the object
    // still uses it.
    if (!_simulation->BodyOf(collider.Object())) _simulation->world.DestroyBody(member.body);
}

PhysicsWorld& Physics() {
    return Local<PhysicsWorld>();
}

} // namespace Quillmere
