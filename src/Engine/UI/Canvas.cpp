/*
 * Scales and places root canvases over the screen, lays out their trees and lists them in drawing
 * order. Enabled canvases register themselves in a file-wide list, which RootCanvases prunes,
 * filters and sorts. Placement depends on ScaleFactor, which falls back to 1, so rect can divide
 * by it without a check.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UI.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

bool PositiveFinite(float value) { return std::isfinite(value) && value > 0.0f; }

// Settles an object before its children. An inactive object ends the descent, so nothing below it
// is laid out.
void SettleTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const auto* rectTransform = object.GetComponent<RectTransform>()) rectTransform->Settle();
    for (Transform* child : object.transform()->children()) SettleTree(*child->gameObject());
}

} // namespace

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so the canvas never finds itself. A canvas without a
    // transform counts as a root.
    const Transform* own = transform();
    for (const Transform* t = own ? own->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    float scale = 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        scale = scaleFactor;
    } else if (PositiveFinite(referenceResolution.x) && PositiveFinite(referenceResolution.y)) {
        // A non-finite blend counts as 0, which is width only.
        const float match = Mathf::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f);
        const float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
        const float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
        // Averaging logarithms makes doubling and halving cancel out. With reference 800x600 on a
        // 1600x600 screen the logs are 1 and 0: match 0 gives 2, match 1 gives 1, and match 0.5
        // gives 2^0.5, about 1.41.
        scale = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
    } else {
        scale = 0.0f;
    }
    // Checks the result as well as the inputs: a zero-sized screen has a logarithm of minus
    // infinity and ends in the fallback too.
    if (PositiveFinite(scale)) return scale;
    if (!_reportedScale) {
        _reportedScale = true;
        const GameObject* object = gameObject();
        Log::Warning(
            "Canvas on '{}': scale settings give no usable scale (scaleFactor {}, referenceResolution {}x{}); "
            "scaling by 1",
            object ? object->name() : std::string("?"), scaleFactor, referenceResolution.x, referenceResolution.y);
    }
    return 1.0f;
}

Rect Canvas::rect() const {
    const float scale = ScaleFactor();
    const Vector2 size(static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale);
    // The minimum corner is minus half the size: a 1600x1200 screen at scale 2 gives size 800x600
    // starting at (-400, -300).
    return Rect(size * -0.5f, size);
}

void Canvas::PlaceOverScreen() {
    Transform* own = transform();
    // A nested canvas keeps its own position and scale; only a root is fitted to the screen.
    if (own && isRootCanvas()) {
        const float scale = ScaleFactor();
        const Vector3 centre(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f,
                             0.0f);
        // Written only on change: transform writes are versioned.
        if (!(own->position() == centre)) own->SetPosition(centre);
        const Vector3 scaleVector(scale, scale, 1.0f);
        if (!(own->localScale() == scaleVector)) own->SetLocalScale(scaleVector);
    }
}

void Canvas::Layout() {
    PlaceOverScreen();
    Transform* own = transform();
    if (!own) return;
    for (Transform* child : own->children()) SettleTree(*child->gameObject());
}

std::vector<Canvas*> Canvas::RootCanvases() {
    auto& enabled = Enabled();
    // Refs that have gone null must be dropped first, since the loop below uses each pointer
    // unchecked.
    std::erase_if(enabled, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (const auto& ref : enabled) {
        Canvas* canvas = ref.get();
        if (canvas->IsLive() && !canvas->IsDestroying() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Creation order breaks ties, so the result does not depend on the order in which canvases
        // were enabled.
        return a->CreationSequence() < b->CreationSequence();
    });
    return roots;
}

void Canvas::OnEnable() {
    UI::EnsureInstalled();
    Enabled().emplace_back(this);
    // So that positions given before the first layout pass already mean screen pixels.
    PlaceOverScreen();
}

void Canvas::OnDisable() {
    // Removes every entry for this canvas, so enabling it again does not list it twice.
    std::erase_if(Enabled(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas.get() == this; });
}

} // namespace engine
