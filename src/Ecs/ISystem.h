#pragma once

namespace ecs {

class Injector;

// A system of a system list. Its steps come from the interfaces it also implements
// (IInitSystem, IRunSystem, IDestroySystem); a system declares what it needs injected by
// overriding Inject.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Inject(Injector&) {}
};

} // namespace ecs
