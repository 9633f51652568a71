/*
 * Binds type names to the component and asset classes that loading creates for them, once per
 * process.
 */
#include "Engine/Graphics/GraphicsTypes.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {

void RegisterGraphicsTypes() {
    // The flag has no lock, so first calls must not race.
    static bool done = false;
    if (done) return;
    done = true;
    // Content refers to types by these strings, so changing one breaks files that hold the old
    // name.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<DestroyAfter>("DestroyAfter");
    Assets::RegisterClass<SpriteAsset>("Sprite");
}

} // namespace engine
