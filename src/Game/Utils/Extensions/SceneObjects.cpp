/*
 * Creates empty objects or copies of templates in a loaded scene chosen by name, and searches a
 * transform tree for an object by name. The creators look the scene up first, then create the
 * object, then move it there.
 */
#include "Game/Utils/Extensions/SceneObjects.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Game/Utils/Extensions/Components.h"

namespace Game::Extensions {

engine::GameObject* CreateGameObjectOnScene([[maybe_unused]] const engine::Component* mono, std::string gameObjectName,
                                            const std::string& sceneName) {
    // The lookup comes first because it throws for a scene that isn't loaded; done later, it would
    // leave a stray object behind.
    engine::SceneData& scene = detail::LoadedSceneNamed(sceneName);
    engine::GameObject* object = engine::GameObject::Create(std::move(gameObjectName));
    detail::MoveToScene(*object, scene);
    return object;
}

engine::GameObject* InstantiateOnScene(const engine::Component* mono, const engine::Object* original,
                                       const std::string& sceneName) {
    return InstantiateOnScene(mono, original, engine::Vector3::zero, engine::Quaternion::identity, sceneName);
}

engine::GameObject* InstantiateOnScene([[maybe_unused]] const engine::Component* mono, const engine::Object* original,
                                       engine::Vector3 position, engine::Quaternion rotation,
                                       const std::string& sceneName) {
    engine::SceneData& scene = detail::LoadedSceneNamed(sceneName);
    // Copying a component would copy its whole object and hand back no object to move: leave it.
    const auto* templateObject = dynamic_cast<const engine::GameObject*>(original);
    // A null template ends here too, since the cast passes null through. The scene was looked up
    // before, so a bad scene name throws even then.
    if (!templateObject) return nullptr;
    engine::GameObject* copy = engine::Instantiate(templateObject, position, rotation);
    if (copy) detail::MoveToScene(*copy, scene);
    return copy;
}

engine::Transform* Search(engine::Transform* target, std::string_view name) {
    if (!target) return nullptr;
    if (target->gameObject()->name() == name) return target;
    // Each child's whole subtree is searched before the next sibling, and the first hit returns
    // through all levels.
    for (engine::Transform* child : target->children())
        if (engine::Transform* found = Search(child, name)) return found;
    return nullptr;
}

} // namespace Game::Extensions
