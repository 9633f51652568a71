#pragma once

#include <cstddef>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/PathMovementMultiply.h"
#include "Game/Points/PointRef.h"

namespace Game {

// Moves every body of a group along the group's closed path, each with its own progress; groups
// never pause at waypoints. A group whose path is open or whose per-body lists do not match its
// bodies is reported once and left idle; destroyed bodies are skipped.
class PathMovementMultiplySystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    void InitStartDirection(PathMovementMultiply& group, const PointRef& path, engine::Rigidbody2D& body,
                            std::size_t index);
    void Move(PathMovementMultiply& group, const PointRef& path, engine::Rigidbody2D& body, std::size_t index);
    void UpdateDirection(ecs::Entity entity, PathMovementMultiply& group, const PointRef& path,
                         engine::Rigidbody2D& body, std::size_t index);

private:
    static const char* Problem(const PathMovementMultiply& group, const PointRef& path);
    void ReportOnce(ecs::Entity entity, const char* problem);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<PathMovementMultiply, PointRef>> _filter;
    std::vector<ecs::Entity> _reported;
};

} // namespace Game
