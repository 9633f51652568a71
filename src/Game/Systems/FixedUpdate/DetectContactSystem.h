#pragma once

#include <array>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/OrderedSet.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Turns the collision events of contact-sensitive bodies into Contact: a hit fast enough, a load
// from above or a squeeze from the side strong enough. The strongest impulse per partner is kept,
// so a steady load is reported once; a partner that leaves under a heavy load is kept 0.3 s more
// (ContactExitCooldown) so that a short bounce does not count as a new load.
class DetectContactSystem final : public ecs::IRunSystem {
public:
    static constexpr int BufferSize = 8;
    static constexpr float WaitTime = 0.1f;
    static constexpr float ExitGraceTime = 0.3f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // True when a weight Contact was added; `others` are the entities the body keeps touching.
    bool CheckWeight(ecs::Entity entity, CanContact& canContact, const ecs::OrderedSet<ecs::Entity>& others);
    bool CheckPressure(ecs::Entity entity, CanContact& canContact, const ecs::OrderedSet<ecs::Entity>& others);
    // The impulse per second from `otherBody` along `dir` over the contacts read last; 0 unless
    // every one of them lies within about 44 degrees of `dir` (of either sense with `abs`).
    float CalcNormalImpulse(const engine::Rigidbody2D* otherBody, engine::Vector2 dir, bool abs);

private:
    bool CheckHits(ecs::Entity entity, CanContact& canContact, const engine::Rigidbody2D* body);
    void HandleExits(ecs::Entity entity, CanContact& canContact);
    // The weight or pressure pass shared by both checks; `growthFactor` is how many times the
    // threshold a known set of partners must add before it counts again.
    bool CheckLoad(ecs::Entity entity, CanContact& canContact, const ecs::OrderedSet<ecs::Entity>& others,
                   ecs::OrderedMap<ecs::Entity, float>& table, float threshold, engine::Vector2 dir, bool abs,
                   bool pressure);
    bool Ignored(const CanContact& canContact, ecs::Entity other) const;
    int ReadContacts(const engine::Rigidbody2D* body);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<CanContact, Rigidbody2DPrevVelocity>> _filter;
    GravityService* _gravityService = nullptr;
    std::array<engine::ContactPoint2D, BufferSize> _contactPoint2Ds{};
    int _contactsCount = 0;
    std::vector<ecs::Entity> _dead;
};

} // namespace Game
