/*
 * Supplies the components, converters and context root that the entity tests share. Converters
 * derived from ArAuthoring hold an authored value or record their own call, and a view on the same
 * object passes them the entity to fill. The root owns the worlds service and binds it in the
 * container, which is where entity views look for it. Call RegisterFixtureTypes before loading a
 * scene that names these converters.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace ecs_fixtures {

struct Health {
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(Health, (), (Amount))

struct Speed {
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(Speed, (), (Value))

// A component that names an object inside its own hierarchy.
struct Target {
    // When the hierarchy is instantiated, the copy's reference has to lead to the copy's own
    // child; the entity tests check this.
    engine::Ref<engine::Transform> Point;
};
BOOST_DESCRIBE_STRUCT(Target, (), (Point))

class HealthAuthoring : public engine::ComponentOf<HealthAuthoring, Arvix::ECS::ArAuthoring<Health>> {
public:
    // Changes the authored value and not an entity, so the tests call it before the frame that
    // converts the object.
    void Set(int amount) { _value.Amount = amount; }
    BOOST_DESCRIBE_CLASS(HealthAuthoring, (Arvix::ECS::ArAuthoring<Health>), (), (), ())
};
// A second writer of the same component.
class BonusHealthAuthoring : public engine::ComponentOf<BonusHealthAuthoring, Arvix::ECS::ArAuthoring<Health>> {
public:
    void Set(int amount) { _value.Amount = amount; }
    BOOST_DESCRIBE_CLASS(BonusHealthAuthoring, (Arvix::ECS::ArAuthoring<Health>), (), (), ())
};
class SpeedAuthoring : public engine::ComponentOf<SpeedAuthoring, Arvix::ECS::ArAuthoring<Speed>> {
public:
    BOOST_DESCRIBE_CLASS(SpeedAuthoring, (Arvix::ECS::ArAuthoring<Speed>), (), (), ())
};
class TargetAuthoring : public engine::ComponentOf<TargetAuthoring, Arvix::ECS::ArAuthoring<Target>> {
public:
    void Set(engine::Transform* point) { _value.Point = point; }
    // Makes the handle kept by the base readable for tests; it is null until this converter has
    // run.
    ecs::Entity Converted() const { return Entity(); }
};

// A hand-written converter that records what it saw.
struct Seen {
    std::string label;
    ecs::Entity given;
    // What the object's ArEntity reported while the converter was running, as opposed to the
    // handle passed in.
    ecs::Entity viewEntity;
};
class ProbeAuthoring : public engine::ComponentOf<ProbeAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    ProbeAuthoring(std::string label_, std::vector<Seen>* seen_) : label(std::move(label_)), seen(seen_) {}
    std::string label;
    // Not owned. The vector must outlive the converter, and the late converter added in Setup
    // writes to the same one.
    std::vector<Seen>* seen = nullptr;
    bool fail = false;
    bool addLate = false;

    void Setup(ecs::Entity& entity) override {
        auto* view = gameObject()->GetComponent<Arvix::ECS::ArEntity>();
        // Without a view a non-null handle is recorded, so a missing view cannot pass for one
        // whose handle is still null. Recording comes first, so a call that then throws is counted
        // as well.
        seen->push_back({label, entity, view ? view->Entity() : ecs::Entity{1, 1, 1}});
        // The added converter has addLate off, so even if it were visited it would not add
        // another.
        if (addLate) gameObject()->AddComponent<ProbeAuthoring>("late", seen);
        if (fail) throw std::runtime_error("converter refused");
    }
};

// The smallest context root that runs entity views: it owns the worlds service.
class EcsRoot : public engine::ComponentOf<EcsRoot, Arvix::Core::ArContextRoot> {
public:
    // The copy constructor declared below suppresses the implicit default constructor, so it is
    // requested here.
    EcsRoot() = default;
    // A copy makes its own service.
    EcsRoot(const EcsRoot& other) : ComponentOf(other) {}

    Arvix::ECS::ArWorldsService worlds;

    BOOST_DESCRIBE_CLASS(EcsRoot, (Arvix::Core::ArContextRoot), (), (), ())

protected:
    void PreInit() override {}
    // The container receives the address of a member, so the service lives exactly as long as this
    // root.
    void Setup(Arvix::Core::ArContainer& container) override { container.Bind<Arvix::ECS::IArWorldsService>(&worlds); }
    void Init(Arvix::Core::IArContainer&) override {}
};

inline void RegisterFixtureTypes() {
    Arvix::ECS::RegisterECSTypes();
    // The null pointer argument only carries the type into the lambda and is never dereferenced.
    auto component = [](auto* type, const char* name) {
        using T = std::remove_pointer_t<decltype(type)>;
        // Skips a name that is already known, so a repeated call does not register a converter
        // twice.
        if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
    };
    component(static_cast<HealthAuthoring*>(nullptr), "Test.HealthAuthoring");
    component(static_cast<BonusHealthAuthoring*>(nullptr), "Test.BonusHealthAuthoring");
    component(static_cast<SpeedAuthoring*>(nullptr), "Test.SpeedAuthoring");
}

} // namespace ecs_fixtures
