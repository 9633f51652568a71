#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Math/Vector2.h"

namespace engine {

// The project's physics settings (content/project/physics.json).
struct PhysicsSettings {
    static constexpr int LayerCount = 32;

    // Empty for an unnamed layer.
    std::array<std::string, LayerCount> layerNames;
    // Bit j of row i: layers i and j collide. Always symmetric.
    std::array<std::uint32_t, LayerCount> collisionMasks;
    Vector2 gravity{0.0f, -9.81f};
    // Box2D's polygon skin; kept for reference, only 0.01 can be honoured.
    float defaultContactOffset = 0.01f;
    // The material used where neither the collider nor its body has one.
    float defaultFriction = 0.4f;
    float defaultBounciness = 0.0f;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // The built-in settings: the project's layer names, every layer colliding with every other.
    static PhysicsSettings Defaults();
    // Reads a settings file. Every problem is logged with the file and the JSON path; on any
    // problem nothing is returned. Members absent from the file keep the built-in values.
    static std::optional<PhysicsSettings> Load(const std::filesystem::path& path);
    static std::optional<PhysicsSettings> Parse(std::string_view text, std::string_view source);

    bool LayersCollide(int a, int b) const {
        return a >= 0 && a < LayerCount && b >= 0 && b < LayerCount && ((collisionMasks[a] >> b) & 1u) != 0;
    }
};

} // namespace engine
