#pragma once

#include <string>

namespace engine {

class GameObject;

// Prefab templates: loaded on first use, kept for the run, never active in any scene.
class Prefabs {
public:
    // The template root, or null (and one log line) when the id is unknown or the file is bad.
    static GameObject* Get(const std::string& id);
    static void ResetForTests();
};

} // namespace engine
