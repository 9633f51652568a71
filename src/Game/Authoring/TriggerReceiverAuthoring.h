#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Objects/TriggerReceiverAction.h"

namespace Game {

// An object without reactions is no receiver: the converter removes itself (and with it the
// object's identifier registration) and writes nothing.
class TriggerReceiverAuthoring final
    : public engine::ComponentOf<TriggerReceiverAuthoring, Arvix::Guids::ArGUIDAuthoring> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "TriggerReceiverAuthoring"; }

    std::vector<TriggerReceiverAction> receiverActions;

    BOOST_DESCRIBE_CLASS(TriggerReceiverAuthoring, (Arvix::Guids::ArGUIDAuthoring), (receiverActions), (), ())
};

} // namespace Game
