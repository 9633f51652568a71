#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/AreaState.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/DebugShape.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics switches, layer rules and queries. Queries see the world as it is now: bodies
// moved through Rigidbody2D at once, transform writes only after the next sync.
class Physics2D {
public:
    // Every layer except 2 ("Ignore Raycast").
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;
    // Rays longer than this (an infinite distance included) are cut to it.
    static constexpr float MaxCastDistance = 100000.0f;
    // The largest distance, in metres, a collider's shape may reach from its body (radius, size,
    // offset and points, at the object's scale). Beyond it the physics' mass and bounds arithmetic
    // overflows, so such a shape is reported and left out.
    static constexpr float MaxShapeExtent = 100000.0f;
    // The range a body is kept in: |x| and |y| of its position (m), of its velocity (m/s), and its
    // mass (kg). Past it Box2D's contact, mass and bounds arithmetic overflows (and its assertions
    // stop the program), so content beyond it is reported and left out, and setters refuse it.
    static constexpr float MaxBodyCoordinate = 1000000.0f;
    static constexpr float MaxBodySpeed = 100000.0f;
    static constexpr float MaxBodyMass = 1.0e9f;

    // The project settings, read from content/project/physics.json on first use.
    static const PhysicsSettings& Settings();
    // Replaces the settings (layers, matrix, gravity, default material, query switches). On a bad
    // file the current settings stay and false is returned.
    static bool LoadSettings(const std::filesystem::path& path);
    static void ApplySettings(const PhysicsSettings& settings);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);

    // The skin around shapes within which contacts begin (world units). Only Box2D's polygon skin
    // can be honoured, so this is that skin whatever the settings file asked for.
    static float defaultContactOffset();

    // Whether queries report triggers (default from the settings: true).
    static bool QueryHitsTriggers();
    static void SetQueryHitsTriggers(bool value);
    // Whether a ray reports a collider that contains its origin, at distance 0 with the normal
    // against the ray (default from the settings: true).
    static bool QueryStartsInColliders();
    static void SetQueryStartsInColliders(bool value);

    // Saves both switches, sets them, and restores the saved values when it ends.
    class QuerySettingsScope {
    public:
        QuerySettingsScope(bool hitsTriggers, bool startsInColliders);
        ~QuerySettingsScope();
        QuerySettingsScope(const QuerySettingsScope&) = delete;
        QuerySettingsScope& operator=(const QuerySettingsScope&) = delete;

    private:
        bool _hitsTriggers;
        bool _startsInColliders;
    };

    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Every layer that collides with `layer` by the collision matrix; 0 for a layer outside 0-31.
    static int GetLayerCollisionMask(int layer);
    static int NameToLayer(std::string_view name) { return LayerMask::NameToLayer(name); }
    static std::string LayerToName(int layer) { return LayerMask::LayerToName(layer); }
    static int GetMask(std::initializer_list<std::string_view> names) { return LayerMask::GetMask(names); }

    // A persistent filter for one pair of colliders. Ending an existing contact is reported as an
    // exit after the next step.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // Every collider hit, nearest first (ties by collider creation order), up to the buffer's
    // size; returns the count.
    static int Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                       std::span<RaycastHit2D> results);
    static int Raycast(Vector2 origin, Vector2 direction, float distance, std::span<RaycastHit2D> results) {
        return Raycast(origin, direction, distance, DefaultRaycastLayers, results);
    }
    // The nearest hit; its collider is null when nothing was hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);

    // Colliders whose shapes overlap the circle (or the box, rotated by `angle` degrees), by
    // creation order, up to the buffer's size; returns the count.
    static int OverlapCircle(Vector2 center, float radius, int layerMask, std::span<Ref<Collider2D>> results);
    static int OverlapCircle(Vector2 center, float radius, std::span<Ref<Collider2D>> results) {
        return OverlapCircle(center, radius, DefaultRaycastLayers, results);
    }
    static int OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask, std::span<Ref<Collider2D>> results);
    static int OverlapBox(Vector2 center, Vector2 size, float angle, std::span<Ref<Collider2D>> results) {
        return OverlapBox(center, size, angle, DefaultRaycastLayers, results);
    }

    // World-space outlines of every collider, body centres and the contacts of the last step,
    // appended to `out`, for a renderer to draw.
    static void CollectDebugShapes(std::vector<DebugShape>& out);

    // The settings in use, owned by the engine context: each engine starts from the project
    // settings and default switches.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
