/*
 * Steers each enabled rig towards its weighted targets once per frame. OnEnable installs the late
 * camera hook, measures the view and joins the shared list; the hook runs UpdateAll, which calls
 * Follow on each live rig. Follow advances the influence ramps that AddTarget and the remove calls
 * set up, then averages, smooths and clamps the position. Clamping relies on the half extents from
 * the last RecomputeScreenSize, so a later change to the camera's size or aspect needs another
 * call to it.
 */
#include "Engine/CameraRig/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/LiveList.h"

namespace engine {
namespace {

LiveList<CameraRig>& List() {
    static LiveList<CameraRig> list;
    return list;
}

// Only the address matters: it identifies this hook to the main loop.
const char HookKey = 0;

void EnsureInstalled() {
    MainLoop::Get().AddLastingHook(&HookKey, LoopStage::LateCamera, 0, [] { CameraRig::UpdateAll(); });
}

bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// With half 5, low 0 and high 20, a value of 3 becomes 5 and 18 becomes 15. With high 8 the span
// is less than the view's 10, so the result is the middle, 4; without that first test the high
// limit would win and leave the low edge outside.
float ClampAxis(float value, float half, bool useLow, float low, bool useHigh, float high) {
    if (useLow && useHigh && high - low < 2.0f * half) return (low + high) * 0.5f;
    if (useLow && value - half < low) value = low + half;
    if (useHigh && value + half > high) value = high - half;
    return value;
}

} // namespace

void CameraRig::AddTarget(Transform* transform, float influenceH, float influenceV, float duration, Vector2 offset) {
    if (!transform) {
        Log::Warning("Camera rig '{}': AddTarget without a transform ignored",
                     gameObject() ? gameObject()->name() : "");
        return;
    }
    CameraTarget target;
    target.transform = transform;
    target.offset = offset;
    const float h = Finite(influenceH, 0.0f);
    const float v = Finite(influenceV, 0.0f);
    // rampFromH and rampFromV keep their default of 0, so the ramp starts from no influence.
    // Without a duration, rampDuration stays 0 and Follow leaves the influences alone.
    if (Positive(duration)) {
        target.influenceH = target.influenceV = 0.0f;
        target.rampToH = h;
        target.rampToV = v;
        target.rampDuration = duration;
    } else {
        target.influenceH = h;
        target.influenceV = v;
    }
    // Existing entries for the same transform are kept, so adding it twice makes both count in the
    // mean.
    targets.push_back(target);
}

void CameraRig::RemoveTarget(Transform* transform, float duration) {
    if (!transform) return;
    if (!Positive(duration)) {
        std::erase_if(targets, [&](const CameraTarget& t) { return t.transform.get() == transform; });
        return;
    }
    for (CameraTarget& target : targets) {
        if (target.transform.get() != transform) continue;
        // Starting from the present influence avoids a jump when a target is removed halfway
        // through its ramp in. A repeated call restarts the ramp from wherever it has got to.
        target.rampFromH = target.influenceH;
        target.rampFromV = target.influenceV;
        target.rampToH = target.rampToV = 0.0f;
        target.rampElapsed = 0.0f;
        target.rampDuration = duration;
        target.removing = true;
    }
}

void CameraRig::RemoveAllTargets(float duration) {
    if (!Positive(duration)) {
        targets.clear();
        return;
    }
    for (CameraTarget& target : targets) {
        target.rampFromH = target.influenceH;
        target.rampFromV = target.influenceV;
        target.rampToH = target.rampToV = 0.0f;
        target.rampElapsed = 0.0f;
        target.rampDuration = duration;
        target.removing = true;
    }
}

Vector2 CameraRig::Clamp(Vector2 position) const {
    const Boundaries& b = boundaries;
    return {ClampAxis(position.x, _halfExtents.x, b.useLeft, b.left, b.useRight, b.right),
            ClampAxis(position.y, _halfExtents.y, b.useBottom, b.bottom, b.useTop, b.top)};
}

void CameraRig::MoveInstantlyTo(Vector2 position) {
    Transform* own = transform();
    if (!own) return;
    // The targets stay, so the next Follow moves on from here towards them.
    const Vector2 placed = Clamp(position);
    own->SetPosition({placed.x, placed.y, own->position().z});
}

void CameraRig::RecomputeScreenSize() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) {
        // With zero extents the limits apply to the camera's centre instead of its view edges.
        _halfExtents = Vector2::zero;
        return;
    }
    float halfHeight = camera->orthographicSize;
    if (!camera->orthographic) {
        // The view at the z = 0 plane, where the game is played.
        const float distance = Mathf::Abs(camera->transform()->position().z);
        // At distance 10 and a field of view of 60 degrees this gives 10 * tan(30), about 5.77.
        halfHeight = distance * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    halfHeight = Mathf::Abs(Finite(halfHeight, 0.0f));
    _halfExtents = {halfHeight * camera->aspect(), halfHeight};
}

