#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CrushObject.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// A crushable body squeezed between two bodies, one of which can crush, harder than its
// CrushImpulse (the sum of both partners' impulses of the last step) is destroyed.
class CrushSystem final : public ecs::IRunSystem {
public:
    static constexpr int BufferSize = 8;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // The raw normal impulses of the contacts read last whose partner is `body`.
    float GetImpulse(const engine::Rigidbody2D* body) const;

private:
    // Tests one pair of opposite sides; true when it wrote the request.
    bool CheckPair(ecs::Entity entity, const engine::Rigidbody2D* own, ecs::Entity first, ecs::Entity second);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<CrushObject, Rigidbody2DRef>> _filter;
    std::array<engine::ContactPoint2D, BufferSize> _contactPoint2Ds{};
    int _contactsCount = 0;
};

} // namespace Game
