#include "Engine/Flow/GraphOwner.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/FlowGraphRunner.h"
#include "Engine/Objects/GameObject.h"

namespace engine {

GraphOwner::GraphOwner(const GraphOwner& other)
    : Behaviour(other), graph(other.graph), blackboard(other.blackboard), _asset(other._asset) {}

GraphOwner::~GraphOwner() { ReleaseInstance(); }

void GraphOwner::Start() {
    _wanted = true;
    if (IsLive()) StartNow();
}

void GraphOwner::Stop(bool success) {
    _wanted = false;
    if (_instance) _instance->Stop(success);
}

void GraphOwner::Pause() {
    if (_instance) _instance->Pause();
}

void GraphOwner::Resume() {
    if (_instance) _instance->Resume();
}

bool GraphOwner::IsRunning() const { return _instance && _instance->IsRunning(); }

bool GraphOwner::IsPaused() const { return _instance && _instance->IsPaused(); }

void GraphOwner::StartNow() {
    const std::string objectName = gameObject() ? gameObject()->name() : std::string("?");
    std::shared_ptr<const FlowGraphAsset> asset = _asset;
    if (!asset) {
        if (!graph.IsSet()) {
            Log::Error("Object '{}': {} has no graph to run", objectName, TypeName());
            _wanted = false;
            return;
        }
        asset = FlowGraphAssets::Load(graph.id);
        if (!asset) {
            Log::Error("Object '{}': {} cannot run flow graph {}", objectName, TypeName(), graph.id);
            _wanted = false;
            return;
        }
    }
    if (asset->kind() != Kind()) {
        Log::Error("Object '{}': {} cannot run {}, which is a {}", objectName, TypeName(), asset->source(),
                   ToString(asset->kind()));
        _wanted = false;
        return;
    }
    if (_instance) _instance->Stop(false);
    ReleaseInstance();
    _instance = FlowGraph::Create(std::move(asset), this, blackboard);
    Ref<GraphOwner> self(this);
    _instance->onStopped = [self](bool success, bool ended) {
        GraphOwner* owner = self.get();
        if (!owner) return;
        if (ended) owner->_wanted = false;
        owner->finished.Raise(success);
    };
    _instance->Start();
}

void GraphOwner::ReleaseInstance() { FlowGraphRunner::Retire(std::move(_instance)); }

void GraphOwner::OnEnable() {
    if (_wanted && !IsRunning()) StartNow();
}

void GraphOwner::OnDisable() {
    if (_instance) _instance->Stop(false);
}

void GraphOwner::OnDestroy() {
    _wanted = false;
    if (_instance) _instance->Stop(false);
    ReleaseInstance();
}

} // namespace engine
