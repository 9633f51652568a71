#pragma once

#include <memory>
#include <string>

#include "Engine/Core/AreaState.h"

namespace engine {

class GameObject;

// Prefab templates: loaded on first use, kept for the engine's life, never active in any scene.
class Prefabs {
public:
    // The template root, or null (and one log line) when the id is unknown or the file is bad.
    static GameObject* Get(const std::string& id);
    // Owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
