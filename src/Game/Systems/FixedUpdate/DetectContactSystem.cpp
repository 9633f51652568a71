/*
 * Each step this turns the enter, stay and exit events of a contact-sensitive body into at most
 * one Contact. Hits are judged first by speed; then exits update the load tables, and the
 * remaining touches are judged by weight and, if that reports nothing, by sideways pressure. The
 * tables in CanContact carry the memory from step to step: the strongest impulse of each partner,
 * and whether a hit by it has been followed by a load. ReadContacts fills one buffer shared by the
 * whole system, so it has to run for the current body before CalcNormalImpulse reads it.
 */
#include "Game/Systems/FixedUpdate/DetectContactSystem.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "Engine/Graphics/Debug.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Collision2D.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/CollisionStay2DEvent.h"
#include "Game/Components/Contact.h"
#include "Game/Components/ContactExitCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/TagRef.h"
#include "Game/Utils/Extensions/Physics.h"

namespace Game {
namespace {

// As a cosine, 0.5 is 60 degrees: a partner's motion within that angle of the contact normal, in
// either sense, counts as a blow and not as sliding past.
constexpr float ParallelCos = 0.5f;
constexpr float LoadCos = 0.72f;

// Null covers both an entity without a Rigidbody2DRef and a reference that holds no body, so
// callers that care about the difference also ask for the component.
const engine::Rigidbody2D* BodyOf(ecs::World& world, ecs::Entity entity) {
    const auto* ref = world.Get<Rigidbody2DRef>(entity);
    return ref ? ref->Rigidbody2D.get() : nullptr;
}

float SumOf(const ecs::OrderedMap<ecs::Entity, float>& table) {
    float sum = 0.0f;
    for (auto item : table) sum += item.second;
    return sum;
}

// Partners that died (or were never real) can no longer leave, so their entries would count for
// ever; they go before any exit or load is judged.
template <class V>
void PurgeDead(ecs::World& world, ecs::OrderedMap<ecs::Entity, V>& table, std::vector<ecs::Entity>& scratch) {
    // The keys are gathered first so that the table does not change while it is walked; the
    // scratch vector is reused to spare an allocation for each table.
    scratch.clear();
    for (auto item : table)
        if (!world.IsAlive(item.first)) scratch.push_back(item.first);
    for (ecs::Entity dead : scratch) table.Remove(dead);
}

} // namespace

// An empty tag list ignores nobody, and a partner without a tag is never ignored.
bool DetectContactSystem::Ignored(const CanContact& canContact, ecs::Entity other) const {
    if (canContact.IgnoreTags.empty()) return false;
    const TagRef* tag = _world->Get<TagRef>(other);
    if (!tag) return false;
    return std::ranges::any_of(canContact.IgnoreTags, [&](const Arvix::Tags::ArTag& t) { return t == tag->Tag; });
}

int DetectContactSystem::ReadContacts(const engine::Rigidbody2D* body) {
    // A null body sets the count to 0, so contacts read earlier for another body cannot be taken
    // for its own. At most BufferSize contacts fit.
    _contactsCount = body ? body->GetContacts(std::span<engine::ContactPoint2D>(_contactPoint2Ds)) : 0;
    return _contactsCount;
}

void DetectContactSystem::Run() {
    const float step = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        CanContact& canContact = _filter.Get<CanContact>(entity);
        if (canContact.WaitTimer > 0.0f) canContact.WaitTimer -= step;
        const engine::Rigidbody2D* body = BodyOf(*_world, entity);

        // A hit ends the look at enters and stays for this step; exits are still handled, or the
        // leaving partner's load entry would stay behind.
        const bool hit = _world->Has<CollisionEnter2DEvent>(entity) && CheckHits(entity, canContact, body);

        // A body that answers to hits alone keeps no load tables and is done here.
        if (canContact.ResponseWeight <= 0.0f && canContact.ResponsePressure <= 0.0f) continue;

        PurgeDead(*_world, canContact.EntityWeight, _dead);
        PurgeDead(*_world, canContact.EntityPressure, _dead);
        PurgeDead(*_world, canContact.EntityHit, _dead);

        HandleExits(entity, canContact);
        if (hit) continue;

        const auto* stay = _world->Get<CollisionStay2DEvent>(entity);
        if (!stay || !body) continue;
        const bool dynamic = body->bodyType() == engine::RigidbodyType2D::Dynamic;
        // A dynamic body is judged for load only while it has AnyOppositeCollision; bodies of the
        // other types need no such mark.
        if (dynamic && !_world->Has<AnyOppositeCollision>(entity)) continue;
        if (ReadContacts(body) == 0) continue;
        // Weight comes first, and when it reports, pressure is not looked at in this step.
        if (!CheckWeight(entity, canContact, stay->Other)) CheckPressure(entity, canContact, stay->Other);
    }
}

