#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Writes VisibilityBounds: a box of `size` centred on the object's world position at conversion
// plus `offset`.
class VisibilityBoundsAuthoring final
    : public engine::ComponentOf<VisibilityBoundsAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;

    void Set(engine::Vector2 size_, engine::Vector2 offset_) {
        size = size_;
        offset = offset_;
    }
    std::string_view TypeName() const override { return "VisibilityBoundsAuthoring"; }

private:
    engine::Vector2 size{1.0f, 1.0f};
    engine::Vector2 offset;
    // Level-editor drawing only.
    engine::Color gizmosColor = engine::Color::white;

    BOOST_DESCRIBE_CLASS(VisibilityBoundsAuthoring, (), (), (), (size, offset, gizmosColor))
};

} // namespace Game
