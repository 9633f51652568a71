#pragma once

#include <memory>
#include <string>

namespace engine {

// Friction and bounciness shared by the colliders and bodies that use it. Pairs mix as
// friction = sqrt(f1 * f2) and bounciness = max(b1, b2). Changing a value re-mixes every
// contact that already touches a collider using this material.
class PhysicsMaterial2D : public std::enable_shared_from_this<PhysicsMaterial2D> {
public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float friction, float bounciness);
    PhysicsMaterial2D(const PhysicsMaterial2D&) = delete;
    PhysicsMaterial2D& operator=(const PhysicsMaterial2D&) = delete;

    static std::shared_ptr<PhysicsMaterial2D> Create(std::string name, float friction, float bounciness);

    const std::string& name() const { return _name; }
    float friction() const { return _friction; }
    // Must be finite and >= 0; otherwise logged and ignored.
    void SetFriction(float value);
    float bounciness() const { return _bounciness; }
    // Must be finite and >= 0; otherwise logged and ignored.
    void SetBounciness(float value);

private:
    std::string _name = "PhysicsMaterial2D";
    float _friction = 0.4f;
    float _bounciness = 0.0f;
};

} // namespace engine
