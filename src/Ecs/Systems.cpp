/*
 * Keeps systems in the order added and drives them through injection, init, run and destroy. Add
 * picks out the run systems once, so Run walks a flat list in which a step holds either a system
 * or a one-frame pool. Run and Destroy pass what a step throws to Report and go on; Init lets it
 * through.
 */
#include "Ecs/Systems.h"

#include <cstdlib>
#include <iostream>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace ecs {

Systems::Systems(World& world) : world_(world) {}

Systems::~Systems() = default;

std::string Systems::TypeName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangled name comes from malloc, so it is copied and then released with free.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && readable != nullptr) {
        std::string name(readable);
        std::free(readable);
        return name;
    }
    std::free(readable);
#endif
    return type.name();
}

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    if (system == nullptr) return *this;
    ISystem& added = *system;
    std::string name = TypeName(typeid(added));
    // The step borrows the system: moving the unique_ptr below leaves the object in place. The
    // name is copied because names_ takes the original.
    if (auto* runner = dynamic_cast<IRunSystem*>(&added)) runSteps_.push_back(Step{runner, nullptr, name});
    systems_.push_back(std::move(system));
    names_.push_back(std::move(name));
    return *this;
}

Systems& Systems::Inject(Injectable offer) {
    offers_.push_back(std::move(offer));
    return *this;
}

void Systems::ProcessInjects() {
    // Built anew per call, so offers_ never gains the world itself.
    std::vector<Injectable> offers;
    offers.reserve(offers_.size() + 1);
    offers.push_back(Injectable::Of(world_));
    offers.insert(offers.end(), offers_.begin(), offers_.end());
    Injector injector(world_, offers);
    for (const auto& system : systems_) system->Inject(injector);
}

void Systems::Init() {
    if (initialised_ || destroyed_) return;
    // Set before the loop: if an Init throws, the later systems are skipped and another call does
    // nothing.
    initialised_ = true;
    for (const auto& system : systems_)
        if (auto* initialiser = dynamic_cast<IInitSystem*>(system.get())) initialiser->Init();
}

void Systems::Run() {
    for (const Step& step : runSteps_) {
        try {
            if (step.System != nullptr) {
                step.System->Run();
            } else {
                world_.RemoveAll(*step.OneFrameKind);
            }
        } catch (...) {
            Report(step.Name, std::current_exception());
        }
    }
}

void Systems::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        auto* destroyer = dynamic_cast<IDestroySystem*>(systems_[i].get());
        if (destroyer == nullptr) continue;
        try {
            destroyer->Destroy();
        } catch (...) {
            Report(names_[i], std::current_exception());
        }
    }
    // Steps point into systems_, so they go first.
    runSteps_.clear();
    systems_.clear();
    names_.clear();
    offers_.clear();
}

void Systems::Report(const std::string& name, std::exception_ptr error) {
    if (onError_) {
        onError_(name, error);
        return;
    }
    try {
        // An exception_ptr gives no direct access to its exception, hence the rethrow.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << "ecs: " << name << " failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "ecs: " << name << " failed with a non-standard exception\n";
    }
}

} // namespace ecs