// Judges the partners in event order and stops at the first that is fast enough. Needs
// CollisionEnter2DEvent on the entity, which Run checks before the call. WaitTimer is not
// consulted, so a hit is reported even shortly after another Contact.
bool DetectContactSystem::CheckHits(ecs::Entity entity, CanContact& canContact, const engine::Rigidbody2D* body) {
    const auto* enter = _world->Get<CollisionEnter2DEvent>(entity);
    const engine::Vector2 ownPrev = _filter.Get<Rigidbody2DPrevVelocity>(entity).PrevVelocity;
    const engine::Vector2 centre = body ? body->worldCenterOfMass() : engine::Vector2();
    std::size_t i = 0;
    for (ecs::Entity other : enter->Other) {
        // The position advances for skipped partners too, or the later ones would be matched with
        // the wrong collision record.
        const std::size_t at = i++;
        if (other == ecs::Entity{} || Ignored(canContact, other)) continue;
        engine::Vector2 hitPoint = centre;
        float speed = 0.0f;
        const engine::Rigidbody2D* otherBody = BodyOf(*_world, other);
        // Records and partners are kept in step by the provider, so position i is the partner's
        // own record.
        const bool response = at < enter->Collision2Ds.size() && enter->Collision2Ds[at].enabled;
        if (_world->Has<Rigidbody2DRef>(other) && response) {
            // Adding the partner's velocity record while the filter is walked is safe: an entity
            // that starts matching now is not visited by this loop.
            const engine::Vector2 otherPrev = _world->GetOrAdd<Rigidbody2DPrevVelocity>(other)->PrevVelocity;
            const engine::Vector2 relative = otherPrev - ownPrev;
            ReadContacts(body);
            for (int c = 0; c < _contactsCount; ++c) {
                const engine::ContactPoint2D& contact = _contactPoint2Ds[static_cast<std::size_t>(c)];
                if (!otherBody || contact.rigidbody.get() != otherBody) continue;
                // A partner that was at rest has no direction to compare with the normal, so the
                // relative speed counts as it is.
                if (otherPrev.sqrMagnitude() < 1e-10f) {
                    speed = relative.magnitude();
                } else {
                    const float cos = engine::Vector2::Dot(contact.normal.normalized(), otherPrev.normalized());
                    // With the partner at (0, -6), this body at rest and a normal of (0, 1), the
                    // cosine is -1 and the speed is 6. With a normal of (1, 0) the cosine is 0 and
                    // so is the speed.
                    speed = std::fabs(cos) > ParallelCos ? relative.magnitude() : 0.0f;
                }
                hitPoint = contact.point;
            }
        } else {
            // With no velocity of a partner to compare, as with plain scenery, the body's own
            // speed before the contact is the speed of the hit.
            speed = ownPrev.magnitude();
        }
        if (speed >= canContact.ResponseVelocity) {
            _world->Replace<Contact>(entity, Contact{speed, hitPoint});
            canContact.WaitTimer = WaitTime;
            // False means that no load of this partner has been seen since the hit. CheckLoad
            // turns it to true and keeps quiet for that step, so one landing is not reported both
            // as a hit and as a load.
            canContact.EntityHit.Add(other, false);
            return true;
        }
    }
    return false;
}

void DetectContactSystem::HandleExits(ecs::Entity entity, CanContact& canContact) {
    const auto* exit = _world->Get<CollisionExit2DEvent>(entity);
    if (!exit) return;
    auto leave = [&](ecs::OrderedMap<ecs::Entity, float>& table, float threshold, ecs::Entity other) {
        const float* value = table.Find(other);
        if (!value) return;
        // With a threshold of 10, a partner stored at 4 is forgotten at once, while one stored at
        // 12 keeps its entry and starts the grace time, held on the partner and naming this body.
        if (*value < threshold) {
            table.Remove(other);
            return;
        }
        _world->GetOrAdd<ContactExitCooldown>(other)->Start(entity, ExitGraceTime);
    };
    for (ecs::Entity other : exit->Other) {
        if (other == ecs::Entity{} || Ignored(canContact, other)) continue;
        leave(canContact.EntityWeight, canContact.ResponseWeight, other);
        leave(canContact.EntityPressure, canContact.ResponsePressure, other);
        canContact.EntityHit.Remove(other);
    }
}

bool DetectContactSystem::CheckWeight(ecs::Entity entity, CanContact& canContact,
                                      const ecs::OrderedSet<ecs::Entity>& others) {
    if (canContact.ResponseWeight <= 0.0f) return false;
    // Loads push along gravity, so the direction tested is the opposite one; (0, 1) stands in when
    // there is no gravity service.
    const engine::Vector2 up = _gravityService ? -_gravityService->Direction() : engine::Vector2(0.0f, 1.0f);
    return CheckLoad(entity, canContact, others, canContact.EntityWeight, canContact.ResponseWeight, up, false, false);
}

