#pragma once

namespace engine {

// Makes the rendering components loadable from scene files ("Camera", "SpriteRenderer",
// "LineRenderer", "ParticleSystem", "DestroyAfter") and sprite assets loadable by class
// ("Sprite"). Safe to call more than once.
void RegisterGraphicsTypes();

} // namespace engine
