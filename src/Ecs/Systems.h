#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injectable.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"

namespace ecs {

// An ordered list of systems and one-frame removal steps over one world.
//
// Build it (Add, OneFrame, Inject), then ProcessInjects, Init once, Run as often as needed,
// Destroy. Injection fills each system's slots from the offered values, first fit in offer
// order; the list's own world is always offered first. See Injectable for what fits.
//
// Run contains failures: a run step that throws is reported to the error handler with the
// system's name and the list goes on, so the removal steps always run. Init lets failures
// through. Destroy reports them and goes on, then clears the list.
class Systems {
public:
    using ErrorHandler = std::function<void(const std::string& system, std::exception_ptr error)>;

    explicit Systems(World& world);
    // Frees the systems without running their destroy steps.
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    World& GetWorld() const { return world_; }

    Systems& Add(std::unique_ptr<ISystem> system);

    // A step, at this position of the list, that deletes K from every entity. Each deleted
    // value is reset for reuse (see HasResetHook); an entity left without components dies.
    template <class K>
    Systems& OneFrame() {
        runSteps_.push_back(Step{nullptr, &world_.EnsurePool<K>(), "OneFrame<" + TypeName(typeid(K)) + ">"});
        return *this;
    }

    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Injectable>) Systems& Inject(T& object) {
        return Inject(Injectable::Of(object));
    }
    Systems& Inject(Injectable offer);

    // Calls every system's Inject, in list order.
    void ProcessInjects();
    // Init steps, in list order; only the first call does anything.
    void Init();
    // Run steps and removal steps, in list order.
    void Run();
    // Destroy steps in list order, then empties the list; later calls do nothing.
    void Destroy();

    // Replaces the default handler, which writes to standard error.
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    // The readable name of a class, as the error handler receives it.
    static std::string TypeName(const std::type_info& type);

private:
    struct Step {
        IRunSystem* System;
        PoolBase* OneFrameKind;
        std::string Name;
    };

    void Report(const std::string& name, std::exception_ptr error);

    World& world_;
    std::vector<std::unique_ptr<ISystem>> systems_;
    std::vector<std::string> names_; // parallel to systems_
    std::vector<Step> runSteps_;
    std::vector<Injectable> offers_;
    ErrorHandler onError_;
    bool initialised_ = false;
    bool destroyed_ = false;
};

} // namespace ecs