bool DetectContactSystem::CheckPressure(ecs::Entity entity, CanContact& canContact,
                                        const ecs::OrderedSet<ecs::Entity>& others) {
    if (canContact.ResponsePressure <= 0.0f) return false;
    if (!_world->Has<AnyOppositeSideCollision>(entity)) {
        // Once the body is no longer held from opposite sides the squeeze is over, and the next
        // one starts from an empty table.
        canContact.EntityPressure.Clear();
        return false;
    }
    const engine::Vector2 g = _gravityService ? _gravityService->Direction() : engine::Vector2(0.0f, -1.0f);
    // Gravity turned by a quarter: (0, -1) gives (1, 0). Which side is meant does not matter,
    // because the absolute value is tested.
    return CheckLoad(entity, canContact, others, canContact.EntityPressure, canContact.ResponsePressure,
                     engine::Vector2(-g.y, g.x), true, true);
}

bool DetectContactSystem::CheckLoad(ecs::Entity entity, CanContact& canContact,
                                    const ecs::OrderedSet<ecs::Entity>& others,
                                    ecs::OrderedMap<ecs::Entity, float>& table, float threshold, engine::Vector2 dir,
                                    bool abs, bool pressure) {
    // Count and sum are taken before the loop changes the table, as the report depends on what
    // this step added.
    const int countBefore = table.Count();
    const float sumBefore = SumOf(table);
    bool suppress = false;
    for (ecs::Entity other : others) {
        if (other == ecs::Entity{} || Ignored(canContact, other)) continue;
        const engine::Rigidbody2D* otherBody = BodyOf(*_world, other);
        if (!_world->Has<Rigidbody2DRef>(other)) continue;
        const float impulse = CalcNormalImpulse(otherBody, dir, abs);
        if (impulse <= 0.0f) continue;
        if (bool* first = canContact.EntityHit.Find(other); first && !*first) {
            *first = true;
            suppress = true;
        }
        // Only the maximum is kept, so a steady or falling load adds nothing to the sum and cannot
        // look like growth.
        if (float* stored = table.Find(other)) *stored = std::max(*stored, impulse);
        else table.Add(other, impulse);

        ContactExitCooldown* cooldown = _world->Get<ContactExitCooldown>(other);
        if (!cooldown || cooldown->Remove) continue;
        if (cooldown->Holds(entity)) {
            // Back within the grace time: the entry is kept and this return is not a new load.
            if (cooldown->Drop(entity)) _world->Del<ContactExitCooldown>(other);
            // The partner had moved to another body within its grace time, so the entry kept on
            // the body it left is dropped there.
            suppress = true;
        } else if (CanContact* previous = _world->Get<CanContact>(cooldown->Contact)) {
            (pressure ? previous->EntityPressure : previous->EntityWeight).Remove(other);
        }
    }
    // The table is already updated at this point. A load held back here is therefore a known one
    // in the next step and must grow to be reported.
    if (suppress || canContact.WaitTimer > 0.0f) return false;

    const int count = table.Count();
    const float sum = SumOf(table);
    if (count == 0 || sum < threshold) return false;
    // With a threshold of 10 and two known partners, the sum must rise by 20 within one step for
    // weight and by 10 for pressure. A new partner needs no growth, only a sum that reaches the
    // threshold.
    const float growth = threshold * static_cast<float>(pressure ? std::max(countBefore - 1, 1) : countBefore);
    if (count > countBefore || (count == countBefore && sum - sumBefore >= growth)) {
        _world->AddIfAbsent<Contact>(entity);
        canContact.WaitTimer = WaitTime;
        return true;
    }
    return false;
}

// Adds up the normal impulses of this partner's contacts and divides by the step to get a force:
// two contacts of 0.05 at a step of 0.02 s give 5. No matching contact gives 0.
float DetectContactSystem::CalcNormalImpulse(const engine::Rigidbody2D* otherBody, engine::Vector2 dir, bool abs) {
    float sum = 0.0f;
    bool all = true;
    for (int c = 0; c < _contactsCount; ++c) {
        const engine::ContactPoint2D& contact = _contactPoint2Ds[static_cast<std::size_t>(c)];
        if (!otherBody || contact.rigidbody.get() != otherBody) continue;
        sum += contact.normalImpulse;
        const engine::Vector2 normal = Extensions::AdjustedContactNormal(contact).normalized();
        // A partner resting on top has the normal (0, -1); against the up direction (0, 1) this
        // gives 1, which passes. A normal of (0, 1) gives -1 and passes only with abs.
        const float v = -engine::Vector2::Dot(normal, dir);
        engine::Debug::DrawRay(engine::Vector3(contact.point.x, contact.point.y, 0.0f),
                               engine::Vector3(-normal.x, -normal.y, 0.0f), engine::Color::red);
        const bool passes = (v != 0.0f && v >= LoadCos) || (abs && std::fabs(v) >= LoadCos);
        if (!passes) all = false;
    }
    if (!all) return 0.0f;
    return engine::Mathf::Round(sum / engine::Time::StepDuration() * 100.0f) / 100.0f;
}

} // namespace Game
