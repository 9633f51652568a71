/*
 * Converts the physics contacts of each body into tag components, by measuring the angle between
 * every contact normal and the direction against gravity. Run works in two passes: RunSavedStates
 * keeps what is needed of the previous step's bottom tags, then Classify rebuilds the tags from
 * the current contacts. The flags in CollisionsDetection choose much of what a body is tagged
 * with. Init has to resolve the gravity service before Run, and both passes reuse one contact
 * buffer, whose contents hold for the current body only.
 */
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/BottomBounceCollision.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomLeftSideCollision.h"
#include "Game/Components/BottomRightSideCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/TopCollision.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Enums/CollisionExtensions.h"
#include "Game/Utils/Extensions/Physics.h"

namespace Game {
namespace {

using Flag = Physics2DCollision;

bool IsSet(Flag flags, Flag flag) { return CollisionExtensions::IsSet(flags, flag); }

// The last contact of the pass that qualified for a tag, if any.
struct Qualified {
    // Kept apart from Other because a contact can qualify without a partner entity, so a null
    // Other does not mean that nothing was touched.
    bool Any = false;
    ecs::Entity Other;

    void Take(ecs::Entity other) {
        Any = true;
        Other = other;
    }
};

} // namespace

void CollisionsPhysicsSystem::Inject(ecs::Injector& injector) {
    injector.Slot(_filter);
    _world = &injector.GetWorld();
}

// A missing gravity service stops the program's setup here, since no angle can be classified
// without a gravity direction.
void CollisionsPhysicsSystem::Init() {
    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    _gravityService = container ? container->Resolve<IGravityService>() : nullptr;
    if (!_gravityService)
        throw std::runtime_error("CollisionsPhysicsSystem: no IGravityService is bound in the container");
}

// Signed angle from the up direction to the contact normal: 0 is a floor, a right angle is a wall
// and 180 degrees is a ceiling. Negative means left. With down (0, -1), sign -1 and normal (1, 0),
// side is 1 and the result is -90, a wall on the left. When gravity flips, down and sign change
// together, so left stays left.
float CollisionsPhysicsSystem::ContactAngle(engine::Vector2 normal, engine::Vector2 down, float sign) {
    const engine::Vector2 up = -down;
    const float angle = engine::Vector2::Angle(normal, up);
    const float side = normal.y * down.x - normal.x * down.y >= 0.0f ? 1.0f : -1.0f;
    return angle * side * sign;
}

void CollisionsPhysicsSystem::Run() {
    if (!_gravityService) throw std::runtime_error("CollisionsPhysicsSystem: run before its init");
    // Every bottom tag of the previous step must be read before any body's tags are rebuilt.
    for (ecs::Entity entity : _filter) {
        const Flag flags = _filter.Get<CollisionsDetection>(entity).Physics2DCollision;
        if (IsSet(flags, Flag::None)) continue;
        RunSavedStates(entity, flags, _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get());
    }
    for (ecs::Entity entity : _filter) {
        const Flag flags = _filter.Get<CollisionsDetection>(entity).Physics2DCollision;
        if (IsSet(flags, Flag::None)) continue;
        // A body that is gone touches nothing.
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        // A count of zero still goes through Classify, which then clears the old bottom tags.
        Classify(entity, flags, body ? body->GetContacts(_contacts) : 0);
    }
}

// Must run before Classify deletes the bottom tags. BottomSolved needs the previous step's tag and
// also an enabled contact that is within bottomAngle now, whereas BottomWideSaved needs only the
// previous tag.
void CollisionsPhysicsSystem::RunSavedStates(ecs::Entity entity, Flag flags, const engine::Rigidbody2D* body) {
    if (body && IsSet(flags, Flag::BottomSolved) && _world->Has<BottomCollision>(entity)) {
        const int count = body->GetContacts(_contacts);
        const engine::Vector2 down = _gravityService->Direction();
        const auto sign = static_cast<float>(_gravityService->Sign());
        for (const engine::ContactPoint2D& contact : std::span(_contacts).first(static_cast<std::size_t>(count))) {
            if (!contact.enabled) continue;
            if (std::fabs(ContactAngle(Extensions::AdjustedContactNormal(contact), down, sign)) <= bottomAngle) {
                _world->Replace<BottomSolvedCollision>(entity, BottomSolvedCollision{});
                break;
            }
        }
    }
    if (IsSet(flags, Flag::BottomWideSaved) && _world->Has<BottomWideCollision>(entity))
        _world->Replace<BottomWideSavedCollision>(entity, BottomWideSavedCollision{});
}

void CollisionsPhysicsSystem::Classify(ecs::Entity entity, Flag flags, int count) {
    // Only these three tags are removed here. The others are added or replaced further down, and
    // this method does not take them off again.
    _world->Del<BottomCollision>(entity);
    _world->Del<BottomWideCollision>(entity);
    _world->Del<BottomBounceCollision>(entity);
    MostStableCollision* stable = nullptr;
    if (IsSet(flags, Flag::MostStable)) {
        // Reset before the early return, so a body without contacts holds default values and not
        // those of its last landing.
        stable = _world->GetOrAdd<MostStableCollision>(entity);
        *stable = MostStableCollision{};
    }
    if (count == 0) return;

    const bool top = IsSet(flags, Flag::Top), bottom = IsSet(flags, Flag::Bottom), left = IsSet(flags, Flag::Left),
               right = IsSet(flags, Flag::Right), bottomWide = IsSet(flags, Flag::BottomWide),
               bottomBounce = IsSet(flags, Flag::BottomBounce), bottomLeftSide = IsSet(flags, Flag::BottomLeftSide),
               bottomRightSide = IsSet(flags, Flag::BottomRightSide);
    const engine::Vector2 down = _gravityService->Direction();
    const auto sign = static_cast<float>(_gravityService->Sign());

    // Tags are written once after the loop; the last qualifying contact in buffer order names the
    // partner, as if each had replaced the tag in turn.
    Qualified topTag, bottomTag, leftTag, rightTag, topLeftTag, topRightTag, bottomWideTag, bottomBounceTag;
    bool bottomLeftSideTag = false, bottomRightSideTag = false;
    engine::Vector2 positiveDirection, landedFrictionVelocity;

    for (const engine::ContactPoint2D& contact : std::span(_contacts).first(static_cast<std::size_t>(count))) {
        if (!contact.enabled) continue;
        ecs::Entity other;
        Arvix::ECS::ArEntityMappingService::GetEntity(contact.rigidbody.get(), other);
        const engine::Vector2 normal = Extensions::AdjustedContactNormal(contact);
        const float angle = ContactAngle(normal, down, sign);
        const float size = std::fabs(angle);

        // One contact may qualify for several tags. The side ranges exclude their limits: were
        // bottomAngle 45, a contact at exactly 45 would be bottom and not right, and one at 46
        // would be right and not bottom.
        if (top && size >= topAngle) topTag.Take(other);
        if (bottom && size <= bottomAngle) bottomTag.Take(other);
        if (left && angle > -topAngle && angle < -bottomAngle) leftTag.Take(other);
        if (right && angle > bottomAngle && angle < topAngle) rightTag.Take(other);
        // The two top-corner tags depend on no flag, so they can appear on any body classified
        // here, and they count towards the left and right groups below.
        if (angle > -upAngle && angle < -bottomAngle) topLeftTag.Take(other);
        if (angle > bottomAngle && angle < upAngle) topRightTag.Take(other);
        if (bottomWide && size <= bottomWideAngle) bottomWideTag.Take(other);
        // The bounce tag alone insists on a partner entity, because BounceEffectSystem checks that
        // entity's tags. The other tags accept a contact without one.
        if (bottomBounce && size <= bottomEnemyAngle && !other.IsNull()) bottomBounceTag.Take(other);
        if (bottomLeftSide && angle > -middleAngle && angle < -bottomSideAngle) bottomLeftSideTag = true;
        if (bottomRightSide && angle > bottomSideAngle && angle < middleAngle) bottomRightSideTag = true;

        if (stable) {
            // Upward-facing, expressed as if gravity pointed down.
            const float upward = -normal.y * sign;
            // Starting from zero, this admits only contacts that face upward and keeps the one
            // facing up the most. Equal contacts keep the first, unlike the tags, where the last
            // wins.
            if (positiveDirection.y < upward) {
                positiveDirection = engine::Vector2(-normal.x * sign, upward);
                const engine::Vector2 relative = contact.relativeVelocity;
                // Projects the relative velocity onto the surface, whose tangent is (y, -x) of the
                // direction above. On flat ground, direction (0, 1) and relative velocity (3, -5)
                // give along = 3 and a result of (3, 0), so the falling part drops out.
                const float along = positiveDirection.y * relative.x - positiveDirection.x * relative.y;
                landedFrictionVelocity = engine::Vector2(along * positiveDirection.y, -along * positiveDirection.x);
            }
        }
    }

    // A tag with no qualifying contact is not written, so these lines never blank an existing one.
    if (topTag.Any) _world->Replace<TopCollision>(entity, TopCollision{topTag.Other});
    if (bottomTag.Any) _world->Replace<BottomCollision>(entity, BottomCollision{bottomTag.Other});
    if (leftTag.Any) _world->Replace<LeftCollision>(entity, LeftCollision{leftTag.Other});
    if (rightTag.Any) _world->Replace<RightCollision>(entity, RightCollision{rightTag.Other});
    if (topLeftTag.Any) _world->Replace<TopLeftCollision>(entity, TopLeftCollision{topLeftTag.Other});
    if (topRightTag.Any) _world->Replace<TopRightCollision>(entity, TopRightCollision{topRightTag.Other});
    if (bottomWideTag.Any) _world->Replace<BottomWideCollision>(entity, BottomWideCollision{bottomWideTag.Other});
    if (bottomBounceTag.Any)
        _world->Replace<BottomBounceCollision>(entity, BottomBounceCollision{bottomBounceTag.Other});
    if (bottomLeftSideTag) _world->Replace<BottomLeftSideCollision>(entity, BottomLeftSideCollision{});
    if (bottomRightSideTag) _world->Replace<BottomRightSideCollision>(entity, BottomRightSideCollision{});
    // Component addresses survive the adds above.
    if (stable) *stable = MostStableCollision{positiveDirection, landedFrictionVelocity};

    // The combined tags below read the world and not the local results, so they must come after
    // the writes above, and a side tag that was already present counts as well.
    if (IsSet(flags, Flag::BottomSides) && _world->Has<BottomLeftSideCollision>(entity) &&
        _world->Has<BottomRightSideCollision>(entity))
        _world->Replace<BottomSidesCollision>(entity, BottomSidesCollision{});
    // Each group joins the wall, top-corner and bottom-side tags of one side, so a wall on the
    // left and a slope on the right count as opposite.
    const bool leftGroup = _world->Has<LeftCollision>(entity) || _world->Has<TopLeftCollision>(entity) ||
                           _world->Has<BottomLeftSideCollision>(entity);
    const bool rightGroup = _world->Has<RightCollision>(entity) || _world->Has<TopRightCollision>(entity) ||
                            _world->Has<BottomRightSideCollision>(entity);
    if (IsSet(flags, Flag::AnyOppositeSide) && leftGroup && rightGroup)
        _world->Replace<AnyOppositeSideCollision>(entity, AnyOppositeSideCollision{});
    // Wider than the side-only tag above: a body held between floor and ceiling qualifies here
    // even with nothing at its sides.
    if (IsSet(flags, Flag::AnyOpposite) &&
        ((leftGroup && rightGroup) || (_world->Has<TopCollision>(entity) && _world->Has<BottomCollision>(entity))))
        _world->Replace<AnyOppositeCollision>(entity, AnyOppositeCollision{});
    // Depends on no angle range; the early return for a zero count is what keeps it off bodies
    // without contacts.
    if (IsSet(flags, Flag::Any)) _world->Replace<AnyCollision>(entity, AnyCollision{});
}

} // namespace Game
