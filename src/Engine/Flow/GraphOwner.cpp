/*
 * Starts, stops and restarts one graph instance to match two things: whether a run is wanted and
 * whether the owner is live. Start and Stop set the wish; enabling acts on it, while disabling
 * ends the run but doesn't itself clear the wish. Each run gets a new instance, and the old one is
 * handed to the runner, which decides when it is destroyed.
 */
#include "Engine/Flow/GraphOwner.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/FlowGraphRunner.h"
#include "Engine/Objects/GameObject.h"

namespace engine {

GraphOwner::~GraphOwner() { ReleaseInstance(); }

void GraphOwner::Start() {
    _run.wanted = true;
    if (IsLive()) StartNow();
}

void GraphOwner::Stop(bool success) {
    _run.wanted = false;
    if (_run.instance) _run.instance->Stop(success);
}

void GraphOwner::Pause() {
    if (_run.instance) _run.instance->Pause();
}

void GraphOwner::Resume() {
    if (_run.instance) _run.instance->Resume();
}

bool GraphOwner::IsRunning() const { return _run.instance && _run.instance->IsRunning(); }

bool GraphOwner::IsPaused() const { return _run.instance && _run.instance->IsPaused(); }

void GraphOwner::StartNow() {
    const std::string objectName = gameObject() ? gameObject()->name() : std::string("?");
    // An asset set directly wins over the id in `graph`, which is then not looked up.
    std::shared_ptr<const FlowGraphAsset> asset = _asset;
    if (!asset) {
        if (!graph.IsSet()) {
            Log::Error("Object '{}': {} has no graph to run", objectName, TypeName());
            _run.wanted = false;
            return;
        }
        asset = FlowGraphAssets::Load(graph.id);
        if (!asset) {
            Log::Error("Object '{}': {} cannot run flow graph {}", objectName, TypeName(), graph.id);
            _run.wanted = false;
            return;
        }
    }
    if (asset->kind() != Kind()) {
        Log::Error("Object '{}': {} cannot run {}, which is a {}", objectName, TypeName(), asset->source(),
                   ToString(asset->kind()));
        _run.wanted = false;
        return;
    }
    if (_run.instance) _run.instance->Stop(false);
    ReleaseInstance();
    _run.instance = FlowGraph::Create(std::move(asset), this, blackboard);
    // The callback holds a Ref and checks it, because a retired graph may outlive its owner.
    Ref<GraphOwner> self(this);
    _run.instance->onStopped = [self](bool success, bool ended) {
        GraphOwner* owner = self.get();
        if (!owner) return;
        // Cleared before the event is raised, so a listener that calls Start keeps its new
        // request.
        if (ended) owner->_run.wanted = false;
        owner->finished.Raise(success);
    };
    _run.instance->Start();
}

void GraphOwner::ReleaseInstance() { FlowGraphRunner::Retire(std::move(_run.instance)); }

void GraphOwner::OnEnable() {
    if (_run.wanted && !IsRunning()) StartNow();
}

void GraphOwner::OnDisable() {
    if (_run.instance) _run.instance->Stop(false);
}

void GraphOwner::OnDestroy() {
    _run.wanted = false;
    if (_run.instance) _run.instance->Stop(false);
    ReleaseInstance();
}

} // namespace engine
