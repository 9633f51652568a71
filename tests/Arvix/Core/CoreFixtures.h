/*
 * Shared fixtures for tests of views, context roots and their container. The views, the service
 * and the root append their hooks to a trace owned by the test, so the order across objects can be
 * compared as one list, and failure flags make a chosen hook throw. Call RegisterFixtureTypes
 * before relying on the registered bases or marked methods.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/ArView.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace core_fixtures {

using Trace = std::vector<std::string>;

// A view that writes its hooks into a trace as "<label>.<hook>".
class TraceView : public engine::ComponentOf<TraceView, Arvix::Core::ArView> {
public:
    TraceView(std::string label_, Trace* trace_) : label(std::move(label_)), trace(trace_) {}

    std::string label;
    // Not owned; null turns the notes off.
    Trace* trace = nullptr;
    bool failInit = false;

    void Note(const std::string& what) {
        if (trace) trace->push_back(label + "." + what);
    }

protected:
    void PreInit() override { Note("PreInit"); }
    void Init() override {
        // Noted before the throw, so a refused Init still appears in the trace.
        Note("Init");
        if (failInit) throw std::runtime_error("Init refused");
    }
    void PostInit() override { Note("PostInit"); }
};

// A base view with a public marked registration method, as screen views have.
class RegisteringView : public Arvix::Core::ArView {
public:
    // Marks Register for injection; Init below is a view hook and is not marked.
    static void Reflect(engine::ClassBuilder<RegisteringView>& type) {
        type.Bases<Arvix::Core::ArView>().Method("Register", &RegisteringView::Register, engine::Access::Public);
    }
    std::string label;
    Trace* trace = nullptr;
    void Register(Arvix::Core::IArContainer* container) {
        // The suffix tells a call that received the container from one that got null.
        if (trace) trace->push_back(label + (container ? ".Register" : ".Register without container"));
    }

protected:
    void Init() override {
        if (trace) trace->push_back(label + ".Init");
    }
};
// Adds no marked member of its own, so Register can only come to it through its registered base.
class DerivedScreenView : public engine::ComponentOf<DerivedScreenView, RegisteringView> {};

class ITraceService : public virtual Arvix::Core::IArService {};
class TraceService final : public ITraceService {
public:
    static void Reflect(engine::ClassBuilder<TraceService>& type) {
        // Here Init is an ordinary marked method run by injection, unlike the Init hook of the
        // views.
        type.Bases<ITraceService>().Method("Init", &TraceService::Init, engine::Access::Public);
    }
    Trace* trace = nullptr;
    void Init(Arvix::Core::IArContainer* container) {
        if (trace) trace->push_back(container ? "service.Init" : "service.Init without container");
    }
};

// A context root that owns one service and binds it under its interface.
class TraceRoot : public engine::ComponentOf<TraceRoot, Arvix::Core::ArContextRoot> {
public:
    Trace* trace = nullptr;
    bool failSetup = false;
    // Lives inside the root, while the container gets just a pointer to it: the binding must not
    // be used after the root is gone.
    TraceService service;

protected:
    void Note(const char* what) {
        if (trace) trace->push_back(what);
    }
    void PreInit() override { Note("root.PreInit"); }
    void Setup(Arvix::Core::ArContainer& container) override {
        Note("root.Setup");
        // Throws before the bind, so a refused Setup leaves the service unbound.
        if (failSetup) throw std::runtime_error("Setup refused");
        // Handed over before the bind, so the service can already write when injection calls its
        // Init.
        service.trace = trace;
        container.Bind<ITraceService>(&service);
    }
    void Init(Arvix::Core::IArContainer&) override { Note("root.Init"); }
};

// Bases come before the classes derived from them. The types registered without a lambda describe
// themselves in Reflect.
inline void RegisterFixtureTypes() {
    using Arvix::Core::RegisterTypeOnce;
    Arvix::Core::RegisterCoreTypes();
    RegisterTypeOnce<TraceView>("Test.TraceView", [](auto& t) { t.template Bases<Arvix::Core::ArView>(); });
    RegisterTypeOnce<RegisteringView>("Test.RegisteringView");
    RegisterTypeOnce<DerivedScreenView>("Test.DerivedScreenView", [](auto& t) { t.template Bases<RegisteringView>(); });
    RegisterTypeOnce<ITraceService>("Test.ITraceService", [](auto& t) { t.template Bases<Arvix::Core::IArService>(); });
    RegisterTypeOnce<TraceService>("Test.TraceService");
}

// The view keeps the address of the trace, so the trace must outlive the component.
inline TraceView* AddView(engine::GameObject* object, std::string label, Trace& trace) {
    return object->AddComponent<TraceView>(std::move(label), &trace);
}

// An object that is never live, like a prefab template: its hooks never run.
struct Template {
    engine::CreationBatch batch;
    engine::GameObject* root = nullptr;
    // Only the root names a scene, a hidden one; children are placed by their parent's transform
    // instead.
    Template() { root = batch.NewObject("Template", &engine::SceneRegistry::CreateHidden("templates")); }
    // Without a parent the new object goes directly under the root.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr) {
        return batch.NewObject(name, nullptr, (parent ? parent : root)->transform());
    }
    // The batch is told to keep its objects as templates before its own destructor runs, since
    // members are destroyed after this body.
    ~Template() { batch.KeepAsTemplates(); }
};

} // namespace core_fixtures
