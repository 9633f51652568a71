#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/TypeId.h"

namespace engine {

// A task of kind Base (an action or a condition) on an agent: the owner's first component of type
// T, looked up when the graph starts. Without one the task fails.
template <class Base, class T>
class AgentBinding : public Base {
public:
    T* agent() const { return _agent.get(); }

protected:
    std::optional<std::string> BindAgent() override {
        GameObject* object = this->ownerObject();
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) return fmt::format("needs a {} agent on the owner's object", TypeId::Of<T>().DebugName());
        _agent = found;
        return std::nullopt;
    }

private:
    Ref<T> _agent;
};

} // namespace engine
