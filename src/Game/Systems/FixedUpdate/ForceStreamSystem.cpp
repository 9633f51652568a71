/*
 * For each stream, Run first handles the bodies that left, then works out one strength and one
 * direction, and applies them to the bodies still inside. Drag, angular drag and the push are
 * separate forces added to the same body. ThresholdScaled adjusts only the push, using the
 * velocity read before any of these forces.
 */
#include "Game/Systems/FixedUpdate/ForceStreamSystem.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/ForceStreamInfluence.h"
#include "Game/Components/JumpMultiplier.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"

namespace Game {
namespace {

constexpr float ThresholdEpsilon = 1e-5f;

float Scaled(float c, float numerator, float threshold) {
    if (std::fabs(threshold) < ThresholdEpsilon) return c;
    return c * numerator / threshold;
}

} // namespace

float ForceStreamSystem::ThresholdScaled(const ForceStream& stream, float c, engine::Vector2 direction,
                                         engine::Vector2 velocity) {
    const float speed = velocity.magnitude();
    if (speed <= 0.00001f) return c;
    const engine::Vector2 heading = velocity.normalized();
    // Moving along the stream, the push fades with speed: with an upper threshold of 10, speed 4
    // leaves 0.6c, speed 10 leaves nothing and speed 15 gives -0.5c, which brakes. Motion at a
    // right angle to the stream falls to the second formula.
    if (engine::Vector2::Dot(direction, heading) > 0.0f)
        return Scaled(c, stream.VelocityUpThreshold - speed, stream.VelocityUpThreshold);
    return Scaled(c, speed - stream.VelocityDownThreshold, stream.VelocityDownThreshold);
}

void ForceStreamSystem::Run() {
    ecs::World& world = *_world;
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity streamEntity : _filter) {
        const ForceStream& stream = _filter.Get<ForceStream>(streamEntity);
        // Exits come before the stay check, because a stream that its last body has just left may
        // have no stay event.
        if (stream.UseJumpMultiplier) {
            if (const TriggerExit2DEvent* exit = world.Get<TriggerExit2DEvent>(streamEntity))
                for (ecs::Entity other : exit->Other) world.Del<JumpMultiplier>(other);
        }
        const TriggerStay2DEvent* stay = world.Get<TriggerStay2DEvent>(streamEntity);
        if (!stay) continue;

        // Drawn once per stream and step, so its bodies share the same strength; magnitude 10 with
        // variation 2 gives 8 to 12.
        float strength = stream.ForceMagnitude;
        if (stream.ForceVariation != 0.0f)
            strength += engine::Random::Range(-stream.ForceVariation, stream.ForceVariation);

        engine::Vector2 base(1.0f, 0.0f);
        if (!stream.UseGlobalAngle) {
            const auto* transformRef = world.Get<Arvix::ECS::TransformRef>(streamEntity);
            if (transformRef && transformRef->Transform) {
                const engine::Vector3 right = transformRef->Transform->right();
                base = engine::Vector2(right.x, right.y);
            }
        }
        // Rotates the base by ForceAngle: (1, 0) turned by 90 degrees becomes (0, 1). The result
        // is normalized because dropping z can shorten the base of a tilted stream.
        const float radians = stream.ForceAngle * engine::Mathf::Deg2Rad;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const engine::Vector2 direction =
            engine::Vector2(base.x * cosine - base.y * sine, base.x * sine + base.y * cosine).normalized();

        for (ecs::Entity other : stay->Other) {
            const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(other);
            if (!ref) continue;
            engine::Rigidbody2D* body = ref->Rigidbody2D.get();
            world.AddIfAbsent<ForceStreamInfluence>(other);
            if (!body) continue;
            const engine::Vector2 velocity = body->velocity();
            if (stream.UseJumpMultiplier)
                world.Replace<JumpMultiplier>(other, JumpMultiplier{stream.JumpMultiplier,
                                                                    stream.JumpInAir && velocity.y <= 0.0f});
            // The mask holds back only the forces; the influence mark and the jump multiplier have
            // already been given.
            if (stream.UseColliderMask && (stream.ColliderMask.value & (1 << body->gameObject()->layer())) == 0)
                continue;

            if (stream.Drag != 0.0f) {
                // Drag grows with the square of speed: speed 4, Drag 0.5 and a step of 0.02 give a
                // force of 0.16 against the motion.
                const float speed = velocity.magnitude();
                body->AddForce(-velocity.normalized() * (speed * speed * stream.Drag * dt));
            }
            if (stream.AngularDrag != 0.0f) {
                // Rounding turns a slow spin such as 0.3 into 0, so it gets no torque; a spin of
                // 30 is clamped to -1 and gets the full AngularDrag against it.
                const float n = engine::Mathf::Round(-body->angularVelocity());
                body->AddTorque(stream.AngularDrag * engine::Mathf::Clamp(n, -1.0f, 1.0f));
            }

            // Multiplying by mass gives light and heavy bodies the same acceleration.
            float c = stream.UseMassInForce ? strength * body->mass() : strength;
            if (stream.UseVelocityThreshold) c = ThresholdScaled(stream, c, direction, velocity);
            body->AddForce(direction * c);
        }
    }
}

} // namespace Game
