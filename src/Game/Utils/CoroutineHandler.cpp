#include "Game/Utils/CoroutineHandler.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"

namespace Game {

CoroutineHandler* CoroutineHandler::Instance() {
    // One marked for destruction would drop every routine started on it at the next frame.
    if (CoroutineHandler* live = instance.get(); live && !live->IsDestroying()) return live;
    engine::GameObject* object = engine::GameObject::Create("CoroutineHandler");
    engine::MarkPersistent(object);
    instance = object->AddComponent<CoroutineHandler>();
    return instance.get();
}

void CoroutineHandler::OnCreate() { instance = this; }

} // namespace Game
