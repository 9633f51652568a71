#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Transform.h"

// Creating objects in a named scene and finding objects by name. The component argument of the
// creators plays no part. When no scene of that name is loaded they throw
// NullReferenceError("Scene not valid or not loaded!") and create nothing.
namespace Game::Extensions {

// A new empty object of that name in the scene.
engine::GameObject* CreateGameObjectOnScene(const engine::Component* mono, std::string gameObjectName,
                                            const std::string& sceneName);

// A copy of the template placed at the origin (or the given placement) in the scene. Null, with
// nothing copied, when the template is null or not a whole scene object.
engine::GameObject* InstantiateOnScene(const engine::Component* mono, const engine::Object* original,
                                       const std::string& sceneName);
engine::GameObject* InstantiateOnScene(const engine::Component* mono, const engine::Object* original,
                                       engine::Vector3 position, engine::Quaternion rotation,
                                       const std::string& sceneName);

// Depth first, a node before its children, children in order: the first node whose object is
// named `name`, the target itself included. Null for a null target or no match.
engine::Transform* Search(engine::Transform* target, std::string_view name);

} // namespace Game::Extensions
