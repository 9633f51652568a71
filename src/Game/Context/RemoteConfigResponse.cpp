#include "Game/Context/RemoteConfigResponse.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Ref.h"

namespace Game {

namespace {

// A checked handle, so a holder destroyed with its object is never read again.
engine::Ref<RemoteConfigResponse>& InstanceSlot() {
    static engine::Ref<RemoteConfigResponse> instance;
    return instance;
}

} // namespace

RemoteConfigResponse* RemoteConfigResponse::Instance() { return InstanceSlot().get(); }

void RemoteConfigResponse::SetInstance(RemoteConfigResponse* holder) { InstanceSlot() = holder; }

void RemoteConfigResponse::OnCreate() {
    RemoteConfigResponse* current = Instance();
    if (current && current != this) {
        engine::Destroy(this);
        return;
    }
    SetInstance(this);
    engine::MarkPersistent(gameObject());
}

} // namespace Game
