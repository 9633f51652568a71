/*
 * Reads the engine's global gravity to tell which way is down, and reverses it on request. Nothing
 * is cached, so a change made elsewhere shows in the next call.
 */
#include "Game/Services/Gravity/GravityService.h"

#include "Engine/Physics/Physics2D.h"

namespace Game {

engine::Vector2 GravityService::Vector() const { return engine::Physics2D::gravity(); }

float GravityService::Magnitude() const { return engine::Physics2D::gravity().magnitude(); }

engine::Vector2 GravityService::Direction() const {
    return engine::Physics2D::gravity().y > 0.0f ? engine::Vector2(0.0f, 1.0f) : engine::Vector2(0.0f, -1.0f);
}

engine::Vector2 GravityService::DirectionRight() const {
    const engine::Vector2 down = Direction();
    // Down (0, -1) gives (1, 0), and down (0, 1) gives (-1, 0), so right changes sides when
    // gravity flips.
    return engine::Vector2(-down.y, down.x);
}

int GravityService::Sign() const { return engine::Physics2D::gravity().y > 0.0f ? 1 : -1; }

void GravityService::SetSign(float value) {
    const int wanted = value > 0.0f ? 1 : -1;
    // The step below negates whatever it finds, so without this return a second request for the
    // same sign would turn gravity back.
    if (wanted == Sign()) return;
    // The sideways component turns with it: gravity is reversed as a whole.
    const engine::Vector2 gravity = engine::Physics2D::gravity();
    engine::Physics2D::SetGravity(engine::Vector2(-gravity.x, -gravity.y));
}

} // namespace Game
