/*
 * Builds a DestructibleObject record in three steps: switch each fragment on and fetch its
 * renderer, write the record, then switch the fragments off.
 */
#include "Game/Authoring/DestructibleObjectAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Game/Components/DestructibleObject.h"

namespace Game {

void DestructibleObjectAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;

    DestructibleObject destructible;
    destructible.Fragments = fragments;
    // Sized up front so that slot i belongs to fragment i: with three fragments and the second
    // unset, slots 0 and 2 are assigned and slot 1 keeps its default.
    destructible.FragmentsRenderer.resize(fragments.size());
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        engine::GameObject* fragment = fragments[i].get();
        if (!fragment) {
            // Kept in place so the renderers stay index-aligned with the fragments.
            engine::Log::Warning("DestructibleObjectAuthoring on '{}': fragments[{}] is not set", gameObject()->name(),
                                 i);
            continue;
        }
        fragment->SetActive(true);
        destructible.FragmentsRenderer[i] = fragment->GetComponent<engine::Renderer>();
    }
    destructible.State = DestructibleState::Intact;
    destructible.ForceMagnitude = 0.0f;
    destructible.HitPoint = {0.0f, 0.0f};
    // The local record is moved from here, so the loop below walks the member list instead.
    world->Replace<DestructibleObject>(entity, std::move(destructible));

    for (const engine::Ref<engine::GameObject>& fragment : fragments)
        if (fragment) fragment->SetActive(false);
}

} // namespace Game
