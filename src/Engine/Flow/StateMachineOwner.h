/*
 * Ties the generic graph owner to state machines: Kind names the sort of graph asset, and the rest
 * is the component's type description.
 */
#pragma once

#include "Engine/Flow/GraphOwner.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Runs a state-machine asset.
class StateMachineOwner final : public ComponentOf<StateMachineOwner, GraphOwner> {
public:
    FlowGraphKind Kind() const override { return FlowGraphKind::StateMachine; }
    std::string_view TypeName() const override { return "StateMachineOwner"; }

    BOOST_DESCRIBE_CLASS(StateMachineOwner, (GraphOwner), (), (), ())
};

} // namespace engine