CameraRig* CameraRig::Instance() {
    Camera* main = Camera::Main();
    return main ? main->GetComponent<CameraRig>() : nullptr;
}

void CameraRig::OnEnable() {
    EnsureInstalled();
    RecomputeScreenSize();
    List().Add(this);
}

void CameraRig::OnDisable() { List().Remove(this); }

void CameraRig::Follow(float delta) {
    // This comes first because the averaging loop below dereferences each transform.
    std::erase_if(targets, [](const CameraTarget& t) { return !t.transform; });
    for (CameraTarget& target : targets) {
        // Skips finished ramps and entries without one (0 < 0 is false), which also keeps the
        // division below away from a zero duration.
        if (!(target.rampElapsed < target.rampDuration)) continue;
        target.rampElapsed += delta;
        const float f = Mathf::Clamp01(target.rampElapsed / target.rampDuration);
        target.influenceH = Mathf::LerpUnclamped(target.rampFromH, target.rampToH, f);
        target.influenceV = Mathf::LerpUnclamped(target.rampFromV, target.rampToV, f);
    }
    // Runs after the ramps advance, so an entry leaves in the same frame its influence reaches
    // zero.
    std::erase_if(targets, [](const CameraTarget& t) { return t.removing && !(t.rampElapsed < t.rampDuration); });

    float weightX = 0.0f, sumX = 0.0f, weightY = 0.0f, sumY = 0.0f;
    for (const CameraTarget& target : targets) {
        const Vector3 p = target.transform->position();
        weightX += target.influenceH;
        sumX += target.influenceH * (p.x + target.offset.x);
        weightY += target.influenceV;
        sumY += target.influenceV * (p.y + target.offset.y);
    }
    Transform* own = transform();
    Vector3 position = own->position();
    // The share of the gap closed this frame: about 63% when delta equals followTime. The
    // exponential form makes two short frames cover as much as one long frame towards a still
    // goal.
    const float follow = Positive(followTime) ? 1.0f - Mathf::Exp(-delta / followTime) : 1.0f;
    // Targets at x 0 with influence 1 and x 10 with influence 3 give a goal of 30 / 4 = 7.5. The
    // test prevents dividing by a zero total.
    if (weightX > 0.0f) position.x += (sumX / weightX - position.x) * follow;
    if (weightY > 0.0f) position.y += (sumY / weightY - position.y) * follow;
    // Clamping happens even without targets, so changed boundaries still move the camera.
    const Vector2 placed = Clamp({position.x, position.y});
    if (placed.x != own->position().x || placed.y != own->position().y)
        own->SetPosition({placed.x, placed.y, position.z});
}

void CameraRig::UpdateAll() {
    const float delta = Time::FrameDelta();
    List().ForEachLive([delta](CameraRig& rig) { rig.Follow(delta); });
}

} // namespace engine
