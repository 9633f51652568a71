/*
 * Binds the general graph owner to behaviour trees: the base asks for the kind and type name, and
 * this component supplies both.
 */
#pragma once

#include "Engine/Flow/GraphOwner.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Runs a behaviour-tree asset.
class BehaviourTreeOwner final : public ComponentOf<BehaviourTreeOwner, GraphOwner> {
public:
    FlowGraphKind Kind() const override { return FlowGraphKind::BehaviourTree; }
    std::string_view TypeName() const override { return "BehaviourTreeOwner"; }

    BOOST_DESCRIBE_CLASS(BehaviourTreeOwner, (GraphOwner), (), (), ())
};

} // namespace engine
